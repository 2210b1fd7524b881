/*
 * Decides for each badge whether its icon is shown, reading the profile, the daily save data and
 * the config tables afresh at each refresh. The daily badges share DailyStateBadge, which ties
 * UpdateUI to one event between OnEnable and OnDisable, while the skin badge is driven by the id
 * its event carries. The results all go through SetIcon, which does nothing when no icon is set.
 */
#include "game/ui/events/NotifyBadges.h"

#include <algorithm>
#include <vector>

#include "game/data/ConfigBattlePass.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/ui/roster/ChooseFighterMenu.h"

namespace game {
namespace {

// A flag the list does not hold yet was never set.
bool FlagSet(const std::vector<bool>& flags, std::int32_t index) {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one.
    return index >= 0 && static_cast<std::size_t>(index) < flags.size() &&
           flags[static_cast<std::size_t>(index)];
}

// Levels are compared with the progress, but claimed flags are looked up by the tier's id, not by
// its place in the list. With 5 reached, a claimed tier of level 3 and an unclaimed one of level 5
// give true; at 4 reached they give false.
bool AnyReachedUnclaimed(const std::vector<ConfigBattlePassRecord>& tiers, std::int32_t reached,
                         const std::vector<bool>& claimed) {
    return std::any_of(tiers.begin(), tiers.end(), [&](const ConfigBattlePassRecord& tier) {
        return tier.level <= reached && !FlagSet(claimed, tier.id);
    });
}

}  // namespace

bool NotifyBadge::IsIconShown() const {
    const engine::SceneObject* icon = IconNotify.get();
    return icon != nullptr && icon->activeSelf();
}

void NotifyBadge::SetIcon(bool shown) {
    if (engine::SceneObject* icon = IconNotify.get()) icon->SetActive(shown);
}

// Raises made while the badge was disabled did not reach it, so it refreshes at once after
// subscribing. The subscription is keyed by this, the same key OnDisable removes.
void DailyStateBadge::OnEnable() {
    changed_->Add(this, [this] { UpdateUI(); });
    UpdateUI();
}

void DailyStateBadge::OnDisable() { changed_->Remove(this); }

// --- Battle pass ---------------------------------------------------------------------------------------

void NotifyBattlePass::Awake() { configBattlePass = ConfigDataManager::configBattlePass; }

// The special track is judged by advertisement views whatever the pass's own mode.
void NotifyBattlePass::UpdateUI() {
    if (!configBattlePass) return;
    const auto& free = configBattlePass->ConfigNormal;
    const auto& special = configBattlePass->ConfigSpecial;
    // With no table or no tiers the icon keeps its present state; it is not hidden.
    if (free.empty() && special.empty()) return;
    const DailyRewardSaveData& daily = DailyRewardManager::I()->data();
    if (AnyReachedUnclaimed(free, GameData::I()->GetStoryModeProgress(), daily.StatusClaimBP_Normal)) {
        SetIcon(true);
        return;
    }
    // Asked without making the advertising service: it is the game scene's, set up at start.
    const brume::AdsManager* ads = GameAds::Find();
    // Without the service the views count as 0, so only a special tier of level 0 or below could
    // still light the icon.
    const std::int32_t views = ads == nullptr ? 0 : ads->GetRewardAdsViewNumber();
    SetIcon(AnyReachedUnclaimed(special, views, daily.StatusClaimBP_Special));
}

// --- Login calendar ------------------------------------------------------------------------------------

NotifyDailyReward::NotifyDailyReward()
    : DailyStateBadge(DailyRewardManager::EventUpdateUIDailyRewardNotify) {}

void NotifyDailyReward::UpdateUI() { SetIcon(!DailyRewardManager::I()->IsClaimedToday()); }

// --- Daily tasks ---------------------------------------------------------------------------------------

NotifyDailyTask::NotifyDailyTask() : DailyStateBadge(DailyRewardManager::EventUpdateUIDailyTaskNotify) {}

// Walks the tasks by position, which is also the index of their counter and claimed flag. A
// counter the save does not hold yet reads as 0, and the loop stops at the first waiting task: a
// counter of 3 against a level of 3 waits until its flag is set.
void NotifyDailyTask::UpdateUI() {
    const DailyRewardSaveData& daily = DailyRewardManager::I()->data();
    const auto& tasks = GlobalInfo::ConfigTask;
    bool waiting = false;
    for (std::size_t i = 0; i < tasks.size() && !waiting; ++i) {
        const std::int32_t counter =
            i < daily.ListCounterDailyTask.size() ? daily.ListCounterDailyTask[i] : 0;
        waiting = counter >= tasks[i].level && !FlagSet(daily.StatusClaimTask, static_cast<std::int32_t>(i));
    }
    SetIcon(waiting);
}

// --- Dice board ----------------------------------------------------------------------------------------

NotifyDiceEvent::NotifyDiceEvent() : DailyStateBadge(DailyRewardManager::EventUpdateUIDiceEventNotify) {}

void NotifyDiceEvent::UpdateUI() { SetIcon(DailyRewardManager::I()->TimeFreeShakeDice() > 2); }

// --- Skins ---------------------------------------------------------------------------------------------

void NotifySkin::OnEnable() {
    ChooseFighterMenu::EventUpdateNotifySkin.Add(this, [this](std::int32_t id) { UpdateUI(id); });
}

void NotifySkin::OnDisable() { ChooseFighterMenu::EventUpdateNotifySkin.Remove(this); }

void NotifySkin::UpdateUI(std::int32_t id) {
    GameData& profile = *GameData::I();
    // A fighter that is not owned yields no list, so it takes the same path as one with fewer than
    // two skins and the icon is hidden.
    const std::vector<bool>* skins = profile.IsUnlockedFighter(id) ? profile.GetListStatusSkin(id) : nullptr;
    if (skins == nullptr || skins->size() < 2) {
        SetIcon(false);
        return;
    }
    // False marks a locked entry. A missing list counts as having nothing locked, so a fighter
    // without a mask list is judged by its skins alone.
    const auto locked = [](const std::vector<bool>* flags) {
        return flags != nullptr && std::find(flags->begin(), flags->end(), false) != flags->end();
    };
    SetIcon(locked(skins) || locked(profile.GetListStatusSkinMask(id)));
}

// --- Tournament ----------------------------------------------------------------------------------------

void NotifyTournament::UpdateUI() {
    SetIcon(GameData::I()->GetStoryModeProgress() >= GlobalInfo::LevelToPlayTournament);
}

}  // namespace game
