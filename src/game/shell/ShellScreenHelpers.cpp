/*
 * Shared steps for the shell's screens, in two groups. The Read functions look up an entry through
 * EntryAt, try the exact types they accept, and log through WarnWrongType when none fits. The rest
 * act on scene objects, audio and the profile, and accept a null object or an expired reference by
 * skipping that part. The profile is taken by reference, so it has to exist.
 */
#include "game/shell/ShellScreenHelpers.h"

#include <any>

#include "engine/io/Log.h"
#include "engine/media/Haptics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "game/data/GameData.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/AudioManager.h"

namespace game {
namespace {

// The entry at `index` when it holds a value; null for a missing or empty entry.
const std::any* EntryAt(const brume::InitParams& params, std::size_t index) {
    // A position past the end and an entry holding nothing both count as absent, without a
    // warning: with two parameters, index 2 returns null.
    if (index >= params.size() || !params[index].has_value()) return nullptr;
    return &params[index];
}

void WarnWrongType(std::string_view screen, std::size_t index, std::string_view expected) {
    engine::Log::Warning(std::string(screen) + ": parameter " + std::to_string(index) + " is not " +
                         std::string(expected) + "; read as absent");
}

}  // namespace

std::string ReadTextParam(const brume::InitParams& params, std::size_t index, std::string_view screen) {
    const std::any* entry = EntryAt(params, index);
    if (entry == nullptr) return {};
    // The pointer form of any_cast returns null on a mismatch instead of throwing, and it matches
    // exact types. A string literal put into a std::any is held as const char*, hence the second
    // test below.
    if (const auto* text = std::any_cast<std::string>(entry)) return *text;
    // A null pointer becomes an empty text, because building a std::string from null is undefined.
    if (const auto* literal = std::any_cast<const char*>(entry))
        return *literal ? std::string(*literal) : std::string();
    WarnWrongType(screen, index, "a text");
    return {};
}

std::function<void()> ReadActionParam(const brume::InitParams& params, std::size_t index,
                                      std::string_view screen) {
    const std::any* entry = EntryAt(params, index);
    if (entry == nullptr) return {};
    // A bare lambda stored in the entry does not match; the caller has to wrap it in
    // std::function<void()> first.
    if (const auto* action = std::any_cast<std::function<void()>>(entry)) return *action;
    WarnWrongType(screen, index, "an action");
    return {};
}

std::optional<bool> ReadFlagParam(const brume::InitParams& params, std::size_t index,
                                  std::string_view screen) {
    const std::any* entry = EntryAt(params, index);
    if (entry == nullptr) return std::nullopt;
    // No conversion takes place: an int 1 is reported as a wrong type, not read as true. The
    // optional keeps an absent flag distinct from false.
    if (const auto* flag = std::any_cast<bool>(entry)) return *flag;
    WarnWrongType(screen, index, "a flag");
    return std::nullopt;
}

void ShowAreaEventNoel(engine::SceneObject* area) {
    if (area == nullptr) return;
    area->SetActive(GameRemoteConfig::I()->IsEventNoel);
}

void PlayShellSound(const engine::Ref<AudioManager>& audioManager, MenuSoundIndex sound) {
    if (AudioManager* audio = audioManager.get()) audio->PlaySound(sound);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject().SetActive(shown);
}

void StoreMusicVolume(GameData& profile, AudioManager* audio, engine::Scrollbar* slider, float value) {
    profile.SetMusicStatus(value);
    // The value is read back so that the audio and the slider follow what the profile holds, even
    // if that differs from the value passed in.
    const float stored = profile.GetMusicStatus();
    // Despite its name, this call is handed the volume to apply, and its result is not used.
    if (audio) audio->GetVolumeMusic(stored);
    if (slider) slider->SetValue(stored);
}

void StoreSoundVolume(GameData& profile, AudioManager* audio, engine::Scrollbar* slider, float value) {
    profile.SetSoundStatus(value);
    const float stored = profile.GetSoundStatus();
    if (audio) audio->GetVolumeSound(stored);
    if (slider) slider->SetValue(stored);
}

void FlipVibration(GameData& profile, engine::Scrollbar* toggle) {
    // Holds the new state: from off, it stores true, gives the pulse and moves the bar to 1; from
    // on, it stores false and moves the bar to 0.
    const bool on = !profile.GetVibrationStatus();
    profile.SetVibrationStatus(on);
    if (on) engine::Haptics::LightImpact();
    if (toggle) toggle->SetValue(on ? 1.0f : 0.0f);
}

}  // namespace game
