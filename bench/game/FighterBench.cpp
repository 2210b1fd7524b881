// The cost of two fighters in an arena: a frame of two released fighters pressing into each other
// (their per-frame step and their mover's physics step with its ray casts), against the same frame
// with the fighters paused and still, and the state digest taken every frame. Compare the rows
// with each other, not with a clock: the fight frame's target is a small share of 20 us.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchArena.h"
#include "engine/scene/DigestRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/time/FrameClock.h"
#include "game/battle/NpcControl.h"
#include "game/battle/PlayerControl.h"

namespace {

constexpr double kFrame = engine::FrameClock::kDefaultFrame;

struct Fight {
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    game::PlayerControl* player = nullptr;
    game::NpcControl* npc = nullptr;

    explicit Fight(bool released) {
        bench_arena::SetUp();
        player = bench_arena::Fighter<game::PlayerControl>("Characters/PLAYER", 1, "kaito", -2.0f);
        npc = bench_arena::Fighter<game::NpcControl>("Characters/NPC", 2, "kaito", 2.0f);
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
