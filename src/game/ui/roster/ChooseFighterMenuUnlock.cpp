/*
 * Draws the controls for the fighter on display and carries out its unlocking and upgrading.
 * UpdateStatusAllButtons reads currentFighter and the profile, decides which controls show, and
 * has DrawUnlockRow fill the two price rows of a locked fighter. BuyFighter branches on the price
 * type to a fight, the battle pass, a rewarded ad or a gold purchase. Ad rewards and upgrades
 * finish in callbacks, which change or reread the profile first and then redraw tile, stats and
 * buttons. The selection lives in both mSelectedId and the profile, so an unlock has to update
 * both.
 */
#include <algorithm>
#include <any>
#include <optional>
#include <string>

#include "engine/io/Log.h"
#include "engine/media/Haptics.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/services/GameRemoteConfig.h"
#include "game/ui/roster/ChooseFighterMenu.h"
#include "game/ui/roster/ChooseFighterMenuParts.h"
#include "game/ui/roster/FighterGoldUnlock.h"

namespace game {

using menu_parts::PlayClick;
using menu_parts::ShowParent;

namespace {

// Levels the menu upgrades from; a fighter reaches at most level 7 through it.
constexpr std::int32_t kFirstUpgradeLevel = 1;
constexpr std::int32_t kLastUpgradeLevel = 6;
constexpr std::int32_t kMaxLevel = 8;
// The rows' button and label lists are indexed by price type up to this slot.
constexpr int kLastPriceSlot = 7;

void SetShown(engine::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Switches the button's own object, whereas ShowParent switches the object that holds it. Mixing
// the two on one button can leave it hidden by the other level.
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* found = button.get()) found->gameObject().SetActive(shown);
}

// The gold an upgrade from `level` costs; none when the fighter's upgrade row has no entry for it.
std::optional<std::int32_t> UpgradeCost(std::int32_t id, std::int32_t level) {
    const auto& table = ConfigDataManager::configValueUpgradeLevel;
    const ConfigValueUpgradeLevelRecord* row = table ? table->GetRecord(id) : nullptr;
    // Rewards is indexed by the level the fighter has now, not the one it will reach: going from
    // level 3 to 4 costs Rewards[3]. The negative test must precede the cast, which would turn -1
    // into a huge index.
    if (row == nullptr || level < 0 || static_cast<size_t>(level) >= row->Rewards.size()) return std::nullopt;
    return row->Rewards[static_cast<size_t>(level)].CurrentAmount();
}

// The story level at which a story-priced fighter is won.
std::optional<std::int32_t> StoryLevelOf(std::int32_t id) {
    const auto& table = ConfigDataManager::configRewardFighter;
    if (!table) return std::nullopt;
    // The first row with this id wins if there are several. The id here is the fighter's, so it is
    // searched for by hand and a missing row gives no value.
    for (const ConfigRewardFigwhterRecord& row : table->records) {
        if (row.id == id) return row.LevelStory;
    }
    return std::nullopt;
}

std::string PriceLabel(const ConfigFighterRecord& config, CurrencyType type, std::int32_t amount) {
    switch (type) {
        case CurrencyType::STORY: {
            // In this mode the story level is left off the label, and the reward table is not
            // consulted.
            if (GameRemoteConfig::I()->ShowIAP_Ads) return "Unlock";
            const std::optional<std::int32_t> level = StoryLevelOf(config.id);
            if (level) return "Unlock at " + std::to_string(*level);
            // Labels are rebuilt on each redraw, so the missing row is reported through Once and
            // the player still gets a plain label.
            engine::Log::Once(engine::LogLevel::Error, "ChooseFighterMenu: story-priced fighter " +
                                                           std::to_string(config.id) +
                                                           " has no row in ConfigRewardFighter");
            return "Unlock";
        }
        case CurrencyType::CASINO:
            return "Lucky Spin";
        case CurrencyType::ADS: {
            // Counted against the pair the profile unlocks with, so the label and the unlock agree.
            const std::int32_t price = GameData::AdsUnlockPrice(config).value_or(amount);
            // For a price of one ad DrawUnlockRow hides this label and shows the free text, so the
            // bare number is not what the player reads. A price of 5 with 2 ads watched gives
            // "Watch 2/5".
            if (price == 1) return std::to_string(price);
            return "Watch " + std::to_string(GameData::I()->GetAdsUnlockProgress(config.id)) + "/" +
                   std::to_string(price);
        }
        default:
            return std::to_string(amount);
    }
}

}  // namespace

