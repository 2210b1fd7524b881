#pragma once
// The main menu on a small roster: GlobalInfo's test scene, the two model slots of the menu scene,
// a fighter table with a free random tile (row 0), fighters priced in gold and advertisements and
// a fighter not for sale, an upgrade table, story and opponent level tables, and the menu's own
// template. The opponent's random draws come from a script when a test gives one.

#include <deque>
#include <memory>
#include <vector>

#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigFighter.h"
#include "game/data/GlobalInfoTestWorld.h"
#include "game/services/RegisterServiceComponents.h"
#include "game/shell/GameManager.h"
#include "game/shell/RegisterShellComponents.h"
#include "game/shell/RegisterShellScreens.h"
#include "game/ui/roster/ChooseFighterMenu.h"

namespace game::roster_world {

inline ConfigFighterRecord Row(std::int32_t id, CurrencyType price, std::int32_t amount,
                               std::int32_t hp = 1000, std::int32_t dmg = 100) {
    ConfigFighterRecord row = global_info_world::Fighter(id, {"Default", "Red", "Blue"});
    row.price_type = price;
    row.unlock_price = amount;
    row.ConfigHp = hp;
    row.ConfigMP = 100;
    row.ConfigDmg = dmg;
    return row;
}

// Row 0 the random free tile; 1 and 8 free; 2 and 3 in gold; 4 for advertisements; 5 not for sale.
inline std::vector<ConfigFighterRecord> Table() {
    std::vector<ConfigFighterRecord> rows = {
        Row(0, CurrencyType::RANDOM_ADS, 0), Row(1, CurrencyType::GOLD, 0), Row(2, CurrencyType::GOLD, 500),
        Row(3, CurrencyType::GOLD, 300),     Row(4, CurrencyType::ADS, 2),  Row(5, CurrencyType::Invalid, 0),
        Row(8, CurrencyType::GOLD, 0),
    };
    for (size_t i = 0; i < rows.size(); ++i) rows[i].UpdateUIInfo(static_cast<int>(i));
    return rows;
}

// A random source that answers from a script, in order, and then the range's lower end.
class ScriptedRange {
public:
    explicit ScriptedRange(std::deque<int> answers = {}) : answers_(std::move(answers)) {}
    int operator()(int a, int b) {
        asked.push_back({a, b});
        if (answers_.empty()) return a;
        const int next = answers_.front();
        answers_.pop_front();
        return next;
    }
    std::vector<std::pair<int, int>> asked;

private:
    std::deque<int> answers_;
};

class RosterWorld : public global_info_world::World {
public:
    RosterWorld(std::vector<ConfigFighterRecord> rows = Table()) {
        RegisterServiceComponents();
        RegisterShellComponents();
        RegisterShellScreens();
        global_info_world::InstallRoster(std::move(rows));
        InstallUpgrades({0.0f, 0.1f, 0.1f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f});
        ConfigFighter::SetMinHp(500);
        ConfigFighter::SetDeltaHp(1000);
        ConfigFighter::SetMinKi(100);
        ConfigFighter::SetDeltaKi(0);
        ConfigFighter::SetMinDmg(50);
        ConfigFighter::SetDeltaDmg(100);
        ConfigDataManager::configLevelMapNPC = std::make_shared<ConfigLevelMapNPC>();
        ConfigDataManager::configLevelNPC = std::make_shared<ConfigLevelNPC>();
        for (const char* name : {"FighterAnimP1", "FighterAnimP2"}) {
            engine::SceneObject* slot = engine::SceneObject::Create(name);
            slot->AddComponent<ChangeFighterItem>()->Pos = engine::SceneObject::Create("Pos", slot);
        }
        for (std::int32_t id : {1, 8}) profile().UnlockFighter(id, FighterUnlockReason::FREE);
        GameManager::P1FighterID = {-1};
        GameManager::P2FighterID = {-1};
    }

    // Every fighter of the table gets these health and damage steps.
    static void InstallUpgrades(const std::vector<float>& steps) {
        auto table = std::make_shared<ConfigValueUpgradeLevel>();
        table->primaryKeyName = "id";
        for (const ConfigFighterRecord& row : ConfigDataManager::configFighter->records) {
            ConfigValueUpgradeLevelRecord upgrade;
            upgrade.id = row.id;
            upgrade.UpgradeValueHP = steps;
            upgrade.UpgradeValueDMG = steps;
            table->records.push_back(upgrade);
        }
        ConfigDataManager::configValueUpgradeLevel = std::move(table);
    }

    void Script(std::shared_ptr<ScriptedRange> range) {
        ChooseFighterMenu::RandomRange = [range](int a, int b) { return (*range)(a, b); };
    }

    // Opens the main menu (no parameters: a new opponent) and lets its opening settle.
    ChooseFighterMenu* Open(brume::InitParams params = {}) {
        auto* menu = dynamic_cast<ChooseFighterMenu*>(
            brume::CanvasManager::Push(GlobalInfo::UIChooseFighterMenu, params));
        harness().RunFrames(60);
        return menu;
    }

    // The ids of the roster tiles in their on-screen order.
    static std::vector<std::int32_t> ShownOrder(const ChooseFighterMenu& menu) {
        std::vector<std::pair<int, std::int32_t>> at;
        for (FighterItems* tile : menu.fighterItems()) {
            at.push_back({tile->transform().GetSiblingIndex(), tile->GetConfig().id});
        }
        std::sort(at.begin(), at.end());
        std::vector<std::int32_t> ids;
        for (const auto& [index, id] : at) ids.push_back(id);
        return ids;
    }
};

}  // namespace game::roster_world
