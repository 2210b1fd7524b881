// The cost of the frame loop itself: a frame of many behaviours and waiting routines, and the churn
// of creating and destroying objects. The frame benchmarks also report the real-time factor: the
// seconds of game time (frames of 1/60 s) one second of this machine runs.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/routine/Routine.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

constexpr double kFrame = FrameClock::kDefaultFrame;

class Ticker : public Behaviour {
public:
    std::int64_t ticks = 0;

    Routine WaitLong() { co_await WaitForSeconds(1e9); }
    Routine WaitForNever() {
        co_await WaitUntil([this] { return ticks < 0; });
    }
    Routine EveryFrame() {
        while (true) co_await NextFrame{};
    }

protected:
    void Update() override { ++ticks; }
};

// Seconds of game time (frames of 1/60 s) run per second of wall-clock time: the real-time factor.
void ReportRealtimeFactor(benchmark::State& state) {
    state.counters["game_seconds"] =
        benchmark::Counter(kFrame, benchmark::Counter::kIsIterationInvariantRate);
}

// A world of `behaviours` tickers; the routines are spread over them: half wait a billion seconds,
// a quarter wait on a predicate that never holds, a quarter resume every frame.
void BuildWorld(int behaviours, int routines) {
    for (int i = 0; i < behaviours; ++i) SceneObject::Create("ticker")->AddComponent<Ticker>();
    auto tickers = FindObjectsOfType<Ticker>();
    for (int r = 0; r < routines && !tickers.empty(); ++r) {
        Ticker* host = tickers[static_cast<size_t>(r) % tickers.size()];
        switch (r % 4) {
            case 0:
            case 1:
                host->StartCoroutine(host->WaitLong());
                break;
            case 2:
                host->StartCoroutine(host->WaitForNever());
                break;
            default:
                host->StartCoroutine(host->EveryFrame());
                break;
        }
    }
}

void BM_Frame(benchmark::State& state) {
    Runtime runtime;
    BuildWorld(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    runtime.Tick(kFrame);  // start steps out of the way
    for (auto _ : state) runtime.Tick(kFrame);
    ReportRealtimeFactor(state);
}
BENCHMARK(BM_Frame)->ArgNames({"behaviours", "routines"})->Args({0, 0})->Args({1000, 0})->Args({1000, 1000});

void BM_CreateAndDestroy100Objects(benchmark::State& state) {
    Runtime runtime;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) SceneObject::Create("churn")->AddComponent<Ticker>();
        for (Ticker* t : runtime.FindObjectsOfType<Ticker>()) SceneObject::Destroy(&t->gameObject());
        runtime.Tick(kFrame);  // the destruction pass carries the destroys out
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CreateAndDestroy100Objects);

}  // namespace
}  // namespace engine