// --- Controls -------------------------------------------------------------------------------------------

void ChooseFighterMenu::UpdateStatusAllButtons() {
    // With no fighter on display the controls stay as they were.
    if (currentFighter == nullptr) return;
    const ConfigFighterRecord& config = currentFighter->GetConfig();
    const bool unlocked = GameData::I()->IsUnlockedFighter(config.id);
    // A RANDOM_ADS fighter is unlocked through a single button of its own, so both price rows are
    // hidden, and the skin entry appears only once it is owned. For the other price types the skin
    // entry shows even while the fighter is locked.
    if (config.price_type == CurrencyType::RANDOM_ADS) {
        SetShown(AdsRandomRewardFighterButton, !unlocked);
        SetShown(HolderBuyButton_01.get(), false);
        SetShown(HolderBuyButton_02.get(), false);
        ShowParent(SkinButton, unlocked);
    } else {
        SetShown(AdsRandomRewardFighterButton, false);
        SetShown(HolderBuyButton_01.get(), !unlocked);
        SetShown(HolderBuyButton_02.get(), !unlocked);
        ShowParent(SkinButton, true);
    }
    // Tournament() reads this button's active state as its test for an owned fighter. Hiding it
    // for another reason would also block the tournament with the "must unlock" message.
    SetShown(FightButton, unlocked);
    UpdateStatusUpgradeButton();
    // The rows are hidden for an owned fighter, so their contents are refreshed only while it is
    // locked.
    if (!unlocked) {
        UpdateStateFighterButton01(config);
        UpdateStateFighterButton02(config);
    }
}

void ChooseFighterMenu::UpdateStateFighterButton01(const ConfigFighterRecord& config) {
    DrawUnlockRow(config, false);
}

void ChooseFighterMenu::UpdateStateFighterButton02(const ConfigFighterRecord& config) {
    DrawUnlockRow(config, true);
}

// Fills one price row from either the first or the second price pair of the config. The numeric
// value of the price type is the index of both its button and its label, so the order of those
// lists must match the enum.
void ChooseFighterMenu::DrawUnlockRow(const ConfigFighterRecord& config, bool isType02) {
    const CurrencyType type = isType02 ? config.price_type_02 : config.price_type;
    const std::int32_t amount = isType02 ? config.unlock_price_02 : config.unlock_price;
    if (type == CurrencyType::RANDOM_ADS) return;
    const auto& buttons = isType02 ? BuyButton02 : BuyButton01;
    const auto& labels = isType02 ? PriceText02 : PriceText01;
    // Keeps a type outside the list range from indexing past it: 9 would become slot 7. Clamping
    // can also land Invalid on a real slot, which is why the loop below tests for Invalid
    // separately and then shows no button.
    const size_t slot = static_cast<size_t>(std::clamp(static_cast<int>(type), 0, kLastPriceSlot));
    for (size_t i = 0; i < buttons.size(); ++i)
        SetShown(buttons[i], i == slot && type != CurrencyType::Invalid);

    // The label list may be shorter than the button list, so the slot is checked against its own
    // size.
    engine::Label* label = slot < labels.size() ? labels[slot].get() : nullptr;
    if (type == CurrencyType::ADS) {
        // A price of exactly one ad counts as free: the free text replaces the price label. With a
        // price of 3, the label shows and the free text is hidden. Both are set every time, as the
        // previous fighter may have left them the other way round.
        const bool free = GameData::AdsUnlockPrice(config).value_or(amount) == 1;
        if (engine::Label* freeText = (isType02 ? FreeText02 : FreeText01).get())
            freeText->gameObject().SetActive(free);
        if (label != nullptr) label->gameObject().SetActive(!free);
    }
    if (label != nullptr) label->SetText(PriceLabel(config, type, amount));
}

