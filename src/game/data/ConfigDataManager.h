#pragma once
// Loads the fifteen configuration tables from "DataTable/" once, at start-up, in a fixed order, and
// keeps them in static fields for the whole run. Loading the fighter table also derives the
// fighters' statistics and the list of fighters that can be offered.
//
//   ConfigDataManager::I()->Init([this] { OnTablesLoaded(); });
//   const ConfigFighterRecord* row = ConfigDataManager::configFighter->GetRecord(8);
//
// When every table is there, the continuation runs inside Init. A table that is missing (or is not
// of its step's kind) is requested once and logged by name; start-up then waits on it for good, no
// later table is loaded and the continuation never runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/core/SingletonMono.h"
#include "game/data/ConfigAI.h"
#include "game/data/ConfigBattlePass.h"
#include "game/data/ConfigBooster.h"
#include "game/data/ConfigDailyReward.h"
#include "game/data/ConfigDailyTask.h"
#include "game/data/ConfigDiceEvent.h"
#include "game/data/ConfigFighter.h"
#include "game/data/ConfigLevelMapNPC.h"
#include "game/data/ConfigLevelNPC.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigProgressDiceEvent.h"
#include "game/data/ConfigRandomFree.h"
#include "game/data/ConfigRewardFighter.h"
#include "game/data/ConfigShopGold.h"
#include "game/data/ConfigValueUpgradeLevel.h"

namespace game {

class ConfigDataManager : public brume::SingletonMono<ConfigDataManager> {
public:
    // The hat templates the game manager caches from "SkinMaskObject/"; filled when created.
    std::vector<std::string> mListNameObjSkinMask;
    // Set once every table has loaded; never cleared.
    bool mInitDone = false;

    // Empty until their load step succeeds. Defined in the .cpp, so that every reader links the reset
    // that empties them for each new engine context.
    static std::shared_ptr<ConfigFighter> configFighter;
    static std::shared_ptr<ConfigMap> configMap;
    // The fighters that can be offered for sale or as rewards: every row whose first price currency
    // is neither Invalid nor RANDOM_ADS, in row order.
    static std::vector<std::int32_t> availableFighters;
    static std::shared_ptr<ConfigAI> configAI;
    static std::shared_ptr<ConfigDailyReward> configDailyReward;
    static std::shared_ptr<ConfigDiceEvent> configDiceEvent;
    static std::shared_ptr<ConfigProgressDiceEvent> configProgressDiceEvent;
    static std::shared_ptr<ConfigValueUpgradeLevel> configValueUpgradeLevel;
    static std::shared_ptr<ConfigRewardFighter> configRewardFighter;
    static std::shared_ptr<ConfigLevelNPC> configLevelNPC;
    static std::shared_ptr<ConfigShopGold> configShopGold;
    static std::shared_ptr<ConfigLevelMapNPC> configLevelMapNPC;
    static std::shared_ptr<ConfigDailyTask> configDailyTask;
    static std::shared_ptr<ConfigBattlePass> configBattlePass;
    static std::shared_ptr<ConfigBooster> configBooster;
    static std::shared_ptr<ConfigRandomFree> configRandomFree;

    // Starts the loading routine on this component; `callBack` (may be empty) runs once every table
    // is in, or at once when they already are.
    void Init(std::function<void()> callBack);
    bool InitDone() const { return mInitDone; }

    engine::Routine ProgressLoadConfig(std::function<void()> callBack);

    // Every static field back to empty, as at launch.
    static void ResetTables();

protected:
    void Awake() override;

private:
    void OnFighterTableLoaded();
};

}  // namespace game
