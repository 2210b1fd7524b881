/*
 * Plays out one showing of the offer. Awake prepares the tiles and collects the ad-priced
 * fighters; Init then raises the visit counter, picks the locked fighters into mListConfig and
 * sets texts and buttons from that counter. A rewarded advertisement comes in through OnRewarded,
 * which either counts it or goes on to Unlock, and Unlock grants what UpdateUI left in
 * mListConfig. The counter must go up before UpdateUI runs, since the number of fighters and of
 * advertisements both follow from it.
 */
#include "game/ui/roster/UnlockAdsFighterPopup.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "engine/res/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/data/RewardPopupChain.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"

namespace game {
namespace {

constexpr std::size_t kTiles = 2;

std::int32_t Visits() { return GlobalInfo::mCounterVisitUnlockFighterPopup(); }

}  // namespace

void UnlockAdsFighterPopup::Awake() {
    ShowAreaEventNoel(AreaEventNoel.get());
    if (const auto& table = ConfigDataManager::configFighter) {
        // Pointers into the table's records are kept, so those records must not move or go while
        // the popup uses them.
        for (const ConfigFighterRecord& row : table->records) {
            if (row.price_type == CurrencyType::ADS) mListConfigFighterAds.push_back(&row);
        }
    }
    if (engine::SceneObject* tile = FighterPrefab.get()) {
        for (std::size_t i = 0; i < kTiles; ++i)
            mListFighterItems.emplace_back(engine::Instantiate(tile, tile->parent()));
        tile->SetActive(false);
    }
    if (engine::Button* b = ShowAdsButton.get()) b->onClick.AddListener(this, [this] { ShowAds(); });
    if (engine::Button* b = NoThanksButton.get()) b->onClick.AddListener(this, [this] { NoThanks(); });
}

void UnlockAdsFighterPopup::Init(const brume::InitParams& initParams) {
    mChoice = Choice::Open;
    GlobalInfo::SetmCounterVisitUnlockFighterPopup(Visits() + 1);
    Fade(true);
    mAction = ReadActionParam(initParams, 0, UIIdentifier);
    UpdateUI();
    // UpdateUI may have closed the popup because nothing was left to offer; the wait must not
    // start then.
    if (!gameObject().activeSelf()) return;
    // A wait left from an earlier opening could bring the button up too early in this one.
    mNoThanksRoutine.Stop();
    mNoThanksRoutine = StartCoroutine(CheckShowNoThanksButton());
}

void UnlockAdsFighterPopup::UpdateUI() {
    mListConfig.clear();
    const std::size_t limit = Visits() > 3 ? 2 : 1;
    GameData* profile = GameData::I();
    for (const ConfigFighterRecord* row : mListConfigFighterAds) {
        if (mListConfig.size() >= limit) break;
        if (!profile->IsUnlockedFighter(row->id)) mListConfig.push_back(row);
    }
    if (mListConfig.empty()) {
        mChoice = Choice::Taken;
        if (profile->IsEnableRewardDmg()) {
            CloseAndContinue();
            return;
        }
        // The continuation moves on to the damage offer and mAction is left empty, so it cannot be
        // run from here as well.
        brume::CanvasManager::Push(GlobalInfo::UIRewardDamgePopup, {std::any(std::exchange(mAction, {}))});
        Pop();
        return;
    }
    for (std::size_t i = 0; i < mListFighterItems.size(); ++i) {
        engine::SceneObject* tile = mListFighterItems[i].get();
        if (tile == nullptr) continue;
        const bool shown = i < mListConfig.size();
        tile->SetActive(shown);
        if (!shown) continue;
        if (engine::SceneObject* name = tile->FindChild(kTileNameText)) {
            if (auto* label = name->GetComponent<engine::Label>()) label->SetText(mListConfig[i]->name);
        }
    }
    // With two fighters the button is there at once; with one it stays hidden until
    // CheckShowNoThanksButton has waited.
    ShowButton(NoThanksButton, mListConfig.size() > 1);
    UpdatePriceAds();
}

bool UnlockAdsFighterPopup::ThreeAdsShowing() const { return Visits() < 2; }

void UnlockAdsFighterPopup::UpdatePriceAds() {
    const bool three = ThreeAdsShowing();
    if (engine::SceneObject* area = AreaAmount.get()) area->SetActive(three);
    if (engine::Label* free = FreeText.get()) free->gameObject().SetActive(!three);
    GameData* profile = GameData::I();
    // A count left at 2 of 3 by a first showing is dropped when the second showing opens.
    if (!three) profile->SetCounterAmountUnlock(0);
    if (engine::Label* text = AmountAdsText.get()) {
        text->SetText(three ? std::to_string(profile->CounterAmountUnlock()) + "/" +
                                  std::to_string(kAdsNeeded) + " Ads"
                            : std::string("Free"));
    }
}

engine::Routine UnlockAdsFighterPopup::CheckShowNoThanksButton() {
    co_await engine::WaitForSeconds(GlobalInfo::DurationToShowNoThanks);
    ShowButton(NoThanksButton, true);
}

// On a first showing each advertisement adds one: 0 to 1 and 1 to 2 leave the offer open, 2 to 3
// clears the count and unlocks. On later showings one is enough.
void UnlockAdsFighterPopup::OnRewarded() {
    if (Visits() <= 1) {
        GameData* profile = GameData::I();
        profile->SetCounterAmountUnlock(std::clamp(profile->CounterAmountUnlock() + 1, 0, kAdsNeeded));
        UpdatePriceAds();
        if (profile->CounterAmountUnlock() < kAdsNeeded) {
            mChoice = Choice::Open;
            return;
        }
        profile->SetCounterAmountUnlock(0);
    }
    Unlock();
}

// Every offered fighter is granted before the first popup shows, so closing the game between the
// popups loses none of them.
void UnlockAdsFighterPopup::Unlock() {
    mChoice = Choice::Taken;
    // The next Init makes this 1, which brings back the three-advertisement offer with a single
    // fighter.
    GlobalInfo::SetmCounterVisitUnlockFighterPopup(0);
    std::vector<RewardPopupChain::Entry> shown;
    GameData* profile = GameData::I();
    for (const ConfigFighterRecord* row : mListConfig) {
        profile->ClaimReward(RewardType::CHARACTER, row->id, "ADS", UIIdentifier, false);
        shown.push_back({RewardData(RewardType::CHARACTER, row->id), ""});
    }
    // The lambda owns the list because Unlock may have returned before the fade ends; mutable lets
    // it move the list on instead of copying it.
    Fade(false, [this, shown = std::move(shown)]() mutable {
        RewardPopupChain::Show(std::move(shown), [this] { CloseAndContinue(); });
    });
}

}  // namespace game
