/*
 * Builds the fighter roster once in Awake, then on each Init restores the saved selection and
 * refreshes the screen. A tap on a roster tile goes through OnTile to OnChangeFighter and
 * SelectFighter, which moves the highlight, updates player one's panel and sets the buttons. Three
 * pieces of state must stay in step: lastFighter holds the highlighted tile, currentFighter the
 * one on display, and mSelectedId the last unlocked choice, so the last two differ while a locked
 * fighter is viewed. SelectFighter needs the old lastFighter, so callers replace it only
 * afterwards. Static events re-run the refresh and sorting while the screen is enabled.
 */
#include "game/ui/roster/ChooseFighterMenu.h"

#include <algorithm>
#include <any>

#include "engine/res/Instantiate.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/StaticReset.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/AutoTracking.h"
#include "game/services/GameAds.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/ui/roster/ChooseFighterMenuParts.h"

namespace game {

using menu_parts::Bind;
using menu_parts::PlayClick;
using menu_parts::ShowParent;

engine::Ref<ChangeFighterItem> ChooseFighterMenu::FighterAnimP1;
engine::Ref<ChangeFighterItem> ChooseFighterMenu::FighterAnimP2;
engine::MulticastDelegate<std::int32_t> ChooseFighterMenu::EventUpdateNotifySkin;
opponent::RangeSource ChooseFighterMenu::RandomRange;
// These statics do not belong to a screen object, so destroying one would not clear them. The
// reset drops slot references, event handlers and a scripted random source together.
ENGINE_STATIC_RESET([] {
    ChooseFighterMenu::FighterAnimP1 = {};
    ChooseFighterMenu::FighterAnimP2 = {};
    ChooseFighterMenu::EventUpdateNotifySkin = {};
    ChooseFighterMenu::RandomRange = {};
});

namespace {

constexpr float kTileSelectedScale = 1.1f;
constexpr float kTileScaleSeconds = 0.2f;

// Kills the running tweens on the tile first, so a quick change of selection cannot leave a
// growing and a shrinking tween working on the same scale.
void ScaleTile(FighterItems* tile, float scale) {
    engine::Transform& at = tile->transform();
    engine::KillTweens(at);
    engine::TweenScale(at, scale, kTileScaleSeconds).SetEase(engine::Ease::Linear);
}

// The model slot of the menu scene with that object name, inactive ones included.
ChangeFighterItem* FindSlot(std::string_view name) {
    for (ChangeFighterItem* slot : engine::Runtime::Current().FindObjectsOfType<ChangeFighterItem>(true)) {
        if (slot->gameObject().name() == name) return slot;
    }
    // Awake stores this null as an empty reference and still hands it to the panel's SetData.
    return nullptr;
}

}  // namespace

// --- Creation -------------------------------------------------------------------------------------

void ChooseFighterMenu::Awake() {
    const bool isEventNoel = GameRemoteConfig::I()->IsEventNoel;
    GlobalInfo::CheckBacgroundOnEvent(BG.get(), isEventNoel);
    if (isEventNoel) ApplyWinterIcons();
    if (TopBar* bar = topBar.get()) bar->SetParentMenu(this);
    GlobalInfo::SetmCounterVisitUnlockFighterPopup(0);
    // GetUnlockAllFighter tests this list on every refresh to decide whether anything is left to
    // unlock.
    availableFighters = ConfigDataManager::availableFighters;
    BuildRoster();
    // The slots must be found before the two panels below, which receive them through SetData.
    FighterAnimP1 = FindSlot("FighterAnimP1");
    FighterAnimP2 = FindSlot("FighterAnimP2");
    if (StatFighterItems* area = AreaP1.get()) area->SetData(FighterAnimP1.get());
    if (StatFighterItems* area = AreaP2.get()) area->SetData(FighterAnimP2.get());
    GlobalInfo::AddRewardFighter();
    BindButtons();
    // The profile's timed watchers run on the game manager, so they outlive this screen. The game
    // scene holds it; a manager made here would run the whole start-up again.
    GameManager* host = GameManager::Find();
    GameData& profile = *GameData::I();
    if (GameRemoteConfig::I()->ShowIAP_Ads) {
        if (host) host->StartCoroutine(profile.CheckStatusRemoveAdsLimit());
        GlobalInfo::CheckShowAdsRemoveAdsLimit(false);
    }
    if (host) {
        host->StartCoroutine(profile.CheckDurationRewardDamge());
        host->StartCoroutine(profile.CheckDurationRewardFullMP());
    }
    GlobalInfo::CheckAllSkinPack();
    if (engine::SceneObject* cheat = AreaCheat.get()) engine::SceneObject::Destroy(cheat);
    AddAutoTrackers();
}

void ChooseFighterMenu::ApplyWinterIcons() {
    const auto& atlas = GlobalInfo::I()->UI_Noel_Atlas;
    if (!atlas) return;
    // A scale of 0 swaps the sprite and keeps the image's size, 1 also takes the sprite's native
    // size, and any other value then multiplies the current local scale. The factor compounds: a
    // second run with 1.2 would give 1.44, so this belongs in the one-time creation steps.
    const auto put = [&](const engine::Ref<engine::Image>& icon, const char* sprite, float scale) {
        engine::Image* image = icon.get();
        if (image == nullptr) return;
        image->SetSprite(atlas->GetSprite(sprite));
        if (scale <= 0.0f) return;
        image->SetNativeSize();
        if (scale != 1.0f) image->transform().SetLocalScale(image->transform().localScale() * scale);
    };
    put(IconShop, "GUI_ICON_SHOP", 1.2f);
    if (engine::Image* shop = IconShop.get()) shop->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    put(IconFusion, "GUI_ICON_FUSION", 1.25f);
    put(IconSkin, "GUI_ICON_SKIN", 1.2f);
    if (engine::Image* tournament = IconTournament.get()) tournament->SetNativeSize();
    put(IconTournament, "GUI_ICON_TOURNAMENT", 0.0f);
    put(IconDailyReward, "DAILY_REWARD_BOX", 1.0f);
    put(IconDailyTask, "GUI_ICON_DAILY_TASK", 1.0f);
    put(IconBattlePass, "GUI_ICON_BATTLE_PASS", 1.0f);
    put(IconBoss, "GUI_ICON_BOSS", 0.0f);
}

// Rows with an invalid price type get no tile. Row 0 uses the tile already in the scene, while
// later rows are clones of the template; without a template only row 0 can appear.
void ChooseFighterMenu::BuildRoster() {
    const auto& table = ConfigDataManager::configFighter;
    FighterItems* prefab = FighterPrefab.get();
    if (!table) return;
    for (size_t i = 0; i < table->records.size(); ++i) {
        const ConfigFighterRecord& row = table->records[i];
        if (row.price_type == CurrencyType::Invalid) continue;
        FighterItems* tile = i == 0 ? FighterFree.get() : nullptr;
        // Clones share the template's parent, which SortUI relies on when it orders tiles by
        // sibling index.
        if (i != 0 && prefab != nullptr) tile = engine::Instantiate(prefab, prefab->gameObject().parent());
        if (tile == nullptr) continue;
        tile->SetData(this, row);
        Bind(tile->FighterButton, this, [this, tile] { OnTile(tile); });
        mListFighterItems.push_back(tile);
    }
    // Gives SelectFighter a previous tile on its first call, so the statistics panel gets a row to
    // compare with instead of null.
    lastFighter = mListFighterItems.empty() ? nullptr : mListFighterItems.front();
    // Hidden only after the cloning, so roster clones are not copied from an inactive template.
    // Fusion tiles are cloned later and have to be activated by hand.
    if (prefab != nullptr) prefab->gameObject().SetActive(false);
    mSelectedId = {-1, -1};
}

void ChooseFighterMenu::BindButtons() {
    Bind(FightButton, this, [this] { Fight(); });
    Bind(AdsRandomRewardFighterButton, this, [this] { ShowAdsRandomFighter(); });
    for (int pair = 1; pair <= 2; ++pair) {
        for (const auto& button : pair == 1 ? BuyButton01 : BuyButton02) {
            // The pair number is captured by value because the loop variable is gone by the time
            // of a click. The fighter is read at click time, so the purchase concerns the tile
            // then on display.
            Bind(button, this, [this, pair] {
                PlayClick();
                if (currentFighter != nullptr) BuyFighter(currentFighter->GetConfig(), pair);
            });
        }
    }
    Bind(SettingButton, this, [this] { Setting(); });
    Bind(SkinButton, this, [this] { Skin(); });
    const bool adsPackMode = GameRemoteConfig::I()->ShowIAP_Ads;
    ShowParent(RemoveAdsButton, !adsPackMode);
    ShowParent(ShopButton, !adsPackMode);
    // In ads pack mode both buttons have their parents hidden and stay without a handler.
    if (!adsPackMode) {
        Bind(RemoveAdsButton, this, [this] { RemoveAds(); });
        Bind(ShopButton, this, [this] { Shop(); });
    }
    Bind(DailyRewardButton, this, [this] { DailyReward({}); });
    Bind(DiceEventButton, this, [this] { DiceEvent(); });
    Bind(UpgradeButton, this, [this] { Upgrade(); });
    Bind(TournamentButton, this, [this] { Tournament(); });
    Bind(DailyTaskButton, this, [this] { DailyTask(); });
    // The fusion entry is hidden and left unbound.
    ShowParent(FusionButton, false);
    const bool battlePass = GameRemoteConfig::I()->ShowBattlePass;
    ShowParent(BattlePassButton, battlePass);
    if (battlePass) Bind(BattlePassButton, this, [this] { BattlePass(); });
}

void ChooseFighterMenu::AddAutoTrackers() {
    const auto track = [](engine::SceneObject* object, const char* event) {
        if (object == nullptr) return;
        auto* report = object->AddComponent<AutoTracking>();
        report->EventName = event;
        report->EventData.Set("value", 0);
    };
    if (engine::Button* upgrade = UpgradeButton.get()) track(&upgrade->gameObject(), "HEROES_UPGRADE");
    if (engine::Button* ads = AdsRandomRewardFighterButton.get()) track(&ads->gameObject(), "UNLOCK_HEROES");
    // Only the first button of the first unlock row is used, and the tracker goes on its parent
    // object, not on the button itself.
    if (!BuyButton01.empty()) {
        if (engine::Button* first = BuyButton01.front().get())
            track(first->gameObject().parent(), "UNLOCK_HEROES");
    }
}

// The handlers are registered under this object, and OnDisable removes them by the same key. Keep
// the two lists matched: the screen is deactivated, not destroyed, so a leftover handler would
// keep refreshing it while hidden.
void ChooseFighterMenu::OnEnable() {
    GameData::EventOnCharacterUnlocked.Add(this, [this] { UpdateUI(); });
    GameData::EventUpdateUIRemoveAds.Add(this, [this] { UpdateRemoveAds(); });
    DailyRewardManager::EventUpdateUIDailyTaskNotify.Add(this, [this] { UpdateDailyTask(); });
    GameData::EventSortUIFighters.Add(this, [this] { SortUI(); });
}

void ChooseFighterMenu::OnDisable() {
    GameData::EventOnCharacterUnlocked.Remove(this);
    GameData::EventUpdateUIRemoveAds.Remove(this);
    DailyRewardManager::EventUpdateUIDailyTaskNotify.Remove(this);
    GameData::EventSortUIFighters.Remove(this);
}

// --- Opening and refresh ------------------------------------------------------------------------------

void ChooseFighterMenu::Init(const brume::InitParams& initParams) {
    BaseUIMenu::Init(initParams);
    // The pointer form of any_cast gives null for another type instead of throwing. No parameters
    // or a first value that is not a bool therefore count as true; only an explicit false keeps
    // the opponent.
    const bool* refresh = initParams.empty() ? nullptr : std::any_cast<bool>(&initParams[0]);
    mIsUpdateNPCFighter = refresh == nullptr || *refresh;
    GlobalInfo::I()->AnimFadePopup(HolderChoosed.get(), false, {});
    ChangeMenuFight({}, false);
    StartCoroutine(UpdatePlayerVsNPC());
    // The selection is restored before UpdateUI, because that refresh runs the offer chain, which
    // may open a popup over the screen.
    UpdateSelectFighterInit();
    UpdateUI();
    // Both counters rise after UpdateUI, so code run by that refresh sees the number of earlier
    // openings: 0 during the first one.
    if (GameRemoteConfig::I()->ShowIAP_Ads && GameData::I()->IsActiveRemoveAdsLimit())
        ++mCounterVisitForRemoveAds;
    ++mCounterVisit;
}

void ChooseFighterMenu::UpdateUI() {
    GameData& profile = *GameData::I();
    profile.SetCurrentGameMode(GameMode::VERSUS);
    AudioManager::I()->PlayMusic(MusicIndex::MAIN);
    for (FighterItems* tile : mListFighterItems) tile->UpdateUI();
    ShowArrowHint();
    GetUnlockAllFighter();
    GlobalInfo::IsShowReplay = true;
    RunOfferChain();
    UpdateRemoveAds();
    UpdateDailyTask();
    // Comes after GetUnlockAllFighter, which may re-sort the roster, so the fusion tiles end up
    // behind it again.
    UpdateFighterFusion();
}

void ChooseFighterMenu::ShowArrowHint() {
    engine::RectTransform* arrow = IconArrowDown.get();
    if (arrow == nullptr) return;
    const bool firstMatch = GameData::I()->GetMatchCount() == 0;
    arrow->gameObject().SetActive(firstMatch);
    if (!firstMatch) return;
    engine::Transform& at = arrow->transform();
    const engine::Vector3 world = at.position();
    // V2End.x serves as the starting world height here. Every refresh puts the arrow back there,
    // otherwise a repeated hint would start from wherever the last move left it.
    at.SetPosition({world.x, valueIconArrowDown.V2End.x, 0.0f});
    engine::KillTweens(at);
    if (engine::RectTransform* target = IconArrowDownTarget.get()) {
        valueIconArrowDown.Apply(
            engine::TweenLocalMove(at, target->transform().localPosition(), valueIconArrowDown.Duration));
    }
}

void ChooseFighterMenu::GetUnlockAllFighter() {
    // The flag is a one-way latch, so the clean-up below runs once. An empty list means nothing is
    // known yet, not that every fighter is unlocked.
    if (mIsUnlockAllFighter || availableFighters.empty()) return;
    GameData& profile = *GameData::I();
    for (std::int32_t id : availableFighters) {
        if (!profile.IsUnlockedFighter(id)) return;
    }
    mIsUnlockAllFighter = true;
    if (engine::Button* ads = AdsRandomRewardFighterButton.get()) ads->gameObject().SetActive(false);
    if (engine::SceneObject* row = HolderBuyButton_01.get()) row->SetActive(false);
    if (engine::SceneObject* row = HolderBuyButton_02.get()) row->SetActive(false);
    if (engine::Button* fight = FightButton.get()) fight->gameObject().SetActive(true);
    if (FighterItems* free = FighterFree.get()) {
        free->gameObject().SetActive(false);
        // Erasing invalidates iterators into the list, so this must not be called from inside a
        // loop over it; UpdateUI calls it after its tile loop has ended.
        std::erase(mListFighterItems, free);
        if (lastFighter == free)
            lastFighter = mListFighterItems.empty() ? nullptr : mListFighterItems.front();
        // Left empty, this is filled again by the SortUI call below if the selected id still has a
        // tile.
        if (currentFighter == free) currentFighter = nullptr;
    }
    SortUI();
}

void ChooseFighterMenu::UpdateFighterFusion() {
    FighterItems* prefab = FighterPrefab.get();
    const auto& fusions = GameData::I()->CharacterFusions();
    // Starts at the number of tiles already made, so a refresh adds only new fusions: with 2 tiles
    // and 3 fusions, only index 2 is built. This relies on new fusions being appended and old ones
    // keeping their place.
    for (size_t i = mListFighterFusionItems.size(); prefab != nullptr && i < fusions.size(); ++i) {
        const ConfigFighterRecord* row = fusions[i].GetConfig();
        // Stops instead of skipping, because tile count and fusion index must stay aligned. The
        // next refresh tries the same fusion again.
        if (row == nullptr) break;
        FighterItems* tile = engine::Instantiate(prefab, prefab->gameObject().parent());
        tile->gameObject().SetActive(true);
        tile->SetData(this, *row);
        // Bypasses OnTile, so tapping a fusion tile that is already selected runs the selection
        // again.
        Bind(tile->FighterButton, this, [this, tile] {
            AudioManager::I()->PlaySound(MenuSoundIndex::CHOOSE);
            OnChangeFighter(tile);
        });
        mListFighterFusionItems.push_back(tile);
    }
    for (FighterItems* tile : mListFighterFusionItems) {
        tile->UpdateUI();
        // Moving each tile to the end in list order puts the fusions behind the roster without
        // changing their own order.
        tile->transform().SetAsLastSibling();
    }
}

// --- Roster order and selection ---------------------------------------------------------------------

FighterItems* ChooseFighterMenu::TileOf(std::int32_t id) const {
    // Fusion tiles are not searched, so callers must expect null for an id that only a fusion has.
    for (FighterItems* tile : mListFighterItems) {
        if (tile->GetConfig().id == id) return tile;
    }
    return nullptr;
}

FighterItems* ChooseFighterMenu::FallbackTile() const {
    GameData& profile = *GameData::I();
    FighterItems* firstUnlocked = nullptr;
    for (FighterItems* tile : mListFighterItems) {
        const ConfigFighterRecord& row = tile->GetConfig();
        if (row.price_type == CurrencyType::RANDOM_ADS || !profile.IsUnlockedFighter(row.id)) continue;
        // A free fighter wins even when a priced one comes earlier: with unlocked tiles priced 500
        // and then 0, the second is returned. The first unlocked tile is only remembered in case
        // no free one follows.
        if (row.unlock_price == 0) return tile;
        if (firstUnlocked == nullptr) firstUnlocked = tile;
    }
    return firstUnlocked;
}

void ChooseFighterMenu::UpdateSelectFighterInit() {
    // Sorting comes first so that FallbackTile walks the tiles in priority order.
    SortUI();
    mCurrentIndex = 0;
    // Kept because the ids are cleared next; if no tile can be shown, the old id is put back.
    const std::int32_t previous = mSelectedId[0];
    mSelectedId = {-1, -1};
    const auto& saved = GameData::I()->LastSelectFighter();
    FighterItems* tile = saved.empty() ? nullptr : TileOf(saved.front());
    if (tile == nullptr) {
        // Never nothing, never a locked or random-advertisement fighter: the first unlocked free
        // tile, else the first unlocked tile, else the selection stays as it was.
        tile = FallbackTile();
        if (tile == nullptr) {
            mSelectedId[0] = previous;
            return;
        }
        mSelectedId[0] = tile->GetConfig().id;
        SaveFightP1();
    }
    SelectFighter(tile);
    lastFighter = tile;
}

void ChooseFighterMenu::SortUI() {
    // The stable sort keeps tiles of equal priority in their present order, so they do not swap
    // places between refreshes.
    std::stable_sort(mListFighterItems.begin(), mListFighterItems.end(),
                     [](FighterItems* a, FighterItems* b) {
                         return a->GetConfig().SortPriority < b->GetConfig().SortPriority;
                     });
    for (size_t i = 0; i < mListFighterItems.size(); ++i) {
        mListFighterItems[i]->transform().SetSiblingIndex(static_cast<int>(i));
    }
    GameData& profile = *GameData::I();
    // Locked tiles go to the end one by one and so stay in priority order among themselves: A,
    // locked B, C is displayed as A, C, B. The list itself keeps A, B, C, so list index and
    // sibling index can differ.
    for (FighterItems* tile : mListFighterItems) {
        if (!profile.IsUnlockedFighter(tile->GetConfig().id)) tile->transform().SetAsLastSibling();
    }
    if (FighterItems* free = FighterFree.get(); free && free->gameObject().activeInHierarchy()) {
        free->transform().SetAsFirstSibling();
    }
    UpdateAreaChoosedFighter();
}

void ChooseFighterMenu::UpdateAreaChoosedFighter() {
    if (mListFighterItems.empty()) return;
    // If the selected id has no roster tile, the fighter on display stays. Otherwise a locked
    // fighter being viewed gives way to player one's tile.
    if (FighterItems* tile = TileOf(mSelectedId[0])) currentFighter = tile;
    engine::ScrollRect* scroll = FighterScrollView.get();
    if (scroll == nullptr || currentFighter == nullptr) return;
    // With 5 tiles, sibling 0 scrolls to 1 (the top), sibling 2 to 0.5, and sibling 6 would give
    // -0.5 and is held at 0. A single tile is handled apart because n - 1 would divide by zero.
    const int n = static_cast<int>(mListFighterItems.size());
    const int s = currentFighter->transform().GetSiblingIndex();
    // The tile's position among its siblings may run past the roster (fusion tiles, the hidden
    // template): the target stays inside the scroll range.
    const float target =
        n <= 1 ? 1.0f : std::clamp(1.0f - static_cast<float>(s) / static_cast<float>(n - 1), 0.0f, 1.0f);
    engine::KillTweens(*scroll);
    const brume::TweenPreset& preset = GlobalInfo::I()->valueVerticalPos;
    preset.Apply(engine::TweenVerticalNormalizedPosition(*scroll, target, preset.Duration));
}

void ChooseFighterMenu::OnTile(FighterItems* tile) {
    if (tile->IsSelected()) return;
    // The random free tile is never selected by a tap; it opens a popup. When the callback runs,
    // the selection is restored before the refresh, as in Init.
    if (tile == FighterFree.get()) {
        PlayClick();
        GlobalInfo::I()->AnimFadePopup(HolderChoosed.get(), true, {});
        brume::CanvasManager::Push(GlobalInfo::UIRandomFreeAdsPopup, {std::function<void()>([this] {
                                       GlobalInfo::I()->AnimFadePopup(HolderChoosed.get(), false, {});
                                       UpdateSelectFighterInit();
                                       UpdateUI();
                                   })});
        return;
    }
    AudioManager::I()->PlaySound(MenuSoundIndex::CHOOSE);
    OnChangeFighter(tile);
}

void ChooseFighterMenu::OnChangeFighter(FighterItems* item) {
    SelectFighter(item);
    lastFighter = item;
}

void ChooseFighterMenu::SelectFighter(FighterItems* item) {
    if (item == nullptr) return;
    const ConfigFighterRecord& row = item->GetConfig();
    EventUpdateNotifySkin.Invoke(row.id);
    // A locked fighter is displayed without becoming player one: with id 3 selected, tapping
    // locked id 7 shows 7 and leaves 3 stored.
    if (GameData::I()->IsUnlockedFighter(row.id)) mSelectedId[static_cast<size_t>(mCurrentIndex)] = row.id;
    // Clearing the old highlight must precede setting the new one, since both can be the same tile
    // when the screen reopens. In the reverse order that tile would end up unselected at normal
    // scale.
    if (lastFighter != nullptr) {
        ScaleTile(lastFighter, 1.0f);
        lastFighter->SetIsSelected(false);
        lastFighter->UpdateAnimGlowSelected(false);
    }
    currentFighter = item;
    ScaleTile(item, kTileSelectedScale);
    item->SetIsSelected(true);
    item->UpdateAnimGlowSelected(true);
    if (StatFighterItems* area = AreaP1.get()) {
        area->UpdateUI(lastFighter ? &lastFighter->GetConfig() : nullptr, row, false, false);
    }
    PulseIconVS(IconVS.get());
    // Runs last because the Fight button and unlock rows depend on the fighter now on display.
    UpdateStatusAllButtons();
}

void ChooseFighterMenu::PulseIconVS(engine::RectTransform* icon) {
    if (icon == nullptr) return;
    engine::Transform& at = icon->transform();
    engine::KillTweens(at);
    // The second half of the pulse starts later, so the callback holds a reference it can test and
    // its own copy of the preset. The icon scales to V2End.x first, then to V2End.y.
    engine::Ref<engine::RectTransform> target = icon;
    const brume::TweenPreset preset = valueIconVS;
    engine::TweenScale(at, preset.V2End.x, preset.Duration)
        .SetEase(engine::Ease::Linear)
        .SetSpeedBased(preset.IsSpeedBased)
        .SetRelative(preset.IsRelative)
        .OnComplete([target, preset] {
            if (engine::RectTransform* pulsed = target.get()) {
                preset.Apply(engine::TweenScale(pulsed->transform(), preset.V2End.y, preset.Duration));
            }
        });
}

void ChooseFighterMenu::CheckDailyTask() {
    DailyRewardManager* daily = DailyRewardManager::I();
    // The counter takes the task's position in today's list, not its type, so two upgrade tasks at
    // positions 0 and 2 are counted separately by one call.
    for (std::size_t i = 0; i < GlobalInfo::ConfigTask.size(); ++i) {
        if (GlobalInfo::ConfigTask[i].Task == TaskType::UpgradeHeroes)
            daily->CounterDailyTask(static_cast<std::int32_t>(i));
    }
}

}  // namespace game
