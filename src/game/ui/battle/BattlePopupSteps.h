#pragma once
// Small steps the popups around a fight share.
//   - FadePanel: the shared popup fade of a popup's panel; a popup whose template has no panel goes
//     on at once instead of waiting for a fade that never comes.
//   - PlayMenuSound: an interface sound, when the audio manager is there.
//   - ShowObject: shows or hides an optional object.
//   - ShownNumber: the whole number a counter label shows.
//   - ShowRewardAdsOver: one rewarded advertisement asked for from a popup's open panel.

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/GameAds.h"
#include "game/shell/MenuSound.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace game {

void FadePanel(engine::CanvasGroup* panel, bool shown, std::function<void()> then = {});
void PlayMenuSound(MenuSoundIndex sound);
void ShowObject(const engine::Ref<engine::SceneObject>& object, bool shown);
// Thousands separators are skipped; 0 when the label shows no digit.
std::int32_t ShownNumber(const engine::Label& label);

// One rewarded advertisement for `menu`, whose `choice` has just become AdRequested: with the
// reward, `onReward`; a failure reopens the choice and fades `panel` back in; with nothing to show,
// the panel fades out behind the "No Reward Ads" message, whose close is such a failure. A step
// that finds the choice moved on does nothing. `choice` and `panel` are members of `menu`.
template <class Choice>
void ShowRewardAdsOver(brume::BaseUIMenu* menu, Choice& choice, const engine::Ref<engine::CanvasGroup>& panel,
                       std::function<void()> onReward) {
    GameAds::ShowRewardAds(
        menu, "", std::move(onReward),
        [&choice, &panel] {
            if (choice != Choice::AdRequested) return;
            choice = Choice::Open;
            FadePanel(panel.get(), true);
        },
        [&choice, &panel] {
            if (choice == Choice::AdRequested) FadePanel(panel.get(), false);
        });
}

}  // namespace game
