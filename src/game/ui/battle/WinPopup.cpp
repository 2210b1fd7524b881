/*
 * Settles a won fight: Init counts the daily tasks, then either leaves for the tournament screen
 * or works out the reward and shows the popup. RewardAds and NoThanks are the two ways on from
 * there, and mChoice admits one of them at a time. Both fade the panel out, let the wheel grant
 * the reward and pass the departure along as a callback, so the scene changes after the grant. A
 * popup without a wheel leaves directly.
 */
#include "game/ui/battle/WinPopup.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/StaticReset.h"
#include "framework/core/Utility.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"
#include "game/ui/battle/FightExit.h"
#include "game/ui/events/RandomRewardItem.h"
#include "game/ui/events/TournamentMenu.h"
#include "game/ui/roster/RewardFighterItem.h"

namespace game {
namespace {

ENGINE_STATIC_RESET([] { WinPopup::ResetStatics(); });

constexpr float kDelayGrantAfterAd = 1.0f;  // seconds of game time

// Reads the first opponent id; null when no id is set or the table is not loaded, and
// CheckDailyTask then skips tasks that name a fighter.
const ConfigFighterRecord* OpponentRow() {
    if (GameManager::P2FighterID.empty() || !ConfigDataManager::configFighter) return nullptr;
    return ConfigDataManager::configFighter->GetRecord(GameManager::P2FighterID[0]);
}

}  // namespace

engine::MulticastDelegate<> WinPopup::EventUpdateRewardText;
std::int32_t WinPopup::CounterNoThanks = 0;

void WinPopup::ResetStatics() {
    // Replacing the delegate drops its listeners along with it.
    EventUpdateRewardText = {};
    CounterNoThanks = 0;
}

void WinPopup::Awake() {
    const bool noel = GameRemoteConfig::I()->IsEventNoel;
    for (const engine::Ref<engine::SceneObject>& area : AreaEventNoel) ShowObject(area, noel);
    ShowObject(CandyFrame, noel);
    if (noel) {
        // Without the atlas the template's own sprites stay in place.
        if (const auto& atlas = GlobalInfo::I()->UI_Noel_Atlas) {
            if (engine::Image* slider = SliderBG.get())
                slider->SetSprite(atlas->GetSprite(GlobalInfo::SLIDER));
            if (engine::Image* arrow = Aim_Arrow.get())
                arrow->SetSprite(atlas->GetSprite(GlobalInfo::AIM_ARROW));
        }
    }
    CounterNoThanks = 0;
    if (engine::Button* b = RewardAdsButton.get()) b->onClick.AddListener(this, [this] { RewardAds(); });
    // Claim and no-thanks share one handler: both take the reward once, unmultiplied, and differ
    // only in which of them is visible.
    for (engine::Button* b : {NoThanksButton.get(), ClaimButton.get()}) {
        if (b) b->onClick.AddListener(this, [this] { NoThanks(); });
    }
}

void WinPopup::OnEnable() {
    // Registered under this object so that OnDisable can remove exactly this listener; a hidden
    // popup then ignores the wheel's changes.
    EventUpdateRewardText.Add(this, [this] { UpdateShowTextReward(); });
}

void WinPopup::OnDisable() { EventUpdateRewardText.Remove(this); }

void WinPopup::UpdateShowTextReward() {
    if (RandomRewardItem* wheel = HolderReward.get())
        wheel->UpdateAdsAmount(AmountAdsText.get(), Decription.get());
}

void WinPopup::Init(const brume::InitParams& /*initParams*/) {
    mChoice = Choice::Open;
    // Counted before the mode is tested, so tournament wins advance the daily tasks too.
    CheckDailyTask();
    if (GameData::I()->CurrentGameMode() == GameMode::TOURNAMENT) {
        // Closes the choice before leaving, so the back key, which calls NoThanks, cannot start a
        // second departure.
        mChoice = Choice::Taken;
        ShowObject(AreaPopup, false);
        LeaveTournament();
        return;
    }
    ShowObject(AreaPopup, true);
    Fade(true);
    UpdateUI();
}

void WinPopup::CheckDailyTask() {
    DailyRewardManager* daily = DailyRewardManager::I();
    const ConfigFighterRecord* opponent = OpponentRow();
    for (std::size_t i = 0; i < GlobalInfo::ConfigTask.size(); ++i) {
        const ConfigDailyTaskRecord& task = GlobalInfo::ConfigTask[i];
        const bool win = task.Task == TaskType::WinMatch || task.Task == TaskType::WinMatchRow;
        // A kill task needs a name equal to the opponent's; one with an empty name is not counted
        // here. The index into ConfigTask is also the task's number for the manager.
        const bool kill = task.Task == TaskType::KillHeroes && !task.NameFighter.empty() &&
                          opponent != nullptr && task.NameFighter == opponent->name;
        if (win || kill) daily->CounterDailyTask(static_cast<std::int32_t>(i));
    }
}

void WinPopup::LeaveTournament() {
    FightExit::Leave(UIIdentifier, FightExit::Rule::AfterResult, [] {
        // Both flags are set before the scene change, so they are in place when the tournament
        // screen opens.
        TournamentMenu::IsPlayerWin = true;
        TournamentMenu::IsCheckFighterEndBattle = true;
        GlobalInfo::ChangeScence(GlobalInfo::UITournamentMenu);
    });
}

// The end report goes out while this popup is still up, so it reads "win" and carries the story
// level of the fight just won; the win is counted after it.
void WinPopup::LeaveToMainMenu() {
    GlobalInfo::ChangeScence(GlobalInfo::UIChooseFighterMenu);
    GlobalInfo::AddWinBattle();
}

void WinPopup::UpdateUI() {
    const ConfigFighterRecord* boss = GlobalInfo::ConfigBoss();
    const auto& rewards = ConfigDataManager::configRewardFighter;
    const std::int32_t index = GlobalInfo::IndexRewardFighter();
    bool isFighter = false;
    // Gold is the fallback, replaced only when there is a boss, the index falls inside the table
    // and the row's skin is not yet owned. With 4 rows, index 3 can give a fighter, while 4 or -1
    // leaves gold.
    mRewardData = RewardData(RewardType::GOLD, GlobalInfo::RewardGold());
    if (boss != nullptr && rewards && index >= 0 &&
        index < static_cast<std::int32_t>(rewards->records.size())) {
        const ConfigRewardFigwhterRecord& row = rewards->records[static_cast<std::size_t>(index)];
        // Ownership is judged by the skin named in the reward row, not by the fighter alone, so a
        // boss whose skin is already held pays gold.
        const bool skinOwned =
            GameData::I()->IsUnlockSkin(row.id, GlobalInfo::GetIndextSkin(row.id, row.NameSkin));
        if (!skinOwned) {
            mRewardData = RewardData(RewardType::CHARACTER, boss->id);
            isFighter = true;
        }
    }
    if (RandomRewardItem* wheel = HolderReward.get()) {
        wheel->SetData(mRewardData, GlobalInfo::RewardGoldView);
        wheel->UpdateUI(true);
    }
    if (RewardFighterItem* bar = AreaCharacterSkin.get()) bar->UpdateUI();
    UpdateStatusAllButton(isFighter);
    if (GameRemoteConfig::I()->IsEventNoel) ShowObject(AreaX2Gold, !isFighter);
}

void WinPopup::UpdateStatusAllButton(bool isFighter) {
    // RewardAds hides this parent, so a new opening has to bring it back. A fighter reward then
    // shows claim alone; gold shows the advertisement button, with the decline following later.
    ShowAdsParent(true);
    ShowButton(ClaimButton, isFighter);
    ShowButton(RewardAdsButton, !isFighter);
    ShowButton(NoThanksButton, false);
    // A delay still running from an earlier opening would otherwise bring up the decline button
    // next to claim.
    mNoThanksRoutine.Stop();
    if (!isFighter) mNoThanksRoutine = StartCoroutine(CheckShowNoThanksButton());
}

// Not stopped by the advertisement button: the decline shows 3 s after opening either way.
engine::Routine WinPopup::CheckShowNoThanksButton() {
    co_await engine::WaitForSeconds(GlobalInfo::DurationToShowNoThanks);
    ShowButton(NoThanksButton, true);
}

void WinPopup::ShowAdsParent(bool shown) {
    engine::Button* ads = RewardAdsButton.get();
    if (ads == nullptr) return;
    if (engine::SceneObject* parent = ads->gameObject().parent()) parent->SetActive(shown);
}

void WinPopup::Fade(bool shown, std::function<void()> then) {
    FadePanel(Holder.get(), shown, std::move(then));
}

void WinPopup::RewardAds() {
    if (mChoice != Choice::Open) return;
    // Set before the request, so that a second press or a callback arriving at once already sees
    // the new state.
    mChoice = Choice::AdRequested;
    PlayMenuSound(MenuSoundIndex::CLICK);
    ShowAdsParent(false);
    RandomRewardItem* wheel = HolderReward.get();
    if (wheel) wheel->Pause();
    const auto reopen = [this] {
        // Reopens only a request that is still pending; once the reward has been taken, a late
        // callback changes nothing here.
        if (mChoice != Choice::AdRequested) return;
        mChoice = Choice::Open;
        if (RandomRewardItem* w = HolderReward.get()) w->Play();
    };
    GameAds::ShowRewardAds(
        this, "",
        [this] {
            // Taken is set before the delayed grant starts, which shuts out NoThanks during the
            // wait and the fade.
            mChoice = Choice::Taken;
            CounterNoThanks = 0;
            GlobalInfo::SetIsX5(false);
            StartCoroutine(GrantAfterAd());
        },
        [this, reopen] {
            reopen();
            Fade(true);
            ShowAdsParent(true);
        },
        [this, reopen] {
            reopen();
            Fade(false);
            ShowAdsParent(true);
        });
}

engine::Routine WinPopup::GrantAfterAd() {
    co_await engine::WaitForSeconds(kDelayGrantAfterAd);
    Fade(false, [this] {
        RandomRewardItem* wheel = HolderReward.get();
        if (wheel == nullptr) {
            LeaveToMainMenu();
            return;
        }
        // The wheel was paused when the advertisement was asked for, so Multi() still gives the
        // cell the player chose. This route goes straight to LeaveToMainMenu, without FightExit.
        wheel->AddRewards("ADS", GlobalInfo::UIWinPopup, wheel->Multi(), true, [this] { LeaveToMainMenu(); });
    });
}

void WinPopup::NoThanks() {
    if (mChoice != Choice::Open) return;
    mChoice = Choice::Taken;
    PlayMenuSound(MenuSoundIndex::CLICK);
    CounterNoThanks += 1;
    Fade(false, [this] {
        // FightExit comes between the grant and the scene change, so LeaveToMainMenu is handed to
        // it instead of being called here.
        const auto leave = [this] {
            FightExit::Leave(UIIdentifier, FightExit::Rule::AfterResult, [this] { LeaveToMainMenu(); });
        };
        if (RandomRewardItem* wheel = HolderReward.get()) {
            // The multiplier of 1 grants the plain reward.
            wheel->AddRewards("REWARD", GlobalInfo::UIWinPopup, 1, true, leave);
        } else {
            leave();
        }
    });
}

}  // namespace game
