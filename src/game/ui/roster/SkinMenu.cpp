/*
 * Lets the player try on a fighter's skins and hats and unlock them with gold or, for winter
 * skins, advertisements. Init reads the fighter's row, SetListSkinFighter fills the tiles and
 * UpdateSelectFighterInit picks the first selection; later taps take the same route through
 * OnChangeFighter to SelectFighter. The purchase code acts on the selection state: mCurrentIndex,
 * mCurrentIndexMask and mIsSkinMask, which tells a hat from a skin and must be set before
 * SelectFighter runs. Leaving frees the materials of skins not in use, then opens the menu named
 * in mNameMenu.
 */
#include "game/ui/roster/SkinMenu.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/res/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/roster/ChooseFighterMenu.h"
#include "game/ui/roster/TileSelection.h"

namespace game {
namespace {

using tile_selection::ScaleTile;

void PlaySound(MenuSoundIndex sound) { AudioManager::I()->PlaySound(sound); }

void Bind(const engine::Ref<engine::Button>& button, const void* owner, std::function<void()> handler) {
    if (engine::Button* found = button.get()) found->onClick.AddListener(owner, std::move(handler));
}

// Undoes what SelectFighter does to a tile: its scale, selected flag and glow. Null is accepted
// because lastFighter may point to nothing.
void Release(FighterItems* tile) {
    if (tile == nullptr) return;
    ScaleTile(tile->transform(), 1.0f);
    tile->SetIsSelected(false);
    tile->UpdateAnimGlowSelected(false);
}

// The row handed in as parameter 0: a record, or a pointer to one.
const ConfigFighterRecord* ReadRowParam(const brume::InitParams& params) {
    if (params.empty()) return nullptr;
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so the two
    // forms can be tried in turn. The stored type must match exactly: a pointer to a non-const
    // record is not recognised.
    if (const auto* row = std::any_cast<ConfigFighterRecord>(&params[0])) return row;
    if (const auto* row = std::any_cast<const ConfigFighterRecord*>(&params[0])) return *row;
    return nullptr;
}

}  // namespace

// --- Creation -------------------------------------------------------------------------------------

void SkinMenu::Awake() {
    GlobalInfo::CheckBacgroundOnEvent(BG.get(), GameRemoteConfig::I()->IsEventNoel);
    ShowAreaEventNoel(AreaEventNoel.get());
    if (TopBar* bar = topBar.get()) bar->SetParentMenu(this);
    changeFighterItems = {ChooseFighterMenu::FighterAnimP1, ChooseFighterMenu::FighterAnimP2};
    // The hat tiles already exist in the menu, so they are bound once here, each with its own
    // index. Skin tiles are bound later, as SetListSkinFighter creates them.
    for (size_t i = 0; i < FighterSkinMask.size(); ++i) {
        if (FighterItems* hat = FighterSkinMask[i].get()) {
            Bind(hat->FighterButton, this, [this, i] { OnHatTile(static_cast<int>(i)); });
        }
    }
    Bind(BackButton, this, [this] { Back(); });
    Bind(BuySkinButton, this, [this] { BuySkin(); });
    Bind(BuySkinAdsButton, this, [this] { BuySkinAds(); });
}

// --- Opening --------------------------------------------------------------------------------------

void SkinMenu::Init(const brume::InitParams& initParams) {
    BaseUIMenu::Init(initParams);
    mIsClosing = false;
    // Without a usable row the one from an earlier opening stays in place, since mConfig and
    // mHasConfig are not cleared. The screen turns back only if it has never had a row.
    if (const ConfigFighterRecord* row = ReadRowParam(initParams)) {
        mConfig = *row;
        mHasConfig = true;
    }
    mNameMenu = ReadTextParam(initParams, 1, GlobalInfo::UISkinMenu);
    // An empty name cannot be opened on leaving, so it is replaced by the fighter menu.
    if (mNameMenu.empty()) mNameMenu = GlobalInfo::UIChooseFighterMenu;
    if (!mHasConfig) {
        // Nothing to show: the screen goes back where it came from.
        mIsClosing = true;
        // mIsClosing is set first so that Back does nothing during the wait. The one-frame delay
        // keeps the push and pop of Leave from running inside this Init.
        StartCoroutine(LeaveWithoutRow());
        return;
    }
    GlobalInfo::I()->AnimFadePopup(Holder.get(), false, {});
    // SetListSkinFighter assigns mConfig while still using its argument, so it is given a separate
    // copy and not a reference to mConfig itself.
    const ConfigFighterRecord row = mConfig;
    SetListSkinFighter(row);
    UpdateSelectFighterInit();
}

engine::Routine SkinMenu::LeaveWithoutRow() {
    co_await engine::NextFrame{};
    Leave();
}

void SkinMenu::SetListSkinFighter(const ConfigFighterRecord& config) {
    GameData& profile = *GameData::I();
    const bool isEventNoel = GameRemoteConfig::I()->IsEventNoel;
    const std::int32_t id = config.id;
    mCurrentID = id;
    CharacterSaveInfo& progress = profile.GetCharacterProgress(id);
    const int n = static_cast<int>(config.skinItems.size());
    if (FighterItems* prefab = FighterPrefab.get()) {
        progress.AddStatusSkin(n, profile.IsUnlockAllSkin());
        // Tiles are reused between fighters. Hiding them all first covers a shorter list: with
        // five tiles from one fighter and three skins for the next, tiles 3 and 4 stay hidden.
        for (FighterItems* tile : mListFighterItems) tile->gameObject().SetActive(false);
        for (int i = 0; i < n; ++i) {
            while (static_cast<int>(mListFighterItems.size()) <= i) {
                FighterItems* tile = engine::Instantiate(prefab, prefab->gameObject().parent());
                // Taken before the push, so it is the index the new tile will have. The click
                // handler keeps this number, which is why a tile's place in the list must go on
                // matching its skin index.
                const int position = static_cast<int>(mListFighterItems.size());
                tile->gameObject().SetActive(false);  // shown below only when its skin is
                tile->SetData(this, config);
                Bind(tile->FighterButton, this, [this, position] { OnSkinTile(position); });
                mListFighterItems.push_back(tile);
            }
            const SkinItem& skin = config.skinItems[static_cast<size_t>(i)];
            // A winter skin is listed outside the event only if it is already unlocked. A skin
            // left out still owns its slot, so the later indices do not shift.
            const bool shown = isEventNoel || !skin.IsEventNoel || profile.IsUnlockSkin(id, i);
            if (!shown) continue;
            FighterItems* tile = mListFighterItems[static_cast<size_t>(i)];
            tile->gameObject().SetActive(true);
            tile->UpdateStatusSkin(config, i, true);
            // The carrier skin of the hats keeps its slot and status but shows no tile; it is
            // chosen through the hat tiles.
            if (skin.NameSkin == GlobalInfo::NameSkinMask) tile->gameObject().SetActive(false);
        }
        // An active template marks the first fill, when no tile has been selected yet. On later
        // fills the tile chosen during the last visit has to lose its highlight.
        if (prefab->gameObject().activeSelf()) {
            prefab->gameObject().SetActive(false);
        } else {
            Release(lastFighter.get());
        }
        // Gives the coming selection a tile to release and to compare stats with, even before the
        // player has tapped anything.
        lastFighter = mListFighterItems.empty() ? nullptr : mListFighterItems.front();
        mConfig = config;
    }
    progress.AddStatusSkinMask(static_cast<std::int32_t>(FighterSkinMask.size()), profile.IsUnlockAllSkin());
    for (size_t i = 0; i < FighterSkinMask.size(); ++i) {
        FighterItems* hat = FighterSkinMask[i].get();
        if (hat == nullptr) continue;
        hat->SetData(this, mConfig);
        hat->UpdateStatusSkinMask(mConfig, static_cast<int>(i), true);
        // Done for the hats in turn, this puts them after the skin tiles, including newly created
        // ones, and keeps their own order.
        hat->transform().SetAsLastSibling();
    }
    SortUI(config);
}

// Moves the tile of the first winter skin forward on screen. Only the sibling order changes;
// mListFighterItems keeps its order, so with a winter skin at index 4 its handler still reports 4.
void SkinMenu::SortUI(const ConfigFighterRecord& config) {
    const auto winter = std::find_if(config.skinItems.begin(), config.skinItems.end(),
                                     [](const SkinItem& skin) { return skin.IsEventNoel; });
    const auto at = static_cast<size_t>(winter - config.skinItems.begin());
    if (winter == config.skinItems.end() || at >= mListFighterItems.size()) return;
    // Third place in the container, after the template and the default skin.
    mListFighterItems[at]->transform().SetSiblingIndex(2);
}

void SkinMenu::UpdateSelectFighterInit() {
    GameData& profile = *GameData::I();
    const int n = SkinCount();
    // The current skin, short of the last one; a fighter with fewer than two skins opens on skin 0.
    int skin = n < 2 ? 0 : std::clamp(static_cast<int>(profile.GetCharacterSkin(mCurrentID)), 0, n - 2);
    const int hat = profile.GetCharacterSkinMask(mCurrentID);
    // The screen opens in skin mode whatever was worn before. The saved hat index is still passed
    // on, so it remains the current hat index when a skin is tapped.
    profile.SetCharacterActiveSkinMask(mCurrentID, false);
    mIsSkinMask = false;
    for (int i = 0; i < n; ++i) {
        // The lowest locked skin replaces the saved choice: with skins 0 and 1 unlocked out of
        // four, the screen opens on 2. With none locked, the clamped choice above stands.
        if (!profile.IsUnlockSkin(mCurrentID, i)) {
            skin = i;
            break;
        }
    }
    // The row can list skins while no tiles exist, as when the template is missing; then nothing
    // is selected.
    if (static_cast<size_t>(skin) >= mListFighterItems.size()) return;
    OnChangeFighter(mListFighterItems[static_cast<size_t>(skin)], skin, hat);
}

// --- Choosing -------------------------------------------------------------------------------------

void SkinMenu::OnSkinTile(int indexSkin) {
    FighterItems* tile = static_cast<size_t>(indexSkin) < mListFighterItems.size()
                             ? mListFighterItems[static_cast<size_t>(indexSkin)]
                             : nullptr;
    // A tap on the selected tile is ignored before the sound and before the profile is touched.
    if (tile == nullptr || tile->IsSelected()) return;
    PlaySound(MenuSoundIndex::CHOOSE);
    GameData::I()->SetCharacterActiveSkinMask(mCurrentID, false);
    mIsSkinMask = false;
    OnChangeFighter(tile, indexSkin, mCurrentIndexMask);
}

void SkinMenu::OnHatTile(int indexSkinMask) {
    FighterItems* tile = FighterSkinMask[static_cast<size_t>(indexSkinMask)].get();
    if (tile == nullptr || tile->IsSelected()) return;
    PlaySound(MenuSoundIndex::CHOOSE);
    GameData& profile = *GameData::I();
    profile.SetCharacterActiveSkinMask(tile->GetConfig().id, true);
    // A hat has no body of its own, so its carrier skin is found by name and becomes the current
    // skin; price and winter checks later read the carrier through this index.
    mCurrentIndex = GlobalInfo::GetIndextSkin(mCurrentID, GlobalInfo::NameSkinMask);
    profile.SetCharacterSkin(mCurrentID, mCurrentIndex);
    mIsSkinMask = true;
    OnChangeFighter(tile, mCurrentIndex, indexSkinMask);
}

void SkinMenu::OnChangeFighter(FighterItems* item, int indexSkin, int indexSkinMask) {
    // lastFighter must change after this call, because SelectFighter still needs the earlier tile
    // there to release it and to compare its stats.
    SelectFighter(item, indexSkin, indexSkinMask);
    lastFighter = item;
}

const SkinItem* SkinMenu::SkinAt(int index) const {
    // An index outside the row gives null, so callers can pass a stale or negative index and
    // handle a single case.
    return index >= 0 && index < SkinCount() ? &mConfig.skinItems[static_cast<size_t>(index)] : nullptr;
}

void SkinMenu::SelectFighter(FighterItems* item, int indexSkin, int indexSkinMask) {
    if (item == nullptr) return;
    GameData& profile = *GameData::I();
    const bool isEventNoel = GameRemoteConfig::I()->IsEventNoel;
    mCurrentIndex = indexSkin;
    mCurrentIndexMask = indexSkinMask;
    FighterItems* previous = lastFighter.get();
    // Release comes before the new highlight because both can be the same tile: on opening at skin
    // 0, lastFighter is already that tile, and releasing it afterwards would wipe the selection.
    Release(previous);

    currentFighter = item;
    const std::int32_t id = item->GetConfig().id;
    const bool fighterOwned = profile.IsUnlockedFighter(id);
    const bool itemOwned =
        mIsSkinMask ? profile.IsUnlockSkinMask(id, indexSkinMask) : profile.IsUnlockSkin(id, indexSkin);
    ScaleTile(item->transform(), tile_selection::kSelectedScale);
    item->SetIsSelected(true);
    item->UpdateAnimGlowSelected(true);

    if (StatFighterItems* area = AreaP1.get()) {
        area->UpdateUI(previous ? &previous->GetConfig() : nullptr, mConfig, false, false);
        area->UpdateAnimChooseFading(RectTranFighterAnim, changeFighterItems, mIsCurrentIndex, mConfig,
                                     indexSkin, indexSkinMask);
    }

    // The default skin is never sold.
    const bool forSale = !itemOwned && (mIsSkinMask || indexSkin != 0);
    const SkinItem* skin = SkinAt(indexSkin);
    const std::size_t hatAt = static_cast<std::size_t>(indexSkinMask);
    if (forSale) {
        if (engine::Label* price = PriceText.get()) {
            // A hat is priced from the hat list and a skin from the skin list. An index with no
            // entry shows 0.
            const int amount = mIsSkinMask ? (hatAt < mConfig.skinMaskItems.size()
                                                  ? mConfig.skinMaskItems[hatAt].UnlockSkinMask_price
                                                  : 0)
                                           : (skin ? skin->UnlockSkin_price : 0);
            price->SetText(std::to_string(amount));
        }
    }
    // With a locked fighter this step is skipped, while the preview and the stats above still
    // change.
    if (fighterOwned) {
        if (mIsSkinMask) {
            profile.SetCharacterSkinMask(id, indexSkinMask);
        } else {
            profile.SetCharacterSkin(id, indexSkin);
        }
    }
    // The reference skin: the chosen one, or for a hat its carrier.
    const SkinItem* reference = SkinAt(mCurrentIndex);
    const bool winter = reference && reference->IsEventNoel;
    const int price = reference ? reference->UnlockSkin_price : 0;
    // The upper bound is raised to at least 0 because std::clamp is undefined when it lies below
    // the lower one. With a price of 3, a counter of 5 reads as 3.
    const int watched = std::clamp(static_cast<int>(profile.GetCounterSkinAds(id)), 0, std::max(price, 0));
    // For a winter skin the price is a number of advertisements, not gold, so the two buttons
    // exclude each other through `winter`. The advertisement button also needs the event to be
    // running and the count to be short of the price; both need an owned fighter.
    UpdateStatusAllButtons(forSale && fighterOwned && !winter,
                           forSale && fighterOwned && isEventNoel && watched < price && winter);
    UpdateAdsPrice();
}

void SkinMenu::UpdateAdsPrice() {
    const SkinItem* reference = SkinAt(mCurrentIndex);
    const int price = reference ? reference->UnlockSkin_price : 0;
    const int watched =
        std::clamp(static_cast<int>(GameData::I()->GetCounterSkinAds(mCurrentID)), 0, std::max(price, 0));
    if (engine::Label* ads = PriceAdsText.get()) {
        // From a price of 2 the progress is written, such as "Watch 1/3" for a price of 3 with one
        // watched. At 0 or 1 the free label takes its place.
        ads->gameObject().SetActive(price > 1);
        if (price >= 2) ads->SetText("Watch " + std::to_string(watched) + "/" + std::to_string(price));
    }
    if (engine::Label* free = FreeAdsText.get()) free->gameObject().SetActive(price < 2);
}

void SkinMenu::UpdateStatusAllButtons(bool status, bool statusAds) {
    ShowButton(BuySkinButton, status);
    ShowButton(BuySkinAdsButton, statusAds);
}

// --- Buying ---------------------------------------------------------------------------------------

void SkinMenu::BuySkin() {
    PlaySound(MenuSoundIndex::CHOOSE);
    FighterItems* tile = currentFighter.get();
    if (tile == nullptr) return;
    const ConfigFighterRecord& row = tile->GetConfig();
    // A negative index turns into a huge unsigned value here, so the single upper-bound checks
    // below catch it as well.
    const auto skinAt = static_cast<size_t>(mCurrentIndex);
    const auto hatAt = static_cast<size_t>(mCurrentIndexMask);
    int price = 0;
    if (mIsSkinMask) {
        if (hatAt >= row.skinMaskItems.size()) return;
        price = row.skinMaskItems[hatAt].UnlockSkinMask_price;
    } else {
        if (skinAt >= row.skinItems.size()) return;
        price = row.skinItems[skinAt].UnlockSkin_price;
    }
    GameData& profile = *GameData::I();
    // The indices are checked before this point, so no gold is spent on an item without an entry.
    // When payment fails nothing is unlocked, and the callback is there to open the popup about
    // missing coins.
    const bool paid = profile.UseSoftCurrency(price, UIIdentifier,
                                              [] { brume::CanvasManager::Push(GlobalInfo::UINotCoinPopup); });
    if (!paid) return;
    if (mIsSkinMask) {
        // A hat is worn on its carrier skin: buying the hat buys the carrier too.
        if (!profile.IsUnlockSkin(mCurrentID, mCurrentIndex))
            profile.UnlockSkin(mCurrentID, mCurrentIndex, "gold");
        profile.UnlockSkinMask(mCurrentID, mCurrentIndexMask, "gold");
        if (FighterItems* hat = FighterSkinMask[hatAt].get())
            hat->UpdateStatusSkinMask(mConfig, mCurrentIndexMask, false);
    } else {
        profile.UnlockSkin(mCurrentID, mCurrentIndex, "gold");
        if (skinAt < mListFighterItems.size())
            mListFighterItems[skinAt]->UpdateStatusSkin(mConfig, mCurrentIndex, false);
    }
    // The item is now owned, so both ways of buying it are withdrawn without running the selection
    // again.
    UpdateStatusAllButtons(false, false);
}

void SkinMenu::BuySkinAds() {
    PlaySound(MenuSoundIndex::CLICK);
    GameAds::ShowRewardAds(this, "",
                           [this] {
                               GameData& profile = *GameData::I();
                               profile.AddCounterSkinAds(mCurrentID);
                               // The skin is looked up when the reward arrives, not when the
                               // button was pressed, so the selection of that moment is the one
                               // that counts.
                               const SkinItem* skin = SkinAt(mCurrentIndex);
                               const int price = skin ? skin->UnlockSkin_price : 0;
                               // With a price of 3, the first two advertisements leave 1 and 2
                               // here and change only the label; the third makes it 3 and unlocks
                               // the skin.
                               const int watched =
                                   std::clamp(static_cast<int>(profile.GetCounterSkinAds(mCurrentID)), 0,
                                              std::max(price, 0));
                               // The counter is the fighter's, shared by its winter skins: it is not reset
                               // here.
                               if (skin && watched >= price) {
                                   profile.UnlockSkin(mCurrentID, mCurrentIndex, "Ads");
                                   const auto at = static_cast<size_t>(mCurrentIndex);
                                   if (at < mListFighterItems.size())
                                       mListFighterItems[at]->UpdateStatusSkin(mConfig, mCurrentIndex, false);
                                   UpdateStatusAllButtons(false, false);
                               }
                               UpdateAdsPrice();
                           },
                           {}, {});
}

// --- Leaving --------------------------------------------------------------------------------------

void SkinMenu::HandleSafeChoice() {
    BaseUIMenu::HandleSafeChoice();
    Back();
}

void SkinMenu::Back() {
    if (mIsClosing) return;
    mIsClosing = true;
    PlaySound(MenuSoundIndex::BACK);
    // The materials are freed once the panel has faded out, so the preview does not lose them
    // while it can still be seen.
    GlobalInfo::I()->AnimFadePopup(Holder.get(), true, [this] {
        FreePreviewedMaterials();
        Leave();
    });
}

void SkinMenu::FreePreviewedMaterials() {
    const auto& table = ConfigDataManager::configFighter;
    // Read from the config table by id; without a row there are no names to collect and nothing is
    // freed.
    const ConfigFighterRecord* row = table ? table->GetRecord(mCurrentID) : nullptr;
    if (row == nullptr) return;
    const int current = GameData::I()->GetCharacterSkin(mCurrentID);
    std::vector<std::string> names;
    for (size_t i = 0; i < row->skinItems.size(); ++i) {
        // The saved skin keeps its material because the fighter goes on wearing it. With four
        // skins and skin 2 saved, the materials of 0, 1 and 3 are handed over.
        if (static_cast<int>(i) != current) names.push_back(row->skinItems[i].MaterialLink);
    }
    // Materials a live model still wears (a mirror opponent's skin) stay cached.
    GameManager::FreeSkinMaterial(names);
}

void SkinMenu::Leave() {
    // The fighter menu is given an explicit false, the same parameter the shop passes when it
    // returns there; other menus are opened without parameters.
    if (mNameMenu == GlobalInfo::UIChooseFighterMenu) {
        brume::CanvasManager::Push(mNameMenu, {false});
    } else {
        brume::CanvasManager::Push(mNameMenu);
    }
    Pop();
}

}  // namespace game
