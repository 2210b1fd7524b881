// The cost of two fighters in an arena: a frame of two released fighters pressing into each other
// (their per-frame step and their mover's physics step with its ray casts), against the same frame
// with the fighters paused and still, and the state digest taken every frame. Compare the rows
// with each other, not with a clock: the fight frame's target is a small share of 20 us.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/scene/DigestRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/time/FrameClock.h"
#include "framework/core/TimeServer.h"
#include "game/battle/NpcControl.h"
#include "game/battle/PlayerControl.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/shell/GameManager.h"
#include "game/shell/RegisterGameTypes.h"

namespace {

constexpr double kFrame = engine::FrameClock::kDefaultFrame;

void Wall(const char* name, const char* layer, float x, float y, float w, float h) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->SetLayer(engine::LayerMask::NameToLayer(layer));
    object->transform().SetPosition({x, y, 0.0f});
    object->AddComponent<engine::BoxCollider2D>()->SetSize({w, h});
}

template <class T>
T* Fighter(const char* templatePath, int id, float x) {
    auto fighterTemplate = engine::Resources::Load<engine::Template>(templatePath);
    T* fighter = engine::Instantiate(fighterTemplate.get())->GetComponent<T>();
    fighter->transform().SetPosition({x, 0.0f, 0.0f});
    fighter->InitFighter(id, engine::Resources::Load<game::CharacterInfo>("CharacterInfo/kaito"),
                         engine::Resources::Load<game::CharacterPower>("CharacterPower/kaito"));
    return fighter;
}

struct Fight {
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    game::PlayerControl* player = nullptr;
    game::NpcControl* npc = nullptr;

    explicit Fight(bool released) {
        game::RegisterGameTypes();
        engine::SceneObject::Create("TimeServer")->AddComponent<brume::TimeServer>();
        game::GameManager::I()->SetEnabled(false);
        game::ConfigDataManager::I()->Init({});
        if (!game::ConfigDataManager::I()->InitDone()) throw std::runtime_error("the tables did not load");
        game::GameData::I()->SetData("");
        Wall("bottom", "MAP", 0, -5, 40, 10);
        Wall("left", "WALL", -15, 0, 10, 100);
        Wall("right", "WALL", 15, 0, 10, 100);
        player = Fighter<game::PlayerControl>("Characters/PLAYER", 1, -2.0f);
        npc = Fighter<game::NpcControl>("Characters/NPC", 2, 2.0f);
        player->SetEnemy(npc);
        npc->SetEnemy(player);
        player->StartFight();
        npc->StartFight();
        player->SetIsPause(!released);
        npc->SetIsPause(!released);
        for (int i = 0; i < 10; ++i) runtime->Tick(kFrame);  // settle on the floor
    }

    void Frame(bool pressing) {
        if (pressing) {
            player->physicHandler()->Move({0.1f, 0.0f});
            npc->physicHandler()->Move({-0.1f, 0.0f});
        }
        runtime->Tick(kFrame);
    }
};

void BM_ArenaFrameFightersStill(benchmark::State& state) {
    Fight fight(false);
    for (auto _ : state) fight.Frame(false);
}
BENCHMARK(BM_ArenaFrameFightersStill);

void BM_ArenaFrameFightersPressing(benchmark::State& state) {
    Fight fight(true);
    for (auto _ : state) fight.Frame(true);
}
BENCHMARK(BM_ArenaFrameFightersPressing);

void BM_ArenaFrameFightersPressingWithDigest(benchmark::State& state) {
    Fight fight(true);
    std::uint64_t digest = 0;
    for (auto _ : state) {
        fight.Frame(true);
        digest ^= engine::DigestRegistry::Current().Compute();
    }
    benchmark::DoNotOptimize(digest);
}
BENCHMARK(BM_ArenaFrameFightersPressingWithDigest);

}  // namespace
