#pragma once
// A battle's world from the repository's content: a fresh engine context with the time source, the
// tables, a new profile, the game's designer values (GlobalInfo), and the build list with the arena
// scenes. An arena is loaded additively as the pre-battle screen does, and its battle through the
// battle manager's load:
//
//   ArenaWorld w;
//   w.SetFighters(1, 2);
//   ASSERT_TRUE(w.LoadArena(0));
//   ASSERT_TRUE(w.LoadBattle());          // six frames later both fighters stand idle and paused
//
// Arena edges can be replaced before the load (UseEdges), so a test can shape the arena it needs.

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/SceneFiles.h"
#include "engine/res/Template.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "framework/core/TimeServer.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleCamera.h"
#include "game/battle/BattleManager.h"
#include "game/battle/MapInfo.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigMap.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/GameManager.h"
#include "game/shell/RegisterGameTypes.h"

namespace game::arena_world {

inline const std::filesystem::path kAssets = std::filesystem::path(DUEL_SOURCE_DIR) / "assets";

class ArenaWorld {
public:
    ArenaWorld() {
        RegisterGameTypes();
        engine::SceneObject::Create("TimeServer")->AddComponent<brume::TimeServer>();
        // A routine host only: disabled before its first frame, it never runs the start-up.
        GameManager::I()->SetEnabled(false);
        ConfigDataManager::I()->Init({});
        GameData::I()->SetData("");
        auto info = engine::Resources::Load<engine::Template>("Prefabs/GlobalInfo");
        engine::Instantiate(info.get());
        harness_.runtime().scenes().SetBuildList(engine::SceneDefinitionsFromBuildList());
    }

    engine::testkit::Harness& harness() { return harness_; }
    engine::Runtime& runtime() { return harness_.runtime(); }

    static void SetFighters(int player, int opponent) {
        GameManager::P1FighterID = {player};
        GameManager::P2FighterID = {opponent};
    }

    // Replaces the edges (left, right, ground, sky) of arena `arena`'s scene before it is loaded.
    void UseEdges(int arena, float left, float right, float ground, float sky) {
        const std::string name = ConfigDataManager::configMap->records.at(static_cast<size_t>(arena)).nameMap;
        const std::string path = "Scenes/Arenas/" + name;
        engine::Json scene = engine::Json::parse(*engine::Files::ReadAll(kAssets / (path + ".json")));
        engine::Json& map = scene["roots"][2]["components"]["MapInfo"];
        map["left"] = left;
        map["right"] = right;
        map["ground"] = ground;
        map["sky"] = sky;
        harness_.resources().AddText(path, scene.dump());
    }

    // Loads the arena's scene additively and waits for it; the profile's mini-map index names it.
    bool LoadArena(int arena) {
        GameData::I()->SetMiniMap(arena);
        auto load =
            runtime().scenes().LoadSceneAsync(ArenaSceneBuildIndex(arena), engine::LoadSceneMode::Additive);
        return harness_.RunUntil([&] { return load->isDone(); }, 10) && !load->failed();
    }

    // Starts the battle manager's load on the game manager and runs it to its end.
    bool LoadBattle() {
        BattleManager* manager = BattleManager::Find();
        if (manager == nullptr) return false;
        const engine::RoutineHandle load = GameManager::I()->StartCoroutine(manager->LoadBattle());
        return harness_.RunUntil([&] { return load.isDone(); }, 20) && opponent() != nullptr &&
               opponent()->stateID() == StateID::IdleStateID;
    }

    static BattleManager* manager() { return BattleManager::Find(); }
    static BaseCharacter* player() { return manager() ? manager()->PlayerCharacter.get() : nullptr; }
    static BaseCharacter* opponent() { return manager() ? manager()->EnemyCharacter.get() : nullptr; }
    static MapInfo* map() { return manager() ? manager()->CurrentMap() : nullptr; }
    static BattleCamera* camera() { return BattleCamera::Find(); }

private:
    engine::testkit::Harness harness_;
};

}  // namespace game::arena_world
