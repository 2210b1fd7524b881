/*
 * Plays one whole run, from building the engine context to the save on exit, and reports it on two
 * streams. The printer is built after the boot object and before the first scene loads, so it sees
 * the start-up changes and is destroyed while the runtime still exists. Once the main menu is up,
 * the run either plays menu fights or ticks a given number of frames. Leaving the game starts the
 * save, so the save error is asked for only afterwards, and the summary comes last.
 */
#include "app/DuelRun.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "app/GameBoot.h"
#include "app/MenuFights.h"
#include "engine/io/Files.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "framework/core/SaveGameManager.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/CanvasManager.h"

namespace duel {
namespace {

// Prints one line per scene loaded or unloaded and per screen pushed or popped, until destroyed.
class ChangePrinter {
public:
    // The callbacks capture this, so the printer must stay at one address while they are
    // registered. The scene hooks are plain assignments, while the screen events give back tokens
    // to unsubscribe with.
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
    // The screen events are static and outlive this object, so a subscription left behind would
    // call into a destroyed printer.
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

void PrintSummary(const engine::Runtime& runtime, const AppOptions& options, std::ostream& out) {
    const std::filesystem::path save = options.dataDir / brume::SaveGameManager::MANDATORY_SAVE_NAME;
    // Tests only that the file exists, so a save from an earlier run in the same folder also gives
    // this line.
    if (engine::Files::Exists(save)) out << "saved: " << save.string() << "\n";
    out << fmt::format("summary: {} frames, {:.3f} s scaled time, seed {}\n", runtime.time().frameCount(),
                       runtime.time().time(), options.randomSeed());
}

}  // namespace

int RunDuel(const AppOptions& options, std::ostream& out, std::ostream& err) {
    if (options.fights > 0) LogToStandardError();
    try {
        GameBoot boot(options);
        ChangePrinter printer(boot.runtime(), out);
        // A RunError goes through Leave before it is rethrown; other exceptions go straight to the
        // outer catch.
        try {
            boot.BootToMainMenu();
            if (options.fights > 0) {
                PlayMenuFights(boot.runtime(), options.fights, out);
            } else {
                boot.RunFrames(options.frames);
            }
        } catch (const RunError&) {
            // Whatever was loaded is still saved on the way out.
            boot.Leave();
            throw;
        }
        boot.Leave();
        // A failed save turns a finished run into exit code 1, without a summary.
        if (const std::optional<std::string> saveError = boot.ExitSaveError()) throw RunError(*saveError);
        PrintSummary(boot.runtime(), options, out);
        return 0;
    } catch (const std::exception& e) {
        err << "duel: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace duel
