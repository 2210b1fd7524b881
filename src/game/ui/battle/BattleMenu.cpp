/*
 * Drives a fight with two coroutines that hand over through mIsLive: StartBattle sets it, and
 * OnEndBattle clears it before launching BattleKO. Init prepares the display and launches the
 * first start sequence directly, while restarts and the knock-out arrive through the static events
 * subscribed to in OnEnable. Both coroutines wait on the same flag, mIsCompleteAnim, which the
 * banners raise through OnCompleteAnim, so it has to be cleared before a banner that is waited for
 * is shown. The fighters are not kept here: Player and Enemy ask the battle manager at each call,
 * so code that resumes after a wait sees the current ones.
 */
#include "game/ui/battle/BattleMenu.h"

#include "engine/input/TouchControl.h"
#include "engine/input/TouchJoystick.h"
#include "engine/input/TouchRig.h"
#include "engine/input/TouchStickRegion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/StaticReset.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "framework/core/TranformExtensions.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/AudioHandle.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"

namespace game {

engine::MulticastDelegate<> BattleMenu::EventUpdateStartBattle;
engine::MulticastDelegate<> BattleMenu::EventUpdateEndBattle;
engine::MulticastDelegate<> BattleMenu::EventUpdateX2Damge;
engine::MulticastDelegate<bool, engine::Transform*> BattleMenu::EventUpdateBlackSceenP1;
engine::MulticastDelegate<bool, engine::Transform*> BattleMenu::EventUpdateBlackSceenP2;
bool BattleMenu::IsUltimateP1 = false;
bool BattleMenu::IsUltimateP2 = false;

// These statics outlive any one battle screen. A static added to the class needs its line here
// too, or its value and subscribers carry over.
ENGINE_STATIC_RESET([] {
    BattleMenu::EventUpdateStartBattle = {};
    BattleMenu::EventUpdateEndBattle = {};
    BattleMenu::EventUpdateX2Damge = {};
    BattleMenu::EventUpdateBlackSceenP1 = {};
    BattleMenu::EventUpdateBlackSceenP2 = {};
    BattleMenu::IsUltimateP1 = false;
    BattleMenu::IsUltimateP2 = false;
});

namespace {

constexpr const char* kArrowTarget = "Character1_Hips";

// The fighter is in that skill's state, and the skill has not ended yet. A fighter that has left the
// state without the skill's end, or that died in it (a dead fighter's state never changes again),
// counts as ended too, so the knock-out never waits on a skill that will not report.
bool RunsSkill(const BaseCharacter* fighter, StateID state) {
    // The state is compared before the end flag is read, because the flag describes the skill only
    // while the fighter is in that state. Any state other than the ultimate is judged by the
    // normal skill's flag, so pass only the two skill states.
    if (fighter == nullptr || fighter->isDead() || fighter->stateID() != state) return false;
    return state == StateID::UltimateSkillStateID ? !fighter->ultimateSkillState->IsEndSkill
                                                  : !fighter->normalSkillState->IsEndSkill;
}

}  // namespace

// ---- creation and subscriptions -----------------------------------------------------------------

void BattleMenu::Awake() {
    battleManager = BattleManager::Find();
    globalInfo = GlobalInfo::I();
    audioManager = AudioManager::I();
    inputRig = globalInfo->GameInputController;
    if (engine::Button* pause = PauseButton.get()) pause->onClick.AddListener(this, [this] { Pause(); });
    // Both steps come last because the first reads battleManager and globalInfo, set above. The
    // swap belongs in Awake and not in Init: running it a second time would put the counters back.
    GiveSkillButtonsToPlayerPanel();
    SwapComboAreas();
}

void BattleMenu::GiveSkillButtonsToPlayerPanel() {
    BattleInfo* panel = AreaP1.get();
    if (panel == nullptr || battleManager.get() == nullptr || globalInfo->inputButtonRigs.empty()) return;
    panel->inputButtons = globalInfo->inputButtonRigs;
}

// A panel counts the hits its own fighter receives; after the swap the hits a fighter lands show
// on that fighter's side of the screen.
void BattleMenu::SwapComboAreas() {
    // Only the references change hands, and only when both panels exist. Each panel goes on
    // driving its own AreaTotalHits and TotalHitText, which now point at the objects on the other
    // side.
    BattleInfo* p1 = AreaP1.get();
    BattleInfo* p2 = AreaP2.get();
    if (p1 == nullptr || p2 == nullptr) return;
    std::swap(p1->AreaTotalHits, p2->AreaTotalHits);
    std::swap(p1->TotalHitText, p2->TotalHitText);
}

// The subscriptions are keyed by `this`, the same key OnDisable removes them with, so a disabled
// screen does not react to the battle events.
void BattleMenu::OnEnable() {
    EventUpdateStartBattle.Add(this, [this] { OnStartBattle(); });
    EventUpdateEndBattle.Add(this, [this] { OnEndBattle(); });
}

void BattleMenu::OnDisable() {
    EventUpdateStartBattle.Remove(this);
    EventUpdateEndBattle.Remove(this);
}

// ---- opening ------------------------------------------------------------------------------------

void BattleMenu::Init(const brume::InitParams& /*initParams*/) {
    // Looked up again, so that a repeated Init works with the current battle and not with the one
    // Awake found.
    battleManager = BattleManager::Find();
    for (const auto* banner : {&READY_Anim, &FIGHT_Anim, &KO_Anim, &X2DamgeObj}) ShowBanner(*banner, false);
    // The flag is static and can still be set from an earlier fight; left set, it would make
    // StartBattle return before showing the badge.
    GlobalInfo::IsMultipDame = false;
    if (engine::CanvasGroup* holder = Holder.get()) {
        // A fade still running would overwrite the zero alpha. StartBattle then fades the holder
        // in.
        engine::KillTweens(holder);
        holder->SetAlpha(0.0f);
    }
    if (engine::TouchRig* rig = Rig()) rig->HideControls(false);
    // Also called with false once the tutorial is done, which lifts a lock left from an earlier
    // fight.
    LockControls(!GameData::I()->IsDoneTutorialBattle());
    OnStartBattle();
    UpdateUI();
}

void BattleMenu::LockControls(bool locked) {
    for (const engine::Ref<engine::TouchControl>& control : globalInfo->touchButtonRigs) {
        if (engine::TouchControl* c = control.get()) c->SetTouchForbidden(locked);
    }
    if (engine::TouchStickRegion* region = globalInfo->touchDynamicJoyRigs.get())
        region->SetTouchForbidden(locked);
}

void BattleMenu::UpdateUI() {
    BaseCharacter* player = Player();
    BaseCharacter* enemy = Enemy();
    BattleInfo* p1 = AreaP1.get();
    BattleInfo* p2 = AreaP2.get();
    if (player && p1) {
        // The panel is filled before the fighter receives it, because UpdateUI binds the callbacks
        // the fighter reports through. The player's skin comes from the saved choice for that
        // character, the opponent's from GameManager.
        p1->UpdateUI(player, GameData::I()->GetCharacterSkin(player->CharacterId()));
        player->SetBattleInfo(p1);
    }
    if (enemy && p2) {
        p2->UpdateUI(enemy, GameManager::IndexSkinP2);
        enemy->SetBattleInfo(p2);
    }
}

// ---- the start sequence -------------------------------------------------------------------------

void BattleMenu::OnStartBattle() {
    // Without this stop, a restart during READY would leave two sequences waiting on the same
    // mIsCompleteAnim, each with its own double-damage timer.
    mStartBattle.Stop();
    mStartBattle = StartCoroutine(StartBattle());
}

// Holds both fighters from the first step until the FIGHT banner has ended, then either passes to
// the tutorial or stays alive as the double-damage timer. Setting mIsLive here is what lets a
// fight restarted after a knock-out be ended again.
engine::Routine BattleMenu::StartBattle() {
    mIsCompleteAnim = false;
    ShowMirrorArrows();
    mIsLive = true;
    PlayAnimCanvasGroup(true);
    ShowPauseButton(false);
    HoldFighters(true);
    co_await engine::WaitForSeconds(kDelayReady);

    ShowBanner(READY_Anim, true);
    PlaySound(MenuSoundIndex::READY);
    co_await engine::WaitUntil([this] { return mIsCompleteAnim; });

    ShowBanner(READY_Anim, false);
    // READY has left the flag true; uncleared, the FIGHT wait would end at once.
    mIsCompleteAnim = false;
    ShowBanner(FIGHT_Anim, true);
    PlaySound(MenuSoundIndex::FIGHT);
    if (engine::TouchRig* rig = Rig()) rig->ShowControls(true);
    co_await engine::WaitUntil([this] { return mIsCompleteAnim; });

    ShowBanner(FIGHT_Anim, false);
    ShowPauseButton(true);
    HoldFighters(false);
    const bool done = GameData::I()->IsDoneTutorialBattle();
    ApplyControlOptions(done);
    // Returning here skips the timer. Once the tutorial is done, a new run of this sequence gets
    // past this point and starts it.
    if (!done) {
        if (engine::TouchRig* rig = Rig()) rig->ShowControls(true);
        brume::CanvasManager::Push(GlobalInfo::UITutorialBattleMenu);
        co_return;
    }
    // The double-damage timer lives in this routine, so stopping the sequence stops it too.
    co_await engine::WaitForSeconds(GlobalInfo::DurationBuffX2Dame);
    co_await engine::WaitForEndOfFrame{};
    // Checked after the wait, since either may have changed meanwhile: double damage that is
    // already on is not announced again, and a fight that has ended does not get it.
    if (GlobalInfo::IsMultipDame || !mIsLive) co_return;
    GlobalInfo::IsMultipDame = true;
    ShowBanner(X2DamgeObj, true);
    EventUpdateX2Damge.Invoke();
}

// Two copies of one fighter: each gets its arrow, over its own model's hips.
void BattleMenu::ShowMirrorArrows() {
    BaseCharacter* player = Player();
    BaseCharacter* enemy = Enemy();
    const bool mirror = player && enemy && player->CharacterId() == enemy->CharacterId();
    for (BaseCharacter* fighter : {player, enemy}) {
        if (fighter == nullptr) continue;
        UpdatePosIndicatorArrow* arrow = fighter->IndicatorArrow.get();
        if (arrow == nullptr) continue;
        // Set in both cases, so an arrow left on by an earlier mirror match is switched off. With
        // a fighter missing, mirror is false.
        arrow->gameObject().SetActive(mirror);
        if (!mirror) continue;
        // When no child has that name, the arrow is shown but keeps the target it had.
        if (engine::Transform* hips =
                brume::TranformExtensions::FindDeepChild(&fighter->transform(), kArrowTarget))
            arrow->SetTarget(hips);
    }
}

void BattleMenu::ApplyControlOptions(bool tutorialDone) {
    if (engine::Button* pause = PauseButton.get()) {
        // Until the tutorial is done the pause button is visible but takes no taps.
        if (engine::Graphic* image = pause->targetGraphic()) image->SetRaycastTarget(tutorialDone);
    }
    const auto& controls = globalInfo->touchButtonRigs;
    for (const engine::Ref<engine::TouchControl>& control : controls) {
        if (engine::TouchControl* c = control.get()) c->SetDisableWhenTouchScreenInactive(tutorialDone);
    }
    if (engine::TouchStickRegion* region = globalInfo->touchDynamicJoyRigs.get())
        region->SetDisableWhenTouchScreenInactive(tutorialDone);
    if (!controls.empty()) {
        // Only the first entry is tried as the stick; the cast leaves any other kind of control
        // alone.
        if (auto* stick = dynamic_cast<engine::TouchJoystick*>(controls.front().get()))
            stick->SetReturnToStartOnRelease(!tutorialDone);
    }
}

// ---- the knock-out ------------------------------------------------------------------------------

void BattleMenu::OnEndBattle() {
    // A second zero-health report, such as both fighters falling together, ends here and cannot
    // restart the knock-out.
    if (!mIsLive) return;
    mIsLive = false;
    mStartBattle.Stop();
    mBattleKO.Stop();
    mBattleKO = StartCoroutine(BattleKO());
}

engine::Routine BattleMenu::BattleKO() {
    ShowBanner(X2DamgeObj, false);
    if (engine::Button* pause = PauseButton.get()) pause->SetInteractable(false);

    // Running skills play out first: the player's ultimate, the opponent's, then the normal skills.
    for (const StateID skill : {StateID::UltimateSkillStateID, StateID::NormalSkillStateID}) {
        // Each test is made when its turn comes. If both ultimates run, the player's is waited for
        // first, and the opponent's only if it is still going by then. The conditions fetch the
        // fighter afresh, so one that disappears ends its wait.
        for (const bool playerSide : {true, false}) {
            if (!RunsSkill(playerSide ? Player() : Enemy(), skill)) continue;
            co_await engine::WaitUntil(
                [this, playerSide, skill] { return !RunsSkill(playerSide ? Player() : Enemy(), skill); });
        }
    }
    co_await engine::WaitForEndOfFrame{};

    // Read after the waits, so the result includes what the last skills did: a player alive when
    // the opponent fell, but killed by the opponent's running ultimate, has lost.
    BaseCharacter* player = Player();
    BaseCharacter* enemy = Enemy();
    StopMovementSounds();
    // Both fallen: the player has lost.
    const bool playerWon = player != nullptr && !player->isDead();
    PlayKnockOut(player, enemy, playerWon);

    HoldFighters(true);
    // Still true from the FIGHT banner, or from READY if the fight ended early; the popup would
    // otherwise open before KO has played.
    mIsCompleteAnim = false;
    ShowBanner(KO_Anim, true);
    PlaySound(MenuSoundIndex::KO);
    PlayAnimCanvasGroup(false);
    if (engine::TouchRig* rig = Rig()) rig->HideControls(true);
    co_await engine::WaitUntil([this] { return mIsCompleteAnim; });

    ShowBanner(KO_Anim, false);
    // The start sequence only shows and hides the button's object, so after a revive the button
    // would stay dead without this.
    if (engine::Button* pause = PauseButton.get()) pause->SetInteractable(true);
    brume::CanvasManager::Push(playerWon ? GlobalInfo::UIWinPopup : GlobalInfo::UILosePopup);
}

void BattleMenu::PlayKnockOut(BaseCharacter* player, BaseCharacter* enemy, bool playerWon) {
    BaseCharacter* survivor = playerWon ? player : enemy;
    BaseCharacter* fallen = playerWon ? enemy : player;
    if (survivor != nullptr && survivor->animInfo() != nullptr)
        survivor->PlayAnimation(survivor->animInfo()->idleAnim, false, false);
    if (fallen != nullptr) {
        // Sound and animation are guarded separately, so a fighter without an audio handle still
        // falls.
        if (AudioHandle* sound = fallen->audioHandle()) sound->PlaySound(SoundIndex::DEAD);
        if (fallen->animInfo() != nullptr) fallen->PlayAnimation(fallen->animInfo()->DeadAnim, false, false);
    }
}

// ---- the pause button ---------------------------------------------------------------------------

void BattleMenu::Pause() {
    PlaySound(MenuSoundIndex::CLICK);
    // The game's time stops once the shared popup fade has run.
    globalInfo->AnimFadePopup(nullptr, false, {}, true);
    brume::CanvasManager::Push(GlobalInfo::UIPausePopup);
    StopMovementSounds();
}

// ---- helpers ------------------------------------------------------------------------------------

void BattleMenu::PlayAnimCanvasGroup(bool status) {
    engine::CanvasGroup* holder = Holder.get();
    if (holder == nullptr) return;
    const float end = status ? valueCanvasGroup.V2End.x : valueCanvasGroup.V2End.y;
    // Stops the previous fade first, so that a fade-in and a fade-out do not both write the alpha.
    engine::KillTweens(holder);
    valueCanvasGroup.Apply(engine::TweenFade(*holder, end, valueCanvasGroup.Duration));
}

BaseCharacter* BattleMenu::Player() const {
    const BattleManager* manager = battleManager.get();
    return manager ? manager->PlayerCharacter.get() : nullptr;
}

BaseCharacter* BattleMenu::Enemy() const {
    const BattleManager* manager = battleManager.get();
    return manager ? manager->EnemyCharacter.get() : nullptr;
}

void BattleMenu::HoldFighters(bool paused) {
    for (BaseCharacter* fighter : {Player(), Enemy()}) {
        if (fighter) fighter->SetIsPause(paused);
    }
}

void BattleMenu::ShowBanner(const engine::Ref<engine::SceneObject>& banner, bool shown) {
    if (engine::SceneObject* object = banner.get()) object->SetActive(shown);
}

void BattleMenu::ShowPauseButton(bool shown) {
    if (engine::Button* pause = PauseButton.get()) pause->gameObject().SetActive(shown);
}

void BattleMenu::StopMovementSounds() {
    for (BaseCharacter* fighter : {Player(), Enemy()}) {
        AudioHandle* sound = fighter ? fighter->audioHandle() : nullptr;
        if (sound == nullptr) continue;
        sound->StopSound(SoundIndex::WALK);
        sound->StopSound(SoundIndex::RUN);
    }
}

engine::TouchRig* BattleMenu::Rig() const { return inputRig.get(); }

void BattleMenu::PlaySound(MenuSoundIndex sound) const {
    if (AudioManager* audio = audioManager.get()) audio->PlaySound(sound);
}

}  // namespace game
