#include "app/GameBoot.h"

#include <fmt/format.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/StartupScenes.h"
#include "engine/device/CurlWebBackend.h"
#include "engine/device/DeviceIdentifier.h"
#include "engine/device/DeviceSettingsFile.h"
#include "engine/device/Web.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "framework/core/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"
#include "game/shell/BrPlayerFilter.h"
#include "game/shell/GameManager.h"
#include "game/shell/RegisterGameTypes.h"

namespace duel {

void LogToStandardError() {
    spdlog::set_default_logger(
        std::make_shared<spdlog::logger>("duel", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()));
}
namespace {

// Game time the start-up may take, from the first frame to the main menu. The game's own wait for
// the remote parameters is 7 seconds, so this is only reached when something is broken.
constexpr double kBootLimitSeconds = 60.0;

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

// The UTC clock: the system's, or one starting at the given instant and following the frames.
void SetClock(engine::Runtime& runtime, const AppOptions& options) {
    if (!options.now) return;
    engine::FakeClock& clock = runtime.UseFakeClock();
    clock.Set(options.now->ticks());
    clock.SetFollow(true);
}

bool OnFilterScene(engine::Runtime& runtime) {
    const engine::Scene* active = runtime.scenes().activeScene();
    return active == nullptr || active->buildIndex() == kFilterScene;
}

bool MainMenuShown() {
    return brume::CanvasManager::IsSpecificUIShown(game::GameManager::kMainMenu) != nullptr;
}

}  // namespace

GameBoot::GameBoot(const AppOptions& options) {
    PrepareDataFolder(options.dataDir);
    runtime_ = std::make_unique<engine::Runtime>();
    game::RegisterGameTypes();
    runtime_->SetSeed(options.randomSeed());
    SetClock(*runtime_, options);
    runtime_->SetWeb(std::make_unique<engine::Web>(std::make_unique<engine::CurlWebBackend>()));
    LoadDevice(*runtime_, options);
    runtime_->scenes().SetBuildList(LoadStartupBuildList());
}

GameBoot::~GameBoot() = default;

void GameBoot::BootToMainMenu() {
    engine::Runtime& runtime = *runtime_;
    runtime.scenes().LoadSceneAsync(kFilterScene);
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

void GameBoot::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->Tick(engine::FrameClock::kDefaultFrame);
}

void GameBoot::Leave() { runtime_->SendApplicationPause(true); }

std::optional<std::string> GameBoot::ExitSaveError() const {
    const auto failure = brume::SaveGameManager::I()->LastSaveFailure(
        std::string(brume::SaveGameManager::MANDATORY_SAVE_NAME));
    if (!failure) return std::nullopt;
    return "the profile could not be saved to " + failure->path + ": " + failure->reason;
}

}  // namespace duel
