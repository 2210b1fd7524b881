/*
 * Builds the popup's rows from the random table and runs the draw from the advertisement to the
 * closing or the next round. Awake creates the rows once; Init and each further round call
 * UpdateUI, which lets owned rows drop out before the next draw. After a reward the steps are
 * chained by callbacks: OnReward grants and saves, the box popup calls ShowDrawn, and the reward
 * popup calls AfterRewardPopup. mCurrentID and mDrawn carry the result across these steps.
 */
#include "game/ui/events/RandomFreeAdsPopup.h"

#include <any>
#include <utility>

#include "engine/io/Log.h"
#include "engine/res/Instantiate.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "framework/core/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/services/GameTracking.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"

namespace game {
namespace {

constexpr const char* kBoxSkin = "Box_Yellow";

}  // namespace

void RandomFreeAdsPopup::Awake() {
    ShowAreaEventNoel(AreaEventNoel.get());
    const ConfigRandomFree* table = ConfigDataManager::configRandomFree.get();
    RandomItems* prefab = RandomItemsPrefab.get();
    if (table != nullptr) {
        for (const ConfigRandomFreeRecord& row : table->records) {
            // A row of another kind takes the template of the row before it.
            if (row.Reward_Type == RewardType::GOLD) prefab = RandomItemsGoldPrefab.get();
            if (row.Reward_Type == RewardType::DICE) prefab = RandomItemsDicePrefab.get();
            if (row.Reward_Type == RewardType::CHARACTER) prefab = RandomItemsPrefab.get();
            // A row without a template is skipped, so positions in mListRandomItems can differ
            // from those in the table. mCurrentID and the weights count by the list.
            if (prefab == nullptr) continue;
            RandomItems* item = engine::Instantiate(prefab, prefab->gameObject().parent(), false);
            item->gameObject().SetActive(true);
            item->SetData(this, row);
            mListRandomItems.emplace_back(item);
        }
    }
    // The templates are hidden only after the copies are made; the copies were activated one by
    // one and stay visible.
    for (RandomItems* hidden :
         {RandomItemsPrefab.get(), RandomItemsGoldPrefab.get(), RandomItemsDicePrefab.get()}) {
        if (hidden != nullptr) hidden->gameObject().SetActive(false);
    }
    if (engine::Button* b = ClaimButton.get()) b->onClick.AddListener(this, [this] { Claim(); });
    if (engine::Button* b = BackButton.get()) b->onClick.AddListener(this, [this] { Back(); });
}

void RandomFreeAdsPopup::Init(const brume::InitParams& initParams) {
    brume::BaseUIMenu::Init(initParams);
    mAction = ReadActionParam(initParams, 0, kPath);
    FadePanel(Holder.get(), true);
    UpdateUI();
}

void RandomFreeAdsPopup::UpdateUI() {
    for (const auto& item : mListRandomItems) {
        if (RandomItems* row = item.get()) {
            row->UpdateUI();
            row->UpdateAnimGlowSelected(false);
        }
    }
    const auto count = static_cast<std::int32_t>(mListRandomItems.size());
    // Before the first reward no row is highlighted and the list is not scrolled.
    if (!mClaimed || mCurrentID < 0 || mCurrentID >= count) return;
    mListRandomItems[static_cast<std::size_t>(mCurrentID)]->UpdateAnimGlowSelected(true);
    engine::ScrollRect* scroll = ScrollViewItems.get();
    // The normalized position is 1 at the top and 0 at the bottom, so the row index is inverted:
    // with 5 rows, row 1 scrolls to 1 - 1/4 = 0.75.
    if (scroll == nullptr) return;
    // One row has nowhere to scroll: it stays at the top.
    const float target =
        count > 1 ? 1.0f - static_cast<float>(mCurrentID) / static_cast<float>(count - 1) : 1.0f;
    engine::KillTweens(engine::TweenTarget(*scroll));
    engine::TweenVerticalNormalizedPosition(*scroll, target, kScrollSeconds).SetEase(engine::Ease::Linear);
}

// Subtracts each weight from r until one exceeds the rest. With weights {50000, -1, 50000} and r =
// 99999, r becomes 49999, then 50000 at the owned row, then 0 after the last, so no row takes it
// and the fallback picks index 2. If all weights are negative the last index is returned, and for
// an empty list 0.
std::int32_t RandomFreeAdsPopup::RandomReward(const std::vector<std::int32_t>& chances, std::int32_t r) {
    for (std::size_t i = 0; i < chances.size(); ++i) {
        if (r < chances[i]) return static_cast<std::int32_t>(i);
        r -= chances[i];
    }
    // What no row took goes to the last row that can still be drawn.
    for (std::size_t i = chances.size(); i > 0; --i) {
        if (chances[i - 1] >= 0) return static_cast<std::int32_t>(i - 1);
    }
    return chances.empty() ? 0 : static_cast<std::int32_t>(chances.size() - 1);
}

std::int32_t RandomFreeAdsPopup::RandomReward() {
    std::vector<std::int32_t> chances;
    chances.reserve(mListRandomItems.size());
    // An unset row is pushed as -1 instead of being left out, so that the index drawn still
    // matches mListRandomItems.
    for (const auto& item : mListRandomItems) chances.push_back(item ? item->Chance() : -1);
    const std::int32_t r = engine::Runtime::Current().random().Range(0, RandomItems::kChanceScale);
    return RandomReward(chances, r);
}

// Only the first callback grants anything; the other two just show the panel again or hide it.
void RandomFreeAdsPopup::Claim() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    GameAds::ShowRewardAds(
        this, "", [this] { OnReward(); }, [this] { FadePanel(Holder.get(), true); },
        [this] { FadePanel(Holder.get(), false); });
}

