#include "app/DuelRun.h"

#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/StartupScenes.h"
#include "engine/device/CurlWebBackend.h"
#include "engine/device/DeviceIdentifier.h"
#include "engine/device/DeviceSettingsFile.h"
#include "engine/device/Web.h"
#include "engine/io/Files.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "framework/core/SaveGameManager.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/CanvasManager.h"
#include "game/shell/BrPlayerFilter.h"
#include "game/shell/GameManager.h"
#include "game/shell/RegisterGameTypes.h"

namespace duel {
namespace {

// Game time the start-up may take, from the first frame to the main menu. The game's own wait for
// the remote parameters is 7 seconds, so this is only reached when something is broken.
constexpr double kBootLimitSeconds = 60.0;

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
// run sees the same device identifier. A first run with a seed takes its identifier from the seed.
void LoadDevice(engine::Runtime& runtime, const AppOptions& options) {
    const std::filesystem::path& dataDir = options.dataDir;
    engine::Device& device = runtime.device();
    device.SetPersistentDataPath(dataDir);
    if (options.seed) device.SetDeviceUniqueIdentifier(engine::DeviceIdentifierFromSeed(*options.seed));
    if (auto error = device.LoadOrCreate(dataDir / engine::kDeviceSettingsFileName)) throw RunError(*error);
}

// Prints one line per scene loaded or unloaded and per screen pushed or popped, until destroyed.
class ChangePrinter {
public:
    ChangePrinter(engine::Runtime& runtime, std::ostream& out) : runtime_(runtime), out_(out) {
        engine::SceneManager& scenes = runtime.scenes();
        scenes.onSceneLoaded = [this](engine::Scene& scene, engine::LoadSceneMode) {
            Line("scene loaded", fmt::format("{} {}", scene.buildIndex(), scene.name()));
        };
        scenes.onSceneUnloaded = [this](engine::Scene& scene) {
            Line("scene unloaded", fmt::format("{} {}", scene.buildIndex(), scene.name()));
        };
        pushed_ = brume::CanvasManager::EventOnMenuPushed.Subscribe(
            [this](brume::BaseUIMenu* screen) { Line("screen pushed", screen->UIIdentifier); });
        popped_ = brume::CanvasManager::EventOnMenuPopped.Subscribe(
            [this](brume::BaseUIMenu* screen) { Line("screen popped", screen->UIIdentifier); });
    }
    ~ChangePrinter() {
        runtime_.scenes().onSceneLoaded = nullptr;
        runtime_.scenes().onSceneUnloaded = nullptr;
        brume::CanvasManager::EventOnMenuPushed.Unsubscribe(pushed_);
        brume::CanvasManager::EventOnMenuPopped.Unsubscribe(popped_);
    }
    ChangePrinter(const ChangePrinter&) = delete;
    ChangePrinter& operator=(const ChangePrinter&) = delete;

private:
    void Line(const char* what, const std::string& subject) {
        out_ << fmt::format("{}: {} (frame {})\n", what, subject, runtime_.time().frameCount());
    }

    engine::Runtime& runtime_;
    std::ostream& out_;
    engine::SubscriptionToken pushed_;
    engine::SubscriptionToken popped_;
};

bool OnFilterScene(engine::Runtime& runtime) {
    const engine::Scene* active = runtime.scenes().activeScene();
    return active == nullptr || active->buildIndex() == kFilterScene;
}

bool MainMenuShown() {
    return brume::CanvasManager::IsSpecificUIShown(game::GameManager::kMainMenu) != nullptr;
}

// The UTC clock: the system's, or one starting at the given instant and following the frames.
void SetClock(engine::Runtime& runtime, const AppOptions& options) {
    if (!options.now) return;
    engine::FakeClock& clock = runtime.UseFakeClock();
    clock.Set(options.now->ticks());
    clock.SetFollow(true);
}

// Runs frames until the main menu is on screen. While the start-up filter waits for a geo-IP answer
// from the network, the frames follow the wall clock, so that its time-out (real time) and the boot
// limit (game time) measure the same thing; at any other time (always, when no geo-IP address is
// set) frames run as fast as they can, and their count does not depend on the network.
void BootToMainMenu(engine::Runtime& runtime) {
    const auto frame = std::chrono::duration<double>(engine::FrameClock::kDefaultFrame);
    while (!MainMenuShown()) {
        if (const auto* filter = runtime.FindObjectOfType<game::BrPlayerFilter>();
            filter && filter->startStopped()) {
            throw RunError(
                "the start-up filter stopped the start on this device (see the language and region in " +
                std::string(engine::kDeviceSettingsFileName) + ")");
        }
        if (runtime.time().unscaledTime() > kBootLimitSeconds) {
            throw RunError(
                fmt::format("the main menu did not open within {} s of game time", kBootLimitSeconds));
        }
        const bool waitingForTheNetwork = OnFilterScene(runtime) && runtime.web().pendingCount() > 0;
        runtime.Tick(engine::FrameClock::kDefaultFrame);
        if (waitingForTheNetwork) std::this_thread::sleep_for(frame);
    }
}

void RunFrames(engine::Runtime& runtime, int frames) {
    for (int i = 0; i < frames; ++i) runtime.Tick(engine::FrameClock::kDefaultFrame);
}

// The error line of a failed exit save: the game retried during the run, and the last attempt at
// the profile's file did not reach the disk.
std::optional<std::string> ExitSaveError() {
    const auto failure = brume::SaveGameManager::I()->LastSaveFailure(
        std::string(brume::SaveGameManager::MANDATORY_SAVE_NAME));
    if (!failure) return std::nullopt;
    return "the profile could not be saved to " + failure->path + ": " + failure->reason;
}

void PrintSummary(const engine::Runtime& runtime, const AppOptions& options, std::ostream& out) {
    const std::filesystem::path save = options.dataDir / brume::SaveGameManager::MANDATORY_SAVE_NAME;
    if (engine::Files::Exists(save)) out << "saved: " << save.string() << "\n";
    out << fmt::format("summary: {} frames, {:.3f} s scaled time, seed {}\n", runtime.time().frameCount(),
                       runtime.time().time(), options.randomSeed());
}

}  // namespace

int RunDuel(const AppOptions& options, std::ostream& out, std::ostream& err) {
    try {
        PrepareDataFolder(options.dataDir);
        engine::Runtime runtime;
        game::RegisterGameTypes();
        runtime.SetSeed(options.randomSeed());
        SetClock(runtime, options);
        runtime.SetWeb(std::make_unique<engine::Web>(std::make_unique<engine::CurlWebBackend>()));
        LoadDevice(runtime, options);
        runtime.scenes().SetBuildList(LoadStartupBuildList());
        ChangePrinter printer(runtime, out);
        runtime.scenes().LoadSceneAsync(kFilterScene);
        try {
            BootToMainMenu(runtime);
            RunFrames(runtime, options.frames);
        } catch (const RunError&) {
            // Whatever was loaded is still saved on the way out.
            runtime.SendApplicationPause(true);
            throw;
        }
        // Leaving the process is the application going to the background: the game saves there.
        runtime.SendApplicationPause(true);
        if (const std::optional<std::string> saveError = ExitSaveError()) throw RunError(*saveError);
        PrintSummary(runtime, options, out);
        return 0;
    } catch (const std::exception& e) {
        err << "duel: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace duel
