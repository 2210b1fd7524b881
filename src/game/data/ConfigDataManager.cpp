/*
 * Fills the manager's static table pointers by walking an ordered array of load steps inside a
 * coroutine. Init registers the asset types and starts that coroutine; each step loads one table
 * into its own static field, and a failed step holds up the rest. The fighter step also builds the
 * derived fighter data, so later steps and the final callback can count on it. The tables are
 * static, while the done flag and the hat list belong to the component.
 */
#include "game/data/ConfigDataManager.h"

#include <iterator>
#include <type_traits>

#include "engine/io/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/StaticReset.h"
#include "game/data/DataAssetTypes.h"
#include "game/shell/GameManager.h"

namespace game {
namespace {

// The statics outlive an engine context, so without this hook a new context would start with the
// previous one's tables.
ENGINE_STATIC_RESET([] { ConfigDataManager::ResetTables(); });

// The hat templates under "SkinMaskObject/" that fighters' hat entries may name.
const char* const kSkinMaskObjectNames[] = {"Hat_Cap",   "Hat_Crown", "Hat_Santa",
                                            "Hat_Horns", "Hat_Halo",  "Hat_Bandana"};

// Requests the table once and keeps it only when it is of the step's table class.
template <auto& Field>
bool LoadTable(const char* path) {
    using Table = typename std::remove_reference_t<decltype(Field)>::element_type;
    Field = engine::Resources::Load<Table>(path);
    return Field != nullptr;
}

template <auto& Field>
bool TablePresent() {
    return Field != nullptr;
}

// Plain function pointers hide each table's type, so tables of different classes fit in one array.
// Step takes both from the same field, so the load and the check can't refer to different tables.
struct LoadStep {
    const char* path;
    bool (*load)(const char* path);
    bool (*present)();
};

template <auto& Field>
constexpr LoadStep Step(const char* path) {
    return {path, &LoadTable<Field>, &TablePresent<Field>};
}

using M = ConfigDataManager;

// The load order.
const LoadStep kLoadSteps[] = {
    Step<M::configMap>("DataTable/ConfigMap"),
    Step<M::configFighter>("DataTable/ConfigFighter"),
    Step<M::configAI>("DataTable/ConfigAI"),
    Step<M::configDailyReward>("DataTable/ConfigDailyReward"),
    Step<M::configDiceEvent>("DataTable/ConfigDiceEvent"),
    Step<M::configProgressDiceEvent>("DataTable/ConfigProgressDiceEvent"),
    Step<M::configValueUpgradeLevel>("DataTable/ConfigValueUpgradeLevel"),
    Step<M::configRewardFighter>("DataTable/ConfigRewardFighter"),
    Step<M::configLevelNPC>("DataTable/ConfigLevelNPC"),
    Step<M::configShopGold>("DataTable/ConfigShopGold"),
    Step<M::configLevelMapNPC>("DataTable/ConfigLevelMapNPC"),
    Step<M::configDailyTask>("DataTable/ConfigDailyTask"),
    Step<M::configBattlePass>("DataTable/ConfigBattlePass"),
    Step<M::configBooster>("DataTable/ConfigBooster"),
    Step<M::configRandomFree>("DataTable/ConfigRandomFree"),
};

// Index of the configFighter entry in kLoadSteps, counted from 0: configMap is 0, configFighter is
// 1. Change it along with that entry's place; a step inserted before it would make the hook run
// while configFighter is still null.
constexpr int kFighterTableStep = 1;

}  // namespace

std::shared_ptr<ConfigFighter> ConfigDataManager::configFighter;
std::shared_ptr<ConfigMap> ConfigDataManager::configMap;
std::vector<std::int32_t> ConfigDataManager::availableFighters;
std::shared_ptr<ConfigAI> ConfigDataManager::configAI;
std::shared_ptr<ConfigDailyReward> ConfigDataManager::configDailyReward;
std::shared_ptr<ConfigDiceEvent> ConfigDataManager::configDiceEvent;
std::shared_ptr<ConfigProgressDiceEvent> ConfigDataManager::configProgressDiceEvent;
std::shared_ptr<ConfigValueUpgradeLevel> ConfigDataManager::configValueUpgradeLevel;
std::shared_ptr<ConfigRewardFighter> ConfigDataManager::configRewardFighter;
std::shared_ptr<ConfigLevelNPC> ConfigDataManager::configLevelNPC;
std::shared_ptr<ConfigShopGold> ConfigDataManager::configShopGold;
std::shared_ptr<ConfigLevelMapNPC> ConfigDataManager::configLevelMapNPC;
std::shared_ptr<ConfigDailyTask> ConfigDataManager::configDailyTask;
std::shared_ptr<ConfigBattlePass> ConfigDataManager::configBattlePass;
std::shared_ptr<ConfigBooster> ConfigDataManager::configBooster;
std::shared_ptr<ConfigRandomFree> ConfigDataManager::configRandomFree;

void ConfigDataManager::ResetTables() {
    configFighter = nullptr;
    configMap = nullptr;
    availableFighters.clear();
    configAI = nullptr;
    configDailyReward = nullptr;
    configDiceEvent = nullptr;
    configProgressDiceEvent = nullptr;
    configValueUpgradeLevel = nullptr;
    configRewardFighter = nullptr;
    configLevelNPC = nullptr;
    configShopGold = nullptr;
    configLevelMapNPC = nullptr;
    configDailyTask = nullptr;
    configBattlePass = nullptr;
    configBooster = nullptr;
    configRandomFree = nullptr;
}

// Has to run before the fighter step, which hands this list to the game manager.
void ConfigDataManager::Awake() {
    mListNameObjSkinMask.assign(std::begin(kSkinMaskObjectNames), std::end(kSkinMaskObjectNames));
}

void ConfigDataManager::Init(std::function<void()> callBack) {
    RegisterDataAssetTypes();
    StartCoroutine(ProgressLoadConfig(std::move(callBack)));
}

// The callback is taken by value so that it lives in the coroutine frame; a reference could dangle
// once Init has returned and the routine is still waiting.
engine::Routine ConfigDataManager::ProgressLoadConfig(std::function<void()> callBack) {
    if (mInitDone) {
        if (callBack) callBack();
        co_await engine::NextFrame{};
        co_return;
    }
    for (int step = 0; step < static_cast<int>(std::size(kLoadSteps)); ++step) {
        const LoadStep& load = kLoadSteps[step];
        // Each pass of the wait yields a frame, so the game keeps running while start-up is held
        // here.
        if (!load.load(load.path)) {
            engine::Log::Error(std::string("ConfigDataManager: table ") + load.path +
                               " did not load; start-up waits for it");
            while (!load.present()) co_await engine::NextFrame{};
        }
        if (step == kFighterTableStep) OnFighterTableLoaded();
    }
    // Set before the callback, so that a callback which asks InitDone() or calls Init again finds
    // loading finished.
    mInitDone = true;
    if (callBack) callBack();
    co_await engine::NextFrame{};
}

void ConfigDataManager::OnFighterTableLoaded() {
    configFighter->UpdateGlobalStat();
    availableFighters.clear();
    for (const auto& row : configFighter->records) {
        // Only the first price counts: a row with GOLD is added, one with RANDOM_ADS is left out
        // whatever its price_type_02 says.
        if (row.price_type != CurrencyType::Invalid && row.price_type != CurrencyType::RANDOM_ADS) {
            availableFighters.push_back(row.id);
        }
    }
    // Every fighter's hats are among these; the game manager keeps one template of each.
    GameManager::CacheSkinMaskObject(mListNameObjSkinMask);
}

}  // namespace game
