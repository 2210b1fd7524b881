#include "app/DuelRun.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "app/BootLoader.h"
#include "app/StartupScenes.h"
#include "engine/device/DeviceSettingsFile.h"
#include "engine/io/Files.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace duel {
namespace {

// What stops a run before or while it runs; its text is the whole error line.
class RunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void PrepareDataFolder(const std::filesystem::path& folder) {
    if (!engine::Files::CreateDirectories(folder)) {
        throw RunError("cannot create the data folder " + folder.string());
    }
}

// The device comes from device.json in the data folder, created on the first run, so every later
// run sees the same device identifier.
void LoadDevice(engine::Runtime& runtime, const std::filesystem::path& dataDir) {
    engine::Device& device = runtime.device();
    device.SetPersistentDataPath(dataDir);
    if (auto error = device.LoadOrCreate(dataDir / engine::kDeviceSettingsFileName)) throw RunError(*error);
}

void PrintSceneChanges(engine::Runtime& runtime, std::ostream& out) {
    engine::SceneManager& scenes = runtime.scenes();
    scenes.onSceneLoaded = [&runtime, &out](engine::Scene& scene, engine::LoadSceneMode) {
        out << fmt::format("scene loaded: {} {} (frame {})\n", scene.buildIndex(), scene.name(),
                           runtime.time().frameCount());
    };
    scenes.onSceneUnloaded = [&runtime, &out](engine::Scene& scene) {
        out << fmt::format("scene unloaded: {} {} (frame {})\n", scene.buildIndex(), scene.name(),
                           runtime.time().frameCount());
    };
}

void RunFrames(engine::Runtime& runtime, int frames) {
    for (int i = 0; i < frames; ++i) runtime.Tick(engine::FrameClock::kDefaultFrame);
}

void PrintSummary(const engine::Runtime& runtime, const AppOptions& options, std::ostream& out) {
    out << fmt::format("summary: {} frames, {:.3f} s scaled time, seed {}\n", runtime.time().frameCount(),
                       runtime.time().time(), options.seed);
}

}  // namespace

int RunDuel(const AppOptions& options, std::ostream& out, std::ostream& err) {
    try {
        PrepareDataFolder(options.dataDir);
        BootLoader::Register();
        engine::Runtime runtime;
        runtime.SetSeed(options.seed);
        LoadDevice(runtime, options.dataDir);
        runtime.scenes().SetBuildList(LoadStartupBuildList());
        PrintSceneChanges(runtime, out);
        runtime.scenes().LoadSceneAsync(kFilterScene);
        RunFrames(runtime, options.frames);
        // Leaving the process is the application going to the background: the game saves there.
        runtime.SendApplicationPause(true);
        PrintSummary(runtime, options, out);
        runtime.scenes().onSceneLoaded = nullptr;
        runtime.scenes().onSceneUnloaded = nullptr;
        return 0;
    } catch (const std::exception& e) {
        err << "duel: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace duel
