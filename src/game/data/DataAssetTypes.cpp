/*
 * Ties C++ asset classes to the text names content files use, by handing each pair to the engine's
 * registry in one function. The list is written out by hand, so a new kind needs both its header
 * above and its own line below. Nothing is kept here between calls; the pairs live in the
 * registry.
 */
#include "game/data/DataAssetTypes.h"

#include "engine/res/AssetTypeRegistry.h"
#include "game/data/CharacterInfo.h"
#include "game/data/CharacterPower.h"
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

void RegisterDataAssetTypes() {
    using engine::RegisterAssetType;
    // The string is matched against content files while the template argument is the class in
    // code. They agree only by spelling, so renaming a class must leave its string alone.
    RegisterAssetType<ConfigMap>("ConfigMap");
    RegisterAssetType<ConfigFighter>("ConfigFighter");
    RegisterAssetType<ConfigAI>("ConfigAI");
    RegisterAssetType<ConfigDailyReward>("ConfigDailyReward");
    RegisterAssetType<ConfigDiceEvent>("ConfigDiceEvent");
    RegisterAssetType<ConfigProgressDiceEvent>("ConfigProgressDiceEvent");
    RegisterAssetType<ConfigValueUpgradeLevel>("ConfigValueUpgradeLevel");
    RegisterAssetType<ConfigRewardFighter>("ConfigRewardFighter");
    RegisterAssetType<ConfigLevelNPC>("ConfigLevelNPC");
    RegisterAssetType<ConfigShopGold>("ConfigShopGold");
    RegisterAssetType<ConfigLevelMapNPC>("ConfigLevelMapNPC");
    RegisterAssetType<ConfigDailyTask>("ConfigDailyTask");
    RegisterAssetType<ConfigBattlePass>("ConfigBattlePass");
    RegisterAssetType<ConfigBooster>("ConfigBooster");
    RegisterAssetType<ConfigRandomFree>("ConfigRandomFree");
    RegisterAssetType<CharacterInfo>("CharacterInfo");
    RegisterAssetType<CharacterPower>("CharacterPower");
}

}  // namespace game
