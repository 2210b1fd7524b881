// The cost of fights in the booted game, as `duel fight` plays them: the player's side scripted
// through the touch controls, the opponent the game's own, in the dojo.
//
//   BM_BattleFrame      one frame of two fighters fighting (a new fight, untimed, at each knock-out);
//                       its counters give the median and 99th-percentile frame, the heap
//                       allocations per frame and the share of frames that allocate at all. Goal: median
//                       under 20 us on one core.
//   BM_BattleFrameCloneArmy  the same, only frames during the clone-army ultimate (the costliest: its
//                       clones, dashes and volleys) of a Nyx mirror match whose player's side is
//                       kept at full energy. Same goal.
//   BM_WholeFight       per iteration one whole fight: the arena's and the battle's load, the fight
//                       to the knock-out, the unload. Goal: 60,000 frames per second (1000 times
//                       real time at 60 frames per second).
//   BM_FightFrames      the same fights with the load and the unload left out of the timing.
//   BM_MenuToMenuFight  per iteration one fight as `duel --fights` plays it: Fight on the main menu,
//                       the pre-battle and battle screens, the fight, the result popup's plain choice
//                       and the way back to the menu. `frames` counts every frame of it. Goal: at
//                       least half the frame rate of BM_WholeFight.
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
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/HeadlessFight.h"
#include "app/MenuFights.h"
#include "engine/testkit/TempFolder.h"
#include "framework/core/SaveGameManager.h"
#include "game/battle/BaseCharacter.h"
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
    explicit Fight(const duel::FightSetup& setup) : fight(Game().runtime(), setup) {
        fight.Load();
        fight.Start();
    }
    ~Fight() { fight.Unload(); }
    bool InUltimate() const {
        return fight.player()->stateID() == game::StateID::UltimateSkillStateID ||
               fight.opponent()->stateID() == game::StateID::UltimateSkillStateID;
    }
    duel::HeadlessFight fight;
};

// Timed frames: their lengths and the heap allocations they made, reported as counters.
class FrameTimes {
public:
    FrameTimes() { frames_.reserve(1 << 22); }
    // One frame of `fight`; answers whether it fights on, and its length in microseconds.
    std::pair<bool, double> Step(duel::HeadlessFight& fight) {
        const std::int64_t before = gAllocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        const bool fighting = fight.Step();
        const auto end = std::chrono::steady_clock::now();
        const std::int64_t allocated = gAllocations.load(std::memory_order_relaxed) - before;
        allocations_ += allocated;
        allocatingFrames_ += allocated > 0 ? 1 : 0;
        const double micros = std::chrono::duration<double, std::micro>(end - start).count();
        if (frames_.size() < frames_.capacity()) frames_.push_back(micros);
        ++count_;
        return {fighting, micros};
    }
    void Report(benchmark::State& state, std::uint64_t fights) {
        std::sort(frames_.begin(), frames_.end());
        if (!frames_.empty()) {
            state.counters["median_us"] = frames_[frames_.size() / 2];
            state.counters["p99_us"] = frames_[frames_.size() * 99 / 100];
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(allocations_) / static_cast<double>(std::max<std::int64_t>(count_, 1));
        state.counters["allocating_frames"] =
            static_cast<double>(allocatingFrames_) / static_cast<double>(std::max<std::int64_t>(count_, 1));
        state.counters["fights"] = static_cast<double>(fights);
    }

private:
    std::vector<double> frames_;
    std::int64_t allocations_ = 0;
    std::int64_t allocatingFrames_ = 0;
    std::int64_t count_ = 0;
};

void BM_BattleFrame(benchmark::State& state) {
    std::uint64_t round = 0;
    auto fight = std::make_unique<Fight>(Setup(round));
    FrameTimes times;
    for (auto _ : state) {
        if (!times.Step(fight->fight).first) {
            state.PauseTiming();
            fight.reset();
            fight = std::make_unique<Fight>(Setup(++round));
            state.ResumeTiming();
        }
    }
    times.Report(state, round + 1);
}
BENCHMARK(BM_BattleFrame)->MinTime(2.0);

duel::FightSetup CloneArmySetup(std::uint64_t round) { return {12, 12, 0, 1 + round % 8}; }

// Each iteration is one frame stepped while an ultimate runs; the frames between are not timed.
void BM_BattleFrameCloneArmy(benchmark::State& state) {
    std::uint64_t round = 0;
    auto fight = std::make_unique<Fight>(CloneArmySetup(round));
    FrameTimes times;
    for (auto _ : state) {
        bool fighting = true;
        while (fighting && !fight->InUltimate()) {
            game::BaseCharacter* player = fight->fight.player();
            player->SetMP(player->maxMP());
            fighting = fight->fight.Step();
        }
        double micros = 0.0;
        if (fighting) std::tie(fighting, micros) = times.Step(fight->fight);
        state.SetIterationTime(micros / 1e6);
        if (!fighting) {
            fight.reset();
            fight = std::make_unique<Fight>(CloneArmySetup(++round));
        }
    }
    times.Report(state, round + 1);
}
BENCHMARK(BM_BattleFrameCloneArmy)->UseManualTime()->MinTime(2.0);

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

void BM_MenuToMenuFight(benchmark::State& state) {
    engine::Runtime& runtime = Game().runtime();
    std::ostringstream lines;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const std::int64_t before = runtime.time().frameCount();
        duel::PlayMenuFights(runtime, 1, lines);
        frames += runtime.time().frameCount() - before;
        lines.str({});
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["sim_seconds"] =
        benchmark::Counter(static_cast<double>(frames) / kFramesPerSecond, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MenuToMenuFight)->Unit(benchmark::kMillisecond)->MinTime(3.0);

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
