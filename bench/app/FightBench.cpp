// The cost of fights in the booted game, as `duel fight` plays them: the player's side scripted
// through the touch controls, the opponent the game's own, in the dojo.
//
//   BM_BattleFrame      one frame of two fighters fighting (a new fight, untimed, at each knock-out);
//                       its counters give the median and 99th-percentile frame, the heap
//                       allocations per frame and the share of frames that allocate at all.
//                       Goal: median under 20 us on one core.
//   BM_WholeFight       per iteration one whole fight: the arena's and the battle's load, the fight
//                       to the knock-out, the unload. Goal: 60,000 frames per second (1000 times
//                       real time at 60 frames per second).
//   BM_FightFrames      the same fights with the load and the unload left out of the timing.
//   BM_AutoSave*        the periodic 5-second save of the booted game's records: the check that
//                       finds nothing changed (what a fight pays every 300 frames) and a full write.
//
// Read the rows as ratios: `sim_seconds` (per second) is simulated time over wall time; the auto-save check's
// cost, spread over the 300 frames between two saves, compares with a battle frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/HeadlessFight.h"
#include "engine/testkit/TempFolder.h"
#include "framework/core/SaveGameManager.h"
#include "game/data/GameData.h"

namespace {

std::atomic<std::int64_t> gAllocations{0};

}  // namespace

// Every heap allocation of the process is counted, so a benchmark can tell allocations per frame.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double kFramesPerSecond = 60.0;

// One booted game for the whole process, in a folder of its own.
duel::AppOptions Options(const engine::testkit::TempFolder& folder) {
    duel::AppOptions options;
    options.dataDir = folder.path() / ".duel";
    options.seed = 1;
    options.now = engine::DateTime::ParseIso8601("2024-03-01T12:00:00Z");
    return options;
}

duel::GameBoot& Game() {
    static engine::testkit::TempFolder folder("duel-bench-");
    // Never destroyed: the engine context would outlive statics it uses, which go at exit first.
    static duel::GameBoot& boot = *std::make_unique<duel::GameBoot>(Options(folder)).release();
    static const bool booted = (boot.BootToMainMenu(), true);
    (void)booted;
    return boot;
}

duel::FightSetup Setup(std::uint64_t round) { return {1, 2, 0, 1 + round % 8}; }

struct Fight {
    explicit Fight(std::uint64_t round) : fight(Game().runtime(), Setup(round)) {
        fight.Load();
        fight.Start();
    }
    ~Fight() { fight.Unload(); }
    duel::HeadlessFight fight;
};

void BM_BattleFrame(benchmark::State& state) {
    std::uint64_t round = 0;
    auto fight = std::make_unique<Fight>(round);
    std::vector<double> frames;
    frames.reserve(1 << 22);
    std::int64_t allocations = 0;
    std::int64_t allocatingFrames = 0;
    for (auto _ : state) {
        const std::int64_t before = gAllocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        const bool fighting = fight->fight.Step();
        const auto end = std::chrono::steady_clock::now();
        const std::int64_t allocated = gAllocations.load(std::memory_order_relaxed) - before;
        allocations += allocated;
        allocatingFrames += allocated > 0 ? 1 : 0;
        if (frames.size() < frames.capacity())
            frames.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (!fighting) {
            state.PauseTiming();
            fight.reset();
            fight = std::make_unique<Fight>(++round);
            state.ResumeTiming();
        }
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_us"] = frames[frames.size() / 2];
        state.counters["p99_us"] = frames[frames.size() * 99 / 100];
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["allocating_frames"] =
        static_cast<double>(allocatingFrames) / static_cast<double>(state.iterations());
    state.counters["fights"] = static_cast<double>(round + 1);
}
BENCHMARK(BM_BattleFrame)->MinTime(2.0);

// Fight frames and wall time of whole fights, with or without their load and unload.
void RunFights(benchmark::State& state, bool timeTheLoad) {
    std::uint64_t round = 0;
    std::int64_t fightFrames = 0;
    for (auto _ : state) {
        if (!timeTheLoad) state.PauseTiming();
        duel::HeadlessFight fight(Game().runtime(), Setup(round++));
        fight.Load();
        if (!timeTheLoad) state.ResumeTiming();
        fightFrames += fight.Run().koFrame;
        if (!timeTheLoad) state.PauseTiming();
        fight.Unload();
        if (!timeTheLoad) state.ResumeTiming();
    }
    state.counters["fight_frames"] =
        benchmark::Counter(static_cast<double>(fightFrames), benchmark::Counter::kIsRate);
    state.counters["sim_seconds"] =
        benchmark::Counter(static_cast<double>(fightFrames) / kFramesPerSecond, benchmark::Counter::kIsRate);
}

void BM_WholeFight(benchmark::State& state) { RunFights(state, true); }
BENCHMARK(BM_WholeFight)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_FightFrames(benchmark::State& state) { RunFights(state, false); }
BENCHMARK(BM_FightFrames)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_AutoSaveNothingChanged(benchmark::State& state) {
    Game();
    brume::SaveGameManager* saves = brume::SaveGameManager::I();
    saves->Save(true, true, true);
    for (auto _ : state) saves->Save(true, true, true);
}
BENCHMARK(BM_AutoSaveNothingChanged);

void BM_AutoSaveAfterAChange(benchmark::State& state) {
    Game();
    brume::SaveGameManager* saves = brume::SaveGameManager::I();
    game::GameData* profile = game::GameData::I();
    for (auto _ : state) {
        profile->SetVibrationStatus(!profile->GetVibrationStatus());
        saves->Save(true, true, true);
    }
}
BENCHMARK(BM_AutoSaveAfterAChange)->Unit(benchmark::kMicrosecond);

}  // namespace
