#pragma once
// Small steps the popups around a fight share.
//   - FadePanel: the shared popup fade of a popup's panel; a popup whose template has no panel goes
//     on at once instead of waiting for a fade that never comes.
//   - PlayMenuSound: an interface sound, when the audio manager is there.
//   - ShowObject: shows or hides an optional object.
//   - ShownNumber: the whole number a counter label shows.

#include <cstdint>
#include <functional>

#include "engine/scene/Ref.h"
#include "game/shell/MenuSound.h"

namespace engine {
class CanvasGroup;
class Label;
class SceneObject;
}  // namespace engine

namespace game {

void FadePanel(engine::CanvasGroup* panel, bool shown, std::function<void()> then = {});
void PlayMenuSound(MenuSoundIndex sound);
void ShowObject(const engine::Ref<engine::SceneObject>& object, bool shown);
// Thousands separators are skipped; 0 when the label shows no digit.
std::int32_t ShownNumber(const engine::Label& label);

}  // namespace game