void RandomFreeAdsPopup::OnReward() {
    // Checked first because the draw answers 0 for an empty list, which would index past its end.
    if (mListRandomItems.empty()) {
        engine::Log::Warning("RandomFreeAdsPopup: the random reward table has no row to draw");
        FadePanel(Holder.get(), true);
        return;
    }
    mClaimed = true;
    // Drawn, granted and saved before the box plays: a kill during it keeps the reward.
    mCurrentID = RandomReward();
    // Kept in a member because the reward popup opens only after the fade and the box, when the
    // row itself no longer tells what this claim granted.
    mDrawn = mListRandomItems[static_cast<std::size_t>(mCurrentID)]->OnClaim();
    brume::SaveGameManager::I()->Save(true, false, false);
    FadePanel(Holder.get(), false, [this] {
        brume::CanvasManager::Push(
            GlobalInfo::UIRewardBoxPopup,
            {std::function<void()>([this] { ShowDrawn(); }), std::string(kBoxSkin), false});
    });
    GameTracking::TrackRandomRewardAds();
}

void RandomFreeAdsPopup::ShowDrawn() {
    brume::CanvasManager::Push(
        GlobalInfo::UIRewardPopup,
        {mDrawn.reward, std::function<void()>([this] { AfterRewardPopup(); }), mDrawn.nameSkin});
}

// Staying open calls UpdateUI, which takes a skin just won out of the next draw and highlights the
// drawn row.
void RandomFreeAdsPopup::AfterRewardPopup() {
    if (AnyAvailableFighterLocked()) {
        FadePanel(Holder.get(), true);
        UpdateUI();
        return;
    }
    Close();
}

// An empty list answers true, so without configured fighters the popup stays open after a reward.
bool RandomFreeAdsPopup::AnyAvailableFighterLocked() {
    const std::vector<std::int32_t>& available = ConfigDataManager::availableFighters;
    if (available.empty()) return true;
    GameData* data = GameData::I();
    for (std::int32_t id : available) {
        if (!data->IsUnlockedFighter(id)) return true;
    }
    return false;
}

void RandomFreeAdsPopup::Back() {
    PlayMenuSound(MenuSoundIndex::BACK);
    FadePanel(Holder.get(), false, [this] { Close(); });
}

// Reached from Back and after the last reward. The continuation runs before the pop, from a local
// copy that a change to mAction cannot affect; an empty one is skipped, since calling it would
// throw.
void RandomFreeAdsPopup::Close() {
    std::function<void()> continuation = mAction;
    if (continuation) continuation();
    Pop();
}

}  // namespace game
