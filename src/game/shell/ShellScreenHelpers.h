#pragma once
// Small steps the shell's screens share: reading the loosely typed values a push hands to Init,
// showing a popup's winter decoration, and the sound settings of the settings and pause popups.
//
//   mTitle = ReadTextParam(initParams, 0);              // std::string or const char*
//   mOnClose = ReadActionParam(initParams, 2, "Popup/MessagePopup");
//
// A value of an unexpected type is a caller's mistake: it is logged as a warning naming the screen
// and the position, and read as if it were absent.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/shell/MenuSound.h"

namespace engine {
class Button;
class SceneObject;
class Scrollbar;
}  // namespace engine

namespace game {

class AudioManager;
class GameData;

// The text at `index`; empty when the entry is missing, empty or not a text.
std::string ReadTextParam(const brume::InitParams& params, std::size_t index, std::string_view screen);
// The callable at `index`; empty when the entry is missing, empty or not a std::function<void()>.
std::function<void()> ReadActionParam(const brume::InitParams& params, std::size_t index,
                                      std::string_view screen);
// The flag at `index`; nothing when the entry is missing, empty or not a bool.
std::optional<bool> ReadFlagParam(const brume::InitParams& params, std::size_t index,
                                  std::string_view screen);

// Shows the decoration while the winter theme is on, hides it otherwise; nothing without one. The
// theme is read now, so a popup shows what held when it was created.
void ShowAreaEventNoel(engine::SceneObject* area);

// Plays an interface sound through the audio manager a screen took when it was created; nothing
// once that manager is gone.
void PlayShellSound(const engine::Ref<AudioManager>& audioManager, MenuSoundIndex sound);

// Shows or hides a button of a screen; nothing without one.
void ShowButton(const engine::Ref<engine::Button>& button, bool shown);

// A volume slider moved: stores the volume in the profile, applies the stored value to every entry
// of `audio` (when there is one) and shows it on `slider`.
void StoreMusicVolume(GameData& profile, AudioManager* audio, engine::Scrollbar* slider, float value);
void StoreSoundVolume(GameData& profile, AudioManager* audio, engine::Scrollbar* slider, float value);
// Flips vibration, with one light haptic pulse when it turns on, and shows it on `toggle`.
void FlipVibration(GameData& profile, engine::Scrollbar* toggle);

}  // namespace game
