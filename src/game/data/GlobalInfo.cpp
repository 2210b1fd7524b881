/*
 * Holds the values that screens and the battle pass to each other during one run, together with
 * their defaults and the small calculations built on them. Some are public statics written
 * directly, others sit in the unnamed namespace and are reached through getter and setter pairs.
 * Random_Map_ID and UpdateConfigBoss store their result for later readers, so they have to run
 * before the fight that uses it is set up. Amounts and icons that depend on the winter theme ask
 * GameRemoteConfig on each call and keep no copy.
 */
#include "game/data/GlobalInfo.h"

#include <algorithm>

#include "engine/scene/Runtime.h"
#include "engine/scene/StaticReset.h"
#include "game/data/ConfigDataManager.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/GameManager.h"

namespace game {
namespace {

// The private statics behind the properties.
bool sIsX5 = false;
bool sIsLastLevel = false;
std::int32_t sCounterVisitUnlockFighterPopup = 0;
std::int32_t sIndexRewardFighter = 0;
// Points at a row owned elsewhere and is never freed here; null means that no boss is set.
const ConfigFighterRecord* sConfigBoss = nullptr;
std::int32_t sIndexSkinBoss = 0;

// One entry per calendar row: six rows with 43 day cells in all. Kept as a function so that the
// initializer and the launch reset share one list.
std::vector<std::int32_t> DefaultLengthRowDailyReward() { return {6, 6, 8, 7, 8, 8}; }

std::vector<std::string> DefaultListShowPack() {
    return {"starterpack", "revengerpack", "universalpack", "superdcpack", "allskinpack"};
}

}  // namespace

std::vector<std::int32_t> GlobalInfo::LengthRowDailyReward = DefaultLengthRowDailyReward();
std::int32_t GlobalInfo::GetMap_ID = 0;
std::int32_t GlobalInfo::MaxDiceEventBoard = 0;
float GlobalInfo::PercentValueHP_P1 = 0.0f;
float GlobalInfo::PercentValueDMG_P1 = 0.0f;
float GlobalInfo::PercentValueHP_P2 = 0.0f;
float GlobalInfo::PercentValueDMG_P2 = 0.0f;
bool GlobalInfo::IsMultipDame = false;
bool GlobalInfo::StatusShakeDice = false;
bool GlobalInfo::IsShowReplay = false;
bool GlobalInfo::IsShowRemoveAds = false;
std::vector<std::string> GlobalInfo::ListShowPack = DefaultListShowPack();
std::vector<ConfigDailyTaskRecord> GlobalInfo::ConfigTask;

// Every launch starts from the class defaults, whatever the last run left behind.
ENGINE_STATIC_RESET([] {
    // Each static defined above needs a line here with the same default. One that is left out
    // would carry its value from the last run into the next launch.
    GlobalInfo::LengthRowDailyReward = DefaultLengthRowDailyReward();
    GlobalInfo::GetMap_ID = 0;
    GlobalInfo::MaxDiceEventBoard = 0;
    GlobalInfo::PercentValueHP_P1 = 0.0f;
    GlobalInfo::PercentValueDMG_P1 = 0.0f;
    GlobalInfo::PercentValueHP_P2 = 0.0f;
    GlobalInfo::PercentValueDMG_P2 = 0.0f;
    GlobalInfo::IsMultipDame = false;
    GlobalInfo::StatusShakeDice = false;
    GlobalInfo::IsShowReplay = false;
    GlobalInfo::IsShowRemoveAds = false;
    GlobalInfo::ListShowPack = DefaultListShowPack();
    GlobalInfo::ConfigTask.clear();
    sIsX5 = false;
    sIsLastLevel = false;
    sCounterVisitUnlockFighterPopup = 0;
    sIndexRewardFighter = 0;
    sConfigBoss = nullptr;
    sIndexSkinBoss = 0;
});

bool GlobalInfo::IsX5() { return sIsX5; }
void GlobalInfo::SetIsX5(bool value) { sIsX5 = value; }
bool GlobalInfo::IsLastLevel() { return sIsLastLevel; }
void GlobalInfo::SetIsLastLevel(bool value) { sIsLastLevel = value; }
std::int32_t GlobalInfo::mCounterVisitUnlockFighterPopup() { return sCounterVisitUnlockFighterPopup; }
void GlobalInfo::SetmCounterVisitUnlockFighterPopup(std::int32_t value) {
    sCounterVisitUnlockFighterPopup = value;
}
std::int32_t GlobalInfo::IndexRewardFighter() { return sIndexRewardFighter; }
void GlobalInfo::SetIndexRewardFighter(std::int32_t value) { sIndexRewardFighter = value; }
const ConfigFighterRecord* GlobalInfo::ConfigBoss() { return sConfigBoss; }
void GlobalInfo::SetConfigBoss(const ConfigFighterRecord* value) { sConfigBoss = value; }
std::int32_t GlobalInfo::IndexSkinBoss() { return sIndexSkinBoss; }
void GlobalInfo::SetIndexSkinBoss(std::int32_t value) { sIndexSkinBoss = value; }

brume::TweenPreset GlobalInfo::DefaultPopupFade() {
    brume::TweenPreset fade;
    // x is the alpha of a shown popup and y that of a hidden one, so swapping them would reverse
    // every fade that uses this default.
    fade.V2End = {1.0f, 0.0f};
    fade.Duration = 0.25f;
    return fade;
}

bool GlobalInfo::IsEventNoel() { return GameRemoteConfig::I()->IsEventNoel; }

GameManager* GlobalInfo::ExistingGameManager() {
    // The validity test comes first because I() creates a manager when there is none. The scene
    // search only looks for one, so the result can be null and callers must check it.
    return GameManager::IsInstanceValid() ? GameManager::I() : engine::FindObjectOfType<GameManager>();
}

std::string GlobalInfo::TournamentContent01() {
    // The number comes from the constant that holds the required level, so the text follows when
    // that constant changes.
    return "Win Level " + std::to_string(LevelToPlayTournament) + " To Play Tournament!";
}

std::int32_t GlobalInfo::RewardGold() {
    // Doubles the base amount in the winter theme, 20 to 40. The theme is read at the moment of
    // the call, so a screen that shows the amount and grants it later should keep the value it
    // showed.
    return IsEventNoel() ? RewardGoldView * MultipRewardNoel : RewardGoldView;
}

std::int32_t GlobalInfo::RewardDice() {
    return IsEventNoel() ? RewardDiceView * MultipRewardNoel : RewardDiceView;
}

std::int32_t GlobalInfo::RewardGoldTournament() {
    return IsEventNoel() ? RewardGoldTournamentView * MultipRewardNoel : RewardGoldTournamentView;
}

std::int32_t GlobalInfo::Random_Map_ID() {
    // The battle loads arena scene index + 1 and reads the arena's row, so a draw past the table
    // would load nothing; a smaller table narrows the draw.
    const auto& table = ConfigDataManager::configMap;
    const auto rows = table ? static_cast<std::int32_t>(table->records.size()) : 0;
    // Rows count from 1 and arena indices from 0, hence the minus one. A table of 3 rows gives
    // min(3, 2) = 2 and a draw from 0 to 2; one of 10 rows stays capped at 3. A missing or empty
    // table gives -1, which the next line turns into arena 0 without a draw.
    const std::int32_t highest = std::min(MapId_Noel, rows - 1);
    GetMap_ID = highest <= 0 ? 0 : engine::Runtime::Current().random().Range(0, highest + 1);
    return GetMap_ID;
}

float GlobalInfo::MultipX2Dame() { return IsMultipDame ? 2.0f : 1.0f; }

std::int32_t GlobalInfo::MuitipRewardXN() { return sIsX5 ? 5 : 4; }

std::shared_ptr<engine::Sprite> GlobalInfo::GetSpirteGold_M() const {
    // In the winter theme a missing atlas gives null and does not fall back to Gold_M, so callers
    // must accept an empty icon.
    if (IsEventNoel()) return UI_Noel_Atlas ? UI_Noel_Atlas->GetSprite(GUI_ICON_COIN_SMALL) : nullptr;
    return Gold_M.shared();
}

std::int32_t GlobalInfo::NumbWatchAdsRemoveAdsLimit(std::int32_t /*counterVisit*/) { return 3; }

void GlobalInfo::UpdateConfigBoss(const ConfigFighterRecord* config, std::int32_t indexSkin) {
    // Row and skin index are set together because the index only has meaning within that fighter's
    // row.
    sConfigBoss = config;
    sIndexSkinBoss = indexSkin;
}

}  // namespace game
