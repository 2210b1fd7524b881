/*
 * Holds a running fight while the player changes settings, then lets it go on or ends it. The
 * fighters are held by their own pause flag, apart from the time scale, which ResumeTime puts
 * back. Resume and Home set mClosing first, so one of them wins, and the fighters are released
 * last: after the fade on a resume, in the callback given to FightExit on a quit. Help and the
 * tournament question close this popup while the fight is still held.
 */
#include "game/ui/battle/PausePopup.h"

#include <any>
#include <optional>
#include <utility>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"
#include "game/ui/battle/FightExit.h"
#include "game/ui/events/TournamentMenu.h"

namespace game {
namespace {

bool InTournament() { return GameData::I()->CurrentGameMode() == GameMode::TOURNAMENT; }

// Null when no audio manager exists at the moment, so the instance is not asked for in that case.
AudioManager* Audio() { return AudioManager::IsInstanceValid() ? AudioManager::I() : nullptr; }

void ResumeTime() {
    GlobalInfo::I()->StopSlowTimeScale();
    engine::Time::SetTimeScale(1.0);
}

}  // namespace

void PausePopup::Awake() {
    ShowAreaEventNoel(AreaEventNoel.get());
    if (engine::Scrollbar* s = ScrollbarMusic.get())
        s->onValueChanged.AddListener(this, [this](float v) { ChangeMusic(v); });
    if (engine::Scrollbar* s = ScrollbarSound.get())
        s->onValueChanged.AddListener(this, [this](float v) { ChangeSound(v); });
    // Vibration is changed by its button; its scrollbar gets no listener here and just shows the
    // state that ChangeHaptic flips.
    if (engine::Button* b = HapticButton.get()) b->onClick.AddListener(this, [this] { ChangeHaptic(); });
    if (engine::Button* b = HomeButton.get()) b->onClick.AddListener(this, [this] { Home(); });
    if (engine::Button* b = ResumeButton.get()) b->onClick.AddListener(this, [this] { Resume(); });
    if (engine::Button* b = HelpButton.get()) b->onClick.AddListener(this, [this] { Help(); });
}

void PausePopup::Init(const brume::InitParams& initParams) {
    mClosing = false;
    // Without a flag in the parameters mIsPlayAnim keeps its value, which is true at first and
    // after each opening.
    if (const std::optional<bool> animate = ReadFlagParam(initParams, 0, UIIdentifier))
        mIsPlayAnim = *animate;
    if (mIsPlayAnim) {
        Fade(true);
    } else if (engine::CanvasGroup* holder = Holder.get()) {
        // With no fade to do it, the panel has to be made visible and pressable by hand, using the
        // fade's end value as its alpha.
        holder->SetAlpha(GlobalInfo::I()->valueAnimPopup.V2End.x);
        holder->SetInteractable(true);
    }
    // Restores the default, so that an opening without a fade does not affect the next one.
    mIsPlayAnim = true;
    UpdateUI();
}

void PausePopup::UpdateUI() {
    // Asked for at each opening, also on the way back from help, when the fighters are already
    // held.
    ChangeStatusPauseCharacter(true);
    const GameData* profile = GameData::I();
    if (engine::Scrollbar* s = ScrollbarMusic.get()) s->SetValue(profile->GetMusicStatus());
    if (engine::Scrollbar* s = ScrollbarSound.get()) s->SetValue(profile->GetSoundStatus());
    if (engine::Scrollbar* s = ScrollbarHaptic.get())
        s->SetValue(profile->GetVibrationStatus() ? 1.0f : 0.0f);
}

void PausePopup::ChangeStatusPauseCharacter(bool status) {
    BattleManager* battle = BattleManager::Find();
    if (battle == nullptr) return;
    // Either fighter can be missing, so each is tested by itself.
    for (BaseCharacter* fighter : {battle->PlayerCharacter.get(), battle->EnemyCharacter.get()}) {
        if (fighter) fighter->SetIsPause(status);
    }
}

void PausePopup::ChangeMusic(float value) {
    StoreMusicVolume(*GameData::I(), Audio(), ScrollbarMusic.get(), value);
}

void PausePopup::ChangeSound(float value) {
    StoreSoundVolume(*GameData::I(), Audio(), ScrollbarSound.get(), value);
}

void PausePopup::ChangeHaptic() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    FlipVibration(*GameData::I(), ScrollbarHaptic.get());
}

void PausePopup::Resume() {
    // exchange sets the flag and returns its old value: the first press passes, while a second
    // one, or Home during the fade, stops here.
    if (std::exchange(mClosing, true)) return;
    PlayMenuSound(MenuSoundIndex::BACK);
    ResumeTime();
    // Time already runs during the fade, but the fighters are released only when the panel has
    // gone.
    Fade(false, [this] {
        ChangeStatusPauseCharacter(false);
        Pop();
    });
}

// The fighters stay paused and the time stopped while the help popup is up.
void PausePopup::Help() {
    if (mClosing) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    brume::CanvasManager::Push(GlobalInfo::UIHelpPopup, {std::string(GlobalInfo::UIPausePopup)});
    Pop();
}

void PausePopup::Home() {
    // In a tournament the flag stays set while the question is up; answering no opens the pause
    // popup again, and its Init clears the flag.
    if (std::exchange(mClosing, true)) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    if (!InTournament()) {
        StopFight();
        Fade(false, [this] { Leave(); });
        return;
    }
    // Nothing of the fight has been touched yet, so a no only has to bring the pause popup back,
    // without its fade.
    std::function<void()> no = [] {
        brume::CanvasManager::Push(GlobalInfo::UIPausePopup, {std::any(false)});
    };
    std::function<void()> yes = [this] {
        StopFight();
        // Set only once the quit is confirmed; LosePopup::Leave sets the same flag for a lost
        // tournament fight.
        TournamentMenu::IsCheckFighterEndBattle = true;
        Fade(false, [this] { Leave(); });
    };
    // Parameters go by position: the empty std::any fills the third place, so that `no` comes
    // fourth and `yes` fifth.
    brume::CanvasManager::Push(
        GlobalInfo::UIMessagePopup,
        {std::string(GlobalInfo::QuitTournamentTitle), std::string(GlobalInfo::QuitTournamentContent),
         std::any(), std::any(std::move(no)), std::any(std::move(yes)), std::any(false)});
    Pop();
}

void PausePopup::StopFight() {
    ResumeTime();
    DestroyAllSkillPrefab(GlobalInfo::TagSmallSkill);
    DestroyAllSkillPrefab(GlobalInfo::TagUntimateSkill);
}

// Neither result popup is up, so the end report reads "exit".
void PausePopup::Leave() {
    const std::string target =
        InTournament() ? GlobalInfo::UITournamentMenu : GlobalInfo::UIChooseFighterMenu;
    // The fighters stay held through a possible interstitial and are released just before the
    // screen changes.
    FightExit::Leave(UIIdentifier, FightExit::Rule::AfterQuit, [this, target] {
        ChangeStatusPauseCharacter(false);
        GlobalInfo::ChangeScence(target);
    });
}

void PausePopup::DestroyAllSkillPrefab(const std::string& tag) {
    for (engine::SceneObject* object : engine::Runtime::Current().FindObjectsWithTag(tag))
        engine::SceneObject::Destroy(object);
}

void PausePopup::Fade(bool shown, std::function<void()> then) {
    FadePanel(Holder.get(), shown, std::move(then));
}

}  // namespace game