// --- Unlocking ------------------------------------------------------------------------------------------

void ChooseFighterMenu::BuyFighter(const ConfigFighterRecord& config, bool isType02) {
    PlayClick();
    const CurrencyType type = isType02 ? config.price_type_02 : config.price_type;
    const std::int32_t amount = isType02 ? config.unlock_price_02 : config.unlock_price;
    switch (type) {
        case CurrencyType::STORY: {
            const GameRemoteConfig& remote = *GameRemoteConfig::I();
            // The battle pass opens only when both remote flags are on. Otherwise a story fighter
            // is won by playing, so the press starts a fight.
            if (!(remote.ShowIAP_Ads && remote.ShowBattlePass)) {
                Fight();
                return;
            }
            // The id is copied because the fade's callback may run after the config reference has
            // stopped being valid.
            const std::int32_t id = config.id;
            GlobalInfo::I()->AnimFadePopup(HolderChoosed.get(), true, [this, id] {
                brume::CanvasManager::Push(GlobalInfo::UIBattlePassMenu,
                                           {std::string(GlobalInfo::UIChooseFighterMenu), id});
                Pop();
            });
            return;
        }
        case CurrencyType::ADS:
            ShowAds();
            return;
        case CurrencyType::GOLD: {
            // The unlock re-sorts the roster, which points the shown tile back at the old selection.
            FighterItems* bought = currentFighter;
            if (BuyFighterWithGold(config.id, amount, UIIdentifier)) SelectFighter(bought);
            return;
        }
        default:
            return;
    }
}

void ChooseFighterMenu::ShowAds() {
    PlayClick();
    if (currentFighter == nullptr) return;
    // The id is kept, not the tile: the selection and the roster can change before the ad ends,
    // and OnAdsUnlockWatched looks the tile up afresh.
    const std::int32_t id = currentFighter->GetConfig().id;
    GameAds::ShowRewardAds(this, "", [this, id] { OnAdsUnlockWatched(id); }, {}, {});
}

// Records one watched ad for the fighter. The tile and the buttons are redrawn even when more ads
// are needed, so that "Watch 2/5" turns into "Watch 3/5"; the rest runs only on the ad that
// completes the unlock.
void ChooseFighterMenu::OnAdsUnlockWatched(std::int32_t id) {
    const bool unlocked = GameData::I()->AddAdsUnlockProgress(id, UIIdentifier, {});
    FighterItems* tile = TileOf(id);
    if (tile != nullptr) tile->UpdateUI();
    UpdateStatusAllButtons();
    if (!unlocked || tile == nullptr) return;
    if (StatFighterItems* area = AreaP1.get())
        area->UpdateUI(lastFighter ? &lastFighter->GetConfig() : nullptr, tile->GetConfig(), false, true);
    UpdateStatusUpgradeButton();
    // The new fighter becomes the saved selection before the roster is sorted, so the sort works
    // with the new id and not the old one.
    mSelectedId[0] = id;
    SaveFightP1();
    SortUI();
}

void ChooseFighterMenu::ShowAdsRandomFighter() {
    PlayClick();
    GameAds::ShowRewardAds(
        this, "",
        [this] {
            GameData& profile = *GameData::I();
            FighterItems* found = nullptr;
            // The walk stops at the first tile that is priced in ads and still locked, so list
            // order decides which fighter is given. The tile is only remembered here and unlocked
            // after the loop.
            for (FighterItems* tile : mListFighterItems) {
                const ConfigFighterRecord& config = tile->GetConfig();
                if (config.price_type == CurrencyType::ADS && !profile.IsUnlockedFighter(config.id)) {
                    found = tile;
                    break;
                }
            }
            // The unlock refreshes the roster, which may change the list walked above.
            if (found == nullptr) return;
            // Unlocking comes before selecting, so the selection draws the fighter as owned.
            UnlockFighter(found);
            SelectFighter(found);
            lastFighter = found;
        },
        {}, {});
}

