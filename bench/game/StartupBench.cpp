// The start-up of the game, headless, from the first scene (the start-up filter) to the main menu
// on screen: engine context, scene files, the fifteen tables, the five saved records (a first run:
// no save file), the flash screen and the 7 seconds of game time the game waits for remote
// parameters that never come. The goal is under 100 ms of process time per boot.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "engine/device/Device.h"
#include "engine/res/SceneFiles.h"
#include "engine/scene/Runtime.h"
#include "engine/testkit/TempFolder.h"
#include "engine/time/FrameClock.h"
#include "framework/ui/CanvasManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/RegisterGameTypes.h"

namespace {

// One boot; answers the frames it took.
int BootToMainMenu(const std::filesystem::path& dataFolder) {
    engine::Runtime runtime;
    game::RegisterGameTypes();
    runtime.device().SetPersistentDataPath(dataFolder);
    runtime.scenes().SetBuildList(engine::SceneDefinitionsFromFiles({"Filter", "Game"}));
    runtime.scenes().LoadSceneAsync(0);
    int frames = 0;
    while (brume::CanvasManager::IsSpecificUIShown(game::GameManager::kMainMenu) == nullptr) {
        if (++frames > 60 * 60) throw std::runtime_error("the main menu did not open");
        runtime.Tick(engine::FrameClock::kDefaultFrame);
    }
    return frames;
}

void BM_StartupToMainMenu(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh folder per boot, so that every boot is a first run.
        auto folder = std::make_unique<engine::testkit::TempFolder>("duel-bench-");
        state.ResumeTiming();
        frames = BootToMainMenu(folder->path());
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupToMainMenu)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
