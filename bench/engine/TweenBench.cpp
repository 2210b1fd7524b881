// The tween pass with many running tweens: the pass alone per tween, and a whole frame with and
// without them, so the share of a frame that tweens take reads as a ratio.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Endless yoyo tweens never end, so every iteration advances the same number of running tweens.
void StartValueTweens(std::vector<float>& values) {
    for (float& v : values) {
        TweenFloat([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void StartLocalMoves(int count) {
    for (int i = 0; i < count; ++i) {
        SceneObject* o = SceneObject::Create("mover");
        TweenLocalMove(o->transform(), {10, 5, 0}, 0.5f).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
    }
}

void BM_TweenPassFloatValues(benchmark::State& state) {
    Runtime runtime;
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    StartValueTweens(values);
    TweenManager& tweens = TweenManager::Current();
    tweens.OnTweenPhase(kFrame, kFrame);  // the first pass only starts them
    for (auto _ : state) {
        tweens.OnTweenPhase(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenPassFloatValues)->Arg(1000);

void BM_TweenPassLocalMoves(benchmark::State& state) {
    Runtime runtime;
    StartLocalMoves(static_cast<int>(state.range(0)));
    TweenManager& tweens = TweenManager::Current();
    tweens.OnTweenPhase(kFrame, kFrame);
    for (auto _ : state) tweens.OnTweenPhase(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenPassLocalMoves)->Arg(1000);

// A whole frame of 1000 objects, with (1) and without (0) a local move on each.
void BM_FrameWithLocalMoves(benchmark::State& state) {
    Runtime runtime;
    constexpr int kObjects = 1000;
    if (state.range(0) != 0) {
        StartLocalMoves(kObjects);
    } else {
        for (int i = 0; i < kObjects; ++i) SceneObject::Create("still");
    }
    TweenManager::Current();  // the module exists in both runs
    runtime.Tick();
    for (auto _ : state) runtime.Tick();
}
BENCHMARK(BM_FrameWithLocalMoves)->Arg(0)->Arg(1);

}  // namespace
}  // namespace engine
