/*
 * Runs fighter fusion around two linked selections: one grid tile and one active slot. Choosing a
 * tile copies its row into the active slot and then selects that slot again, which refreshes the
 * buttons and the preview, so both kinds of tap end in SelectFighterFuse. Purchases and fusion
 * read their fighters back from the slots. The grid list holds the priority order, while the
 * sibling order on screen also puts locked fighters last. Each way out goes through LeaveFor,
 * whose closing flag stays set until the next Init.
 */
#include "game/ui/roster/FusionMenu.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "engine/res/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/roster/ChooseFighterMenu.h"
#include "game/ui/roster/FighterGoldUnlock.h"
#include "game/ui/roster/TileSelection.h"

namespace game {
namespace {

using tile_selection::ScaleTile;

// Upper limit when a price type is turned into an index of BuyButton and PriceText.
constexpr int kLastPriceKind = 7;

void PlaySound(MenuSoundIndex sound) { AudioManager::I()->PlaySound(sound); }

void Bind(const engine::Ref<engine::Button>& button, const void* owner, std::function<void()> handler) {
    if (engine::Button* found = button.get()) found->onClick.AddListener(owner, std::move(handler));
}

void Show(engine::Component* part, bool shown) {
    if (part != nullptr) part->gameObject().SetActive(shown);
}

bool OnTheGrid(const ConfigFighterRecord& row) {
    return row.price_type != CurrencyType::RANDOM_ADS && row.price_type != CurrencyType::Invalid;
}

// The story level at which the fighter is won; nothing without a reward-fighter row.
std::optional<std::int32_t> StoryLevelOf(std::int32_t id) {
    const auto& table = ConfigDataManager::configRewardFighter;
    if (!table) return std::nullopt;
    for (const ConfigRewardFigwhterRecord& row : table->records) {
        if (row.id == id) return row.LevelStory;
    }
    return std::nullopt;
}

}  // namespace

// --- Creation -------------------------------------------------------------------------------------

void FusionMenu::Awake() {
    GlobalInfo::CheckBacgroundOnEvent(BG.get(), GameRemoteConfig::I()->IsEventNoel);
    ShowAreaEventNoel(AreaEventNoel.get());
    // The preview models are taken from ChooseFighterMenu's static members once, here, and the
    // same two are used on each later opening.
    changeFighterItems = {ChooseFighterMenu::FighterAnimP1, ChooseFighterMenu::FighterAnimP2};
    if (FighterFusionItem* prefab = FighterFusionItemPrefab.get()) {
        const auto& table = ConfigDataManager::configFighter;
        // A missing table gives an empty list, which leaves the grid without tiles and the slots
        // without rows.
        for (const ConfigFighterRecord& row : table ? table->records : std::vector<ConfigFighterRecord>{}) {
            if (!OnTheGrid(row)) continue;
            FighterFusionItem* tile = engine::Instantiate(prefab, prefab->gameObject().parent());
            tile->SetData(row);
            Bind(tile->FighterButton, this, [this, tile] { OnGridTile(tile); });
            mListFighterFusionItems.push_back(tile);
        }
        // Hidden only after the cloning, so the tiles are made from an active template. It stays
        // in the container and keeps taking up a sibling index.
        prefab->gameObject().SetActive(false);
    }
    // Gives the first selection a previous tile to reset, even though no tile has been selected
    // yet.
    if (!mListFighterFusionItems.empty()) mLastFighter = mListFighterFusionItems.front();
    for (size_t i = 0; i < FighterFuse.size(); ++i) {
        FighterItems* slot = FighterFuse[i].get();
        if (slot == nullptr) continue;
        // The slots start with the first grid fighters; a grid shorter than the slots leaves the
        // rest empty.
        if (i < mListFighterFusionItems.size()) slot->SetData(this, mListFighterFusionItems[i]->GetConfig());
        // The index is captured by value, so each slot's handler keeps its own number after the
        // loop.
        Bind(slot->FighterButton, this, [this, i] { OnSlot(static_cast<int>(i)); });
        slot->UpdateUI();
    }
    mCurrentFighterFuse = SlotAt(0);
    // The first opening activates slot 0, so slot 1 is named as the previous one and gets the
    // deselected look.
    mLastFighterFuse = SlotAt(1);
    for (const engine::Ref<engine::Button>& buy : BuyButton) Bind(buy, this, [this] { OnBuyButton(); });
    Bind(BackButton, this, [this] { Back(); });
    Bind(FuseButton, this, [this] { Fuse(); });
}

void FusionMenu::OnEnable() {
    BaseUIMenu::OnEnable();
    // Sort events are followed only while the screen is enabled; OnDisable removes the handler by
    // the same owner key.
    GameData::EventSortUIFighters.Add(this, [this] { SortUI(); });
}

void FusionMenu::OnDisable() {
    BaseUIMenu::OnDisable();
    GameData::EventSortUIFighters.Remove(this);
}

// --- Opening --------------------------------------------------------------------------------------

void FusionMenu::Init(const brume::InitParams& initParams) {
    BaseUIMenu::Init(initParams);
    // The screen object is reused, and LeaveFor left this flag set. Without the reset, Back and
    // the slots would ignore taps on the second visit.
    mIsClosing = false;
    GlobalInfo::I()->AnimFadePopup(Holder.get(), false, {});
    UpdateSelectFighterFuseInit();
    UpdateUI();
    // Runs on the first opening only, because the selection writes its fighter into the active
    // slot and would overwrite the slots kept from an earlier visit.
    if (!mFirstSelectionDone) {
        mFirstSelectionDone = true;
        StartCoroutine(SelectOnFirstFrame());
    }
}

engine::Routine FusionMenu::SelectOnFirstFrame() {
    co_await engine::NextFrame{};
    UpdateSelectFighterInit();
}

void FusionMenu::UpdateSelectFighterInit() {
    if (mListFighterFusionItems.empty()) return;
    const auto& last = GameData::I()->LastSelectFighter();
    // With no saved choice the search runs with id -1. The fallback compares sibling indexes
    // because the front of the list can be a locked fighter that SortUI has moved to the end of
    // the screen.
    const std::int32_t id = last.empty() ? -1 : last.front();
    const auto found =
        std::find_if(mListFighterFusionItems.begin(), mListFighterFusionItems.end(),
                     [id](const FighterFusionItem* tile) { return tile->GetConfig().id == id; });
    // A last fighter missing from the grid selects the first tile on screen.
    FighterFusionItem* tile =
        found != mListFighterFusionItems.end()
            ? *found
            : *std::min_element(mListFighterFusionItems.begin(), mListFighterFusionItems.end(),
                                [](const FighterFusionItem* a, const FighterFusionItem* b) {
                                    return a->transform().GetSiblingIndex() <
                                           b->transform().GetSiblingIndex();
                                });
    OnChangeFighter(tile);
}

void FusionMenu::UpdateSelectFighterFuseInit() { SelectSlotWithItsLook(SlotAt(mCurrentIndex)); }

// Selects a slot with the skin and mask the profile stores for its fighter, so the preview matches
// the equipped look.
void FusionMenu::SelectSlotWithItsLook(FighterItems* slot) {
    if (slot == nullptr) return;
    const std::int32_t id = slot->GetConfig().id;
    GameData& profile = *GameData::I();
    OnChangeFighterFuse(slot, profile.GetCharacterSkin(id), profile.GetCharacterSkinMask(id));
}

void FusionMenu::UpdateUI() {
    for (FighterFusionItem* tile : mListFighterFusionItems) tile->UpdateUI();
    for (const engine::Ref<FighterItems>& slot : FighterFuse) {
        if (FighterItems* found = slot.get()) found->UpdateUI();
    }
    SortUI();
}

void FusionMenu::SortUI() {
    // A stable sort keeps fighters of equal priority in their present order, so repeated refreshes
    // don't shuffle them.
    std::stable_sort(mListFighterFusionItems.begin(), mListFighterFusionItems.end(),
                     [](const FighterFusionItem* a, const FighterFusionItem* b) {
                         return a->GetConfig().SortPriority < b->GetConfig().SortPriority;
                     });
    for (size_t i = 0; i < mListFighterFusionItems.size(); ++i) {
        mListFighterFusionItems[i]->transform().SetSiblingIndex(static_cast<int>(i));
    }
    GameData& profile = *GameData::I();
    for (FighterFusionItem* tile : mListFighterFusionItems) {
        // Moving locked tiles in list order keeps their priority order among themselves: A locked,
        // B owned, C locked, D owned becomes B, D, A, C on screen. The list itself is not changed.
        if (!profile.IsUnlockedFighter(tile->GetConfig().id)) tile->transform().SetAsLastSibling();
    }
    UpdateAreaChoosedFighter();
}

void FusionMenu::UpdateAreaChoosedFighter() {
    FighterFusionItem* selected = mCurrentFighter.get();
    engine::ScrollRect* scroll = FighterScrollView.get();
    if (selected == nullptr || scroll == nullptr || mListFighterFusionItems.empty()) return;
    // Stops a scroll still under way, so two tweens don't pull the view to different places.
    engine::KillTweens(*scroll);
    const float place = static_cast<float>(selected->transform().GetSiblingIndex()) /
                        static_cast<float>(mListFighterFusionItems.size());
    // The template shares the container, so a tile's place can pass the tile count: the target
    // stays inside the scroll range.
    const float target = std::clamp(1.0f - place, 0.0f, 1.0f);
    const brume::TweenPreset& preset = GlobalInfo::I()->valueVerticalPos;
    preset.Apply(engine::TweenVerticalNormalizedPosition(*scroll, target, preset.Duration));
}

// --- Choosing -------------------------------------------------------------------------------------

void FusionMenu::OnGridTile(FighterFusionItem* tile) {
    if (tile == nullptr || tile->IsSelected) return;
    PlaySound(MenuSoundIndex::CHOOSE);
    OnChangeFighter(tile);
    // Selecting refreshes which of the fuse button and the buy row is shown; the price button and
    // its text need this separate call.
    UpdateStateFighterButton(tile->GetConfig());
}

void FusionMenu::OnChangeFighter(FighterFusionItem* item) {
    SelectFighter(item);
    // Set after SelectFighter, which reads the old value to find the tile to reset. Set earlier,
    // the old tile would stay enlarged and glowing.
    mLastFighter = item;
}

void FusionMenu::SelectFighter(FighterFusionItem* item) {
    if (item == nullptr) return;
    // The previous tile is reset before the new one is marked, so choosing the same tile twice
    // still ends with it selected.
    if (FighterFusionItem* previous = mLastFighter.get()) {
        ScaleTile(previous->transform(), 1.0f);
        previous->IsSelected = false;
        previous->UpdateAnimGlowSelected(false);
    }
    mCurrentFighter = item;
    ScaleTile(item->transform(), tile_selection::kSelectedScale);
    item->IsSelected = true;
    item->UpdateAnimGlowSelected(true);
    FighterItems* slot = SlotAt(mCurrentIndex);
    if (slot == nullptr) return;
    // SetData also hides the slot's glow, so the slot is selected again afterwards to fade the
    // glow in and update the preview.
    slot->SetData(this, item->GetConfig());
    slot->UpdateUI();
    SelectSlotWithItsLook(slot);
}

void FusionMenu::OnSlot(int index) {
    PlaySound(MenuSoundIndex::CHOOSE);
    FighterItems* slot = SlotAt(index);
    if (slot == nullptr || mIsClosing) return;
    if (!slot->IsSelected()) {
        // The index has to change before the slot is selected, because UpdateStatusAllButtons uses
        // it to find the active fighter.
        mCurrentIndex = index;
        SelectSlotWithItsLook(slot);
        UpdateStateFighterButton(slot->GetConfig());
        return;
    }
    // Reached by tapping the slot that is already active; a locked fighter has no way from here to
    // the skin screen.
    if (!GameData::I()->IsUnlockedFighter(slot->GetConfig().id)) return;
    LeaveFor(GlobalInfo::UISkinMenu, {slot->GetConfig(), std::string(GlobalInfo::UIFusionMenu)});
}

void FusionMenu::OnChangeFighterFuse(FighterItems* item, int indexSkin, int indexSkinMask) {
    SelectFighterFuse(item, indexSkin, indexSkinMask);
    mLastFighterFuse = item;
}

void FusionMenu::SelectFighterFuse(FighterItems* item, int indexSkin, int indexSkinMask) {
    if (item == nullptr) return;
    // As with the grid, resetting comes first, because the previous slot and the new one are the
    // same object when the active slot gets another fighter.
    if (FighterItems* previous = mLastFighterFuse.get()) {
        ScaleTile(previous->transform(), 1.0f);
        previous->SetIsSelected(false);
        previous->UpdateAnimGlowSelected(false);
    }
    mCurrentFighterFuse = item;
    ScaleTile(item->transform(), tile_selection::kSelectedScale);
    item->SetIsSelected(true);
    item->UpdateAnimGlowSelected(true);
    UpdateStatusAllButtons();
    const ConfigFighterRecord* first = SlotRow(0);
    const ConfigFighterRecord* second = SlotRow(1);
    StatFighterItems* area = AreaP1.get();
    // The preview shows a pair, so it is left as it was unless both slots exist. The two skin
    // indexes belong to the fighter of the slot just selected.
    if (area == nullptr || first == nullptr || second == nullptr) return;
    area->UpdateUI(second, *first, false, false);
    area->UpdateAnimChooseFadingFusion(mIsCurrentIndex, changeFighterItems, RectTranFighterAnim, *first,
                                       *second, indexSkin, indexSkinMask);
}

FighterItems* FusionMenu::SlotAt(int index) const {
    return index >= 0 && static_cast<size_t>(index) < FighterFuse.size()
               ? FighterFuse[static_cast<size_t>(index)].get()
               : nullptr;
}

// The pointer leads into the slot's own row, so what it shows changes with the slot's next
// SetData. Copy the row if it must outlast that.
const ConfigFighterRecord* FusionMenu::SlotRow(int index) const {
    const FighterItems* slot = SlotAt(index);
    return slot ? &slot->GetConfig() : nullptr;
}

// --- Buttons --------------------------------------------------------------------------------------

void FusionMenu::UpdateStatusAllButtons() {
    GameData& profile = *GameData::I();
    const ConfigFighterRecord* first = SlotRow(0);
    const ConfigFighterRecord* second = SlotRow(1);
    if (first == nullptr || second == nullptr) return;
    const bool bothOwned = profile.IsUnlockedFighter(first->id) && profile.IsUnlockedFighter(second->id);
    engine::Button* fuse = FuseButton.get();
    engine::SceneObject* buyRow = HolderBuyButton.get();
    if (!bothOwned) {
        Show(fuse, false);
        const ConfigFighterRecord* active = SlotRow(mCurrentIndex);
        // Only the active slot's fighter is for sale. With slot 0 owned and slot 1 locked, neither
        // fuse nor buy is shown while slot 0 is active; tapping slot 1 brings up the buy row.
        if (buyRow) buyRow->SetActive(active && !profile.IsUnlockedFighter(active->id));
        return;
    }
    if (buyRow) buyRow->SetActive(false);
    // Two owned slots holding the same fighter hide the fuse button, since a pair needs two
    // different ids.
    Show(fuse, first->id != second->id);
}

void FusionMenu::UpdateStateFighterButton(const ConfigFighterRecord& config) {
    if (config.price_type == CurrencyType::RANDOM_ADS) return;
    // The clamp keeps any price type usable as an index. The extra Invalid test below stops its
    // clamped value from showing another type's button.
    const int kind = std::clamp(static_cast<int>(config.price_type), 0, kLastPriceKind);
    for (size_t i = 0; i < BuyButton.size(); ++i) {
        ShowButton(BuyButton[i], static_cast<int>(i) == kind && config.price_type != CurrencyType::Invalid);
    }
    engine::Label* label =
        static_cast<size_t>(kind) < PriceText.size() ? PriceText[static_cast<size_t>(kind)].get() : nullptr;
    // An advertisement price of exactly one view swaps the counter for FreeText; a price of 2 or
    // more shows the counter.
    const bool oneView = config.price_type == CurrencyType::ADS && config.unlock_price == 1;
    Show(FreeText.get(), oneView);
    Show(label, !oneView);
    if (label == nullptr) return;
    switch (config.price_type) {
        case CurrencyType::STORY: {
            const auto level = StoryLevelOf(config.id);
            // The level is named only when the ads-pack mode is off and a reward row exists: level
            // 12 gives the StrUnlockLv text followed by 12.
            label->SetText(GameRemoteConfig::I()->ShowIAP_Ads || !level
                               ? std::string("Unlock")
                               : GlobalInfo::StrUnlockLv + std::to_string(*level));
            break;
        }
        case CurrencyType::CASINO:
            label->SetText(GlobalInfo::StrLuckySpin);
            break;
        case CurrencyType::ADS:
            // Two views seen out of five reads "Watch 2/5".
            label->SetText("Watch " + std::to_string(GameData::I()->GetAdsUnlockProgress(config.id)) + "/" +
                           std::to_string(config.unlock_price));
            break;
        default:
            label->SetText(std::to_string(config.unlock_price));
            break;
    }
}

void FusionMenu::OnBuyButton() {
    PlaySound(MenuSoundIndex::CLICK);
    // The screen's buy buttons use the first price; the second one is reached only by calling
    // BuyFighter with isType02 set.
    if (const ConfigFighterRecord* row = SlotRow(mCurrentIndex)) BuyFighter(*row, false);
}

void FusionMenu::BuyFighter(const ConfigFighterRecord& config, bool isType02) {
    PlaySound(MenuSoundIndex::CLICK);
    const CurrencyType kind = isType02 ? config.price_type_02 : config.price_type;
    const std::int32_t price = isType02 ? config.unlock_price_02 : config.unlock_price;
    switch (kind) {
        case CurrencyType::GOLD: {
            // False means already owned or not enough gold, and the screen then stays as it is.
            if (!BuyFighterWithGold(config.id, price)) return;
            // Ownership affects tints, locks and tile order, so the whole screen is redrawn and
            // sorted again.
            UpdateUI();
            break;
        }
        case CurrencyType::ADS:
            ShowAds();
            break;
        case CurrencyType::STORY: {
            const GameRemoteConfig& remote = *GameRemoteConfig::I();
            // Both remote flags are needed to open the battle pass; with either one off the tap
            // only makes its sound.
            if (!remote.ShowIAP_Ads || !remote.ShowBattlePass) return;
            const FighterFusionItem* selected = mCurrentFighter.get();
            const std::int32_t id = selected ? selected->GetConfig().id : config.id;
            LeaveFor(GlobalInfo::UIBattlePassMenu, {std::string(GlobalInfo::UIFusionMenu), id});
            break;
        }
        default:
            break;
    }
}

void FusionMenu::ShowAds() {
    PlaySound(MenuSoundIndex::CLICK);
    GameAds::ShowRewardAds(this, "",
                           [this] {
                               // The active slot is read when the reward arrives and not when the
                               // advertisement starts, so the view counts for the fighter active
                               // at that moment.
                               const ConfigFighterRecord* active = SlotRow(mCurrentIndex);
                               if (active == nullptr) return;
                               // A copy keeps the same fighter for all the calls below, even if
                               // one of them changes the slot.
                               const ConfigFighterRecord row = *active;
                               const bool granted =
                                   GameData::I()->AddAdsUnlockProgress(row.id, GlobalInfo::UIFusionMenu, {});
                               UpdateStatusAllButtons();
                               UpdateStateFighterButton(row);
                               // A view that only adds progress changes the counter text; tiles
                               // and their order are refreshed only when the call returns true.
                               if (granted) UpdateUI();
                           },
                           {}, {});
}

void FusionMenu::Fuse() {
    PlaySound(MenuSoundIndex::CLICK);
    GameData& profile = *GameData::I();
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> skins;
    // The two lists run in parallel, so skins[i] belongs to ids[i]. A missing slot returns before
    // anything is saved.
    for (int i = 0; i < 2; ++i) {
        const ConfigFighterRecord* row = SlotRow(i);
        if (row == nullptr) return;
        ids.push_back(row->id);
        skins.push_back(profile.GetCharacterSkin(row->id));
    }
    profile.SaveCharacterFusion(ids, skins);
}

// --- Leaving --------------------------------------------------------------------------------------

void FusionMenu::HandleSafeChoice() {
    BaseUIMenu::HandleSafeChoice();
    Back();
}

void FusionMenu::Back() {
    // Tested here as well as in LeaveFor, so a second tap during the fade makes no sound.
    if (mIsClosing) return;
    PlaySound(MenuSoundIndex::BACK);
    LeaveFor(GlobalInfo::UIChooseFighterMenu, {false});
}

void FusionMenu::LeaveFor(std::string path, brume::InitParams params) {
    if (mIsClosing) return;
    // Set before the fade starts, so another tap while it runs can't push a second screen.
    mIsClosing = true;
    // Path and parameters are moved into the callback because the arguments are gone by the time
    // the fade ends. The next screen is pushed first, and then this one is popped.
    GlobalInfo::I()->AnimFadePopup(Holder.get(), true,
                                   [this, path = std::move(path), params = std::move(params)] {
                                       brume::CanvasManager::Push(path, params);
                                       Pop();
                                   });
}

}  // namespace game