void ChooseFighterMenu::UnlockFighter(FighterItems* item) {
    if (item == nullptr) return;
    // Taken before the unlock, which refreshes the roster. Unlike SaveFightP1, this method stores
    // the whole selection list in the profile and leaves GameManager's fighter id alone.
    const std::int32_t id = item->GetConfig().id;
    GameData::I()->UnlockFighter(id, FighterUnlockReason::ADS, UIIdentifier);
    mSelectedId[0] = id;
    GameData::I()->SetLastSelectFighter({mSelectedId.begin(), mSelectedId.end()});
}

// --- Upgrading ------------------------------------------------------------------------------------------

void ChooseFighterMenu::Upgrade() {
    PlayClick();
    if (currentFighter == nullptr) return;
    const std::int32_t id = currentFighter->GetConfig().id;
    GameData& profile = *GameData::I();
    // Brings a saved level outside the range back into it: -1 counts as 0, and 12 counts as 8 and
    // gets the maximum-level message.
    const std::int32_t level = std::clamp(profile.GetLevelFighter(id), 0, kMaxLevel);
    if (level == kMaxLevel) {
        brume::CanvasManager::Push(
            GlobalInfo::UIMessagePopup,
            {std::string("Max Level"), std::string("Your character is Max Level!"), std::any()});
        return;
    }
    // A level the upgrade row prices not at all is not for sale (its button is hidden too).
    if (const std::optional<std::int32_t> cost = UpgradeCost(id, level))
        profile.UpgradeLevelFighter(id, *cost, [this] { OnUpgraded(); });
    // Runs after each press that gets this far, whether or not an upgrade took place. What depends
    // on the upgrade itself is in OnUpgraded.
    UpdateStateFighterItems();
}

// Runs as the profile's callback, so currentFighter is tested again here. The stats panel gets
// lastFighter as the earlier side, or null when there is none.
void ChooseFighterMenu::OnUpgraded() {
    if (currentFighter != nullptr) {
        if (StatFighterItems* area = AreaP1.get()) {
            area->UpdateUI(lastFighter ? &lastFighter->GetConfig() : nullptr, currentFighter->GetConfig(),
                           false, true);
        }
    }
    // Rereads the level from the profile, so after going from 3 to 4 the button shows the price of
    // level 4, or disappears if there is none.
    UpdateStatusUpgradeButton();
    if (ChangeFighterItem* model = FighterAnimP1.get()) model->PlayEffectUpgrade();
    CheckDailyTask();
    if (GameData::I()->GetVibrationStatus()) engine::Haptics::LightImpact();
}

void ChooseFighterMenu::UpdateStatusUpgradeButton() {
    if (currentFighter == nullptr) return;
    const std::int32_t id = currentFighter->GetConfig().id;
    const std::int32_t level = GameData::I()->GetLevelFighter(id);
    // Two conditions must hold: the level lies within 1 to 6, and the fighter's row has a price
    // for it. Level 7 hides the button even if the row has an entry there.
    const std::optional<std::int32_t> cost =
        level >= kFirstUpgradeLevel && level <= kLastUpgradeLevel ? UpgradeCost(id, level) : std::nullopt;
    SetShown(UpgradeButton, cost.has_value());
    SetShown(HolderItem_UpgradeLevel.get(), cost.has_value());
    if (!cost) return;
    if (engine::Label* text = AmountUpgradeText.get()) text->SetText(std::to_string(*cost));
}

void ChooseFighterMenu::UpdateStateFighterItems() {
    for (FighterItems* tile : mListFighterItems) tile->UpdateStat();
}

}  // namespace game
