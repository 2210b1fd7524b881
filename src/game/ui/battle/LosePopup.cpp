/*
 * Runs the screen after a lost fight around one state, mChoice, which goes from Open to
 * AdRequested to Taken so that a single outcome wins. UpdateUI picks either the countdown offer or
 * the short defeat message. The ring's end, the auto-close routine, the decline button and the
 * back key all lead to NoThank, which fades out and opens the follow-up offer. That offer's
 * callback calls Leave. Accepting goes through the rewarded ad to Revive, which closes the popup
 * and lets the fight go on.
 */
#include "game/ui/battle/LosePopup.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattleMenu.h"
#include "game/ui/battle/BattlePopupSteps.h"
#include "game/ui/battle/FightExit.h"
#include "game/ui/events/TournamentMenu.h"

namespace game {
namespace {

constexpr float kCountdown = static_cast<float>(GlobalInfo::DurationCounterDown);

// Null both when there is no battle manager and when it holds no player fighter.
BaseCharacter* LoadedPlayer() {
    BattleManager* battle = BattleManager::Find();
    return battle ? battle->PlayerCharacter.get() : nullptr;
}

}  // namespace

void LosePopup::Awake() {
    ShowAreaEventNoel(AreaEventNoel.get());
    if (engine::Button* b = CutSeconsButton.get()) b->onClick.AddListener(this, [this] { CutSecons(); });
    if (engine::Button* b = ReplayButton.get()) b->onClick.AddListener(this, [this] { Replay(); });
    if (engine::Button* b = NoThankButton.get()) b->onClick.AddListener(this, [this] { NoThank(); });
}

void LosePopup::Init(const brume::InitParams& /*initParams*/) {
    // Without this reset a second opening of the same object would keep Taken, and the handlers
    // would ignore their presses.
    mChoice = Choice::Open;
    UpdateUI();
}

void LosePopup::UpdateUI() {
    GameData::I()->LoseBattle();
    Fade(true);
    // Routines left from an earlier opening are stopped first, so that an old auto-close cannot
    // decline the new offer.
    mAutoClose.Stop();
    mNoThankRoutine.Stop();
    if (GlobalInfo::IsShowReplay) {
        ShowObject(AreaPopup, true);
        ShowObject(AreaLose, false);
        PlayAnimCounter();
        return;
    }
    ShowObject(AreaPopup, false);
    ShowObject(AreaLose, true);
    ShowButton(ReplayButton, false);
    ShowButton(NoThankButton, false);
    // Tweens of an earlier countdown must end before the ring and the counter are set to zero, or
    // they would go on overwriting both.
    StopCountdown();
    if (engine::Image* ring = CountDownImg.get()) ring->SetFillAmount(0.0f);
    if (engine::Label* text = CountDownText.get()) text->SetText("0");
    mAutoClose = StartCoroutine(AutoClose());
}

engine::Routine LosePopup::AutoClose() {
    co_await engine::WaitForSeconds(kDelayAutoClose);
    // A decline already under way has its own fade, which this one would cut short.
    if (mChoice != Choice::Open) co_return;
    // mChoice is still Open during this fade, so the back key can decline first; NoThank's own
    // test then drops the second call.
    Fade(false, [this] { NoThank(); });
}

void LosePopup::PlayAnimCounter() {
    if (CountDownImg.get() == nullptr || CountDownText.get() == nullptr) return;
    ShowButton(ReplayButton, true);
    ShowButton(NoThankButton, false);
    mNoThankRoutine = StartCoroutine(CheckShowNoThankButton());
    // The ring's tween is given only its end value, 0, so the ring has to be full before it
    // starts.
    CountDownImg->SetFillAmount(1.0f);
    RunCountdown(kCountdown);
}

engine::Routine LosePopup::CheckShowNoThankButton() {
    co_await engine::WaitForSeconds(GlobalInfo::DurationToShowNoThanks);
    ShowButton(NoThankButton, true);
}

// The ring empties and the counter counts down over `seconds`; the ring's end declines.
void LosePopup::RunCountdown(float seconds) {
    engine::Image* ring = CountDownImg.get();
    engine::Label* text = CountDownText.get();
    if (ring == nullptr || text == nullptr) return;
    // An older ring tween left running would compete for the same fill and decline at its own,
    // earlier end.
    StopCountdown();
    // The preset's timing, but the countdown's own length.
    brume::TweenPreset preset = valueCounter;
    // Only the local copy gets the new duration; valueCounter keeps its own for the next run.
    preset.Duration = seconds;
    engine::TweenHandle drain = preset.Apply(engine::TweenFillAmount(*ring, 0.0f, seconds));
    drain.OnComplete([this] { NoThank(); });
    // Rounded rather than truncated, so a length of 19.9999 counts from 20, not 19.
    const int from = static_cast<int>(std::nearbyint(seconds));
    preset.Apply(engine::TweenCounter(*text, from, 0, seconds, engine::CounterFormat::GroupedThousands));
}

void LosePopup::StopCountdown() {
    if (engine::Image* ring = CountDownImg.get()) engine::KillTweens(*ring);
    if (engine::Label* text = CountDownText.get()) engine::KillTweens(*text);
}

void LosePopup::CutSecons() {
    if (mChoice != Choice::Open) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    StopCountdown();
    engine::Label* text = CountDownText.get();
    // The time left comes from the number on the label, not from the tween. With 25 seconds in all
    // and 5 taken off, a tap at 18 leaves 13: the ring jumps to 13 / 25 = 0.52 and a new 13-second
    // countdown starts. A tap at 3 gives -2, clamped to 0, and declines at once, as does a tap
    // when there is no label.
    const float remaining = std::clamp(
        static_cast<float>(text ? ShownNumber(*text) : 0) - GlobalInfo::SubtractionTime, 0.0f, kCountdown);
    if (engine::Image* ring = CountDownImg.get()) ring->SetFillAmount(remaining / kCountdown);
    if (remaining <= 0.0f) {
        if (text) text->SetText("0");
        NoThank();
        return;
    }
    RunCountdown(remaining);
}

void LosePopup::Replay() {
    if (mChoice != Choice::Open) return;
    mChoice = Choice::AdRequested;
    PlayMenuSound(MenuSoundIndex::CLICK);
    // Paused rather than killed, so the countdown can go on from the same point. If the ring ran
    // out during the ad, NoThank would ignore it and the offer would lose its automatic decline.
    for (engine::Component* c : {static_cast<engine::Component*>(CountDownImg.get()),
                                 static_cast<engine::Component*>(CountDownText.get())}) {
        if (c) engine::PauseTweens(c);
    }
    const auto reopen = [this](bool shown) {
        // Lets one failure report through; a second one, or one that comes after the reward,
        // changes nothing.
        if (mChoice != Choice::AdRequested) return;
        mChoice = Choice::Open;
        if (shown) {
            for (engine::Component* c : {static_cast<engine::Component*>(CountDownImg.get()),
                                         static_cast<engine::Component*>(CountDownText.get())}) {
                if (c) engine::PlayTweens(c);
            }
        }
        Fade(shown);
    };
    GameAds::ShowRewardAds(
        this, "",
        [this] {
            // Set before the fade starts, so a press or the back key during the fade cannot
            // decline as well.
            mChoice = Choice::Taken;
            Fade(false, [this] { Revive(); });
        },
        [reopen] { reopen(true); }, [reopen] { reopen(false); });
}

// The fighter keeps the energy it had.
void LosePopup::Revive() {
    // Clearing the flag uses up the revive: the next defeat takes the plain branch of UpdateUI
    // unless the flag has been set again.
    GlobalInfo::IsShowReplay = false;
    if (BaseCharacter* player = LoadedPlayer()) player->OnReborn();
    BattleMenu::EventUpdateStartBattle.Invoke();
    CheckDailyTask();
    StopCountdown();
    Pop();
}

void LosePopup::NoThank() {
    if (mChoice != Choice::Open) return;
    // Taken is set before anything else, so a second press, the auto-close or the back key cannot
    // open a second offer.
    mChoice = Choice::Taken;
    PlayMenuSound(MenuSoundIndex::CLICK);
    StopCountdown();
    Fade(false, [this] { OpenFollowUpOffer(); });
    // Does not wait for the fade's continuation, so the reset does not depend on the follow-up
    // offer.
    CheckResetDailyTask();
}

// This popup stays open, faded out, under the offer; the offer runs the way back when it closes,
// with this popup still up, so the end report reads "lose".
void LosePopup::OpenFollowUpOffer() {
    const bool damageOffer =
        GlobalInfo::mCounterVisitUnlockFighterPopup() == 2 && !GameData::I()->IsEnableRewardDmg();
    // The identifier is copied and Leave is static, so the callback does not touch this popup when
    // the offer finally runs it.
    const std::string location = UIIdentifier;
    std::function<void()> back = [location] { Leave(location); };
    brume::CanvasManager::Push(
        damageOffer ? GlobalInfo::UIRewardDamgePopup : GlobalInfo::UIUnlockAdsFighterPopup,
        {std::any(std::move(back))});
}

void LosePopup::Leave(const std::string& location) {
    const bool tournament = GameData::I()->CurrentGameMode() == GameMode::TOURNAMENT;
    // Assigned in both modes, so a true left over from an earlier tournament fight is cleared by a
    // normal one.
    TournamentMenu::IsCheckFighterEndBattle = tournament;
    const std::string target = tournament ? GlobalInfo::UITournamentMenu : GlobalInfo::UIChooseFighterMenu;
    // The target is captured by value because the callback may run long after this function has
    // returned.
    FightExit::Leave(location, FightExit::Rule::AfterResult, [target] { GlobalInfo::ChangeScence(target); });
}

void LosePopup::CheckDailyTask() {
    DailyRewardManager* daily = DailyRewardManager::I();
    for (std::size_t i = 0; i < GlobalInfo::ConfigTask.size(); ++i) {
        // The row's position in ConfigTask is the task's index for the counter, and each matching
        // row is counted, not just the first.
        if (GlobalInfo::ConfigTask[i].Task == TaskType::ResurrectHeroes)
            daily->CounterDailyTask(static_cast<std::int32_t>(i));
    }
}

void LosePopup::CheckResetDailyTask() {
    DailyRewardManager* daily = DailyRewardManager::I();
    for (std::size_t i = 0; i < GlobalInfo::ConfigTask.size(); ++i) {
        if (GlobalInfo::ConfigTask[i].Task == TaskType::WinMatchRow)
            daily->ResetCounterdailyTask(static_cast<std::int32_t>(i));
    }
}

void LosePopup::Fade(bool shown, std::function<void()> then) {
    FadePanel(Holder.get(), shown, std::move(then));
}

}  // namespace game
