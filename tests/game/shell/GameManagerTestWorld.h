#pragma once
// The game as it boots on a device: a fresh engine context over the repository's content (scene
// files, screen templates, tables), every type registered, and a log of the screens the stack
// pushed and popped with the scaled time of each change, measured from the frame in which the game
// manager started.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/res/SceneFiles.h"
#include "engine/rt/MulticastDelegate.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/testkit/Harness.h"
#include "framework/core/SaveGameManager.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/CanvasManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/RegisterGameTypes.h"

namespace game::testing_boot {

struct ScreenChange {
    std::string what;  // "push" or "pop"
    std::string path;
    double at = 0.0;  // seconds of scaled time since the game manager started
};

class GameWorld {
public:
    GameWorld() {
        RegisterGameTypes();
        Prepare();
    }

    engine::testkit::Harness& harness() { return h; }
    engine::Runtime& runtime() { return h.runtime(); }

    // Loads the game scene directly (scene 1) and runs until the game manager has started.
    void LoadGameScene() { Boot(1); }
    // Loads the start-up filter's scene (scene 0), which goes on to the game scene.
    void LoadFilterScene() { Boot(0); }

    GameManager* manager() const { return engine::FindObjectOfType<GameManager>(); }
    bool started() const { return !GameManager::P1FighterID.empty(); }
    // Seconds of scaled time since the frame in which the game manager started.
    double Since() const { return h.runtime().time().time() - startedAt_; }
    // Runs frames until `seconds` of scaled time have passed since the game manager started.
    void RunUntilSince(double seconds) {
        while (Since() + 1e-9 < seconds) h.Tick();
    }
    void RunSeconds(double seconds) { h.RunFrames(static_cast<int>(std::lround(seconds * 60.0))); }

    const std::vector<ScreenChange>& changes() const { return changes_; }
    std::vector<std::string> ChangeNames() const {
        std::vector<std::string> names;
        for (const ScreenChange& change : changes_) names.push_back(change.what + " " + change.path);
        return names;
    }
    const ScreenChange* Find(const std::string& what, const std::string& path) const {
        for (const ScreenChange& change : changes_) {
            if (change.what == what && change.path == path) return &change;
        }
        return nullptr;
    }
    bool MainMenuShown() const {
        return brume::CanvasManager::IsSpecificUIShown(GameManager::kMainMenu) != nullptr;
    }

    std::filesystem::path SaveFile() const {
        return h.dataFolder() / std::string(brume::SaveGameManager::MANDATORY_SAVE_NAME);
    }
    std::filesystem::path BackupFile() const {
        return h.dataFolder() / ("_" + std::string(brume::SaveGameManager::MANDATORY_SAVE_NAME));
    }

    // A second launch over the same data folder, booted again to the started game manager.
    void RelaunchGameScene() {
        h.Relaunch();
        Prepare();
        LoadGameScene();
    }

private:
    void Prepare() {
        changes_.clear();
        startedAt_ = 0.0;
        h.runtime().scenes().SetBuildList(engine::SceneDefinitionsFromFiles({"Filter", "Game"}));
        brume::CanvasManager::EventOnMenuPushed.Subscribe([this](brume::BaseUIMenu* screen) {
            changes_.push_back({"push", screen->UIIdentifier, Since()});
        });
        brume::CanvasManager::EventOnMenuPopped.Subscribe([this](brume::BaseUIMenu* screen) {
            changes_.push_back({"pop", screen->UIIdentifier, Since()});
        });
    }

    void Boot(int buildIndex) {
        h.runtime().scenes().LoadSceneAsync(buildIndex);
        ASSERT_TRUE(h.RunUntil([this] { return started(); }, 30)) << "the game manager never started";
        // The screen pushed inside the start frame was stamped against time 0; restamp it.
        startedAt_ = h.runtime().time().time();
        for (ScreenChange& change : changes_) change.at = 0.0;
    }

    mutable engine::testkit::Harness h;
    std::vector<ScreenChange> changes_;
    double startedAt_ = 0.0;
};

}  // namespace game::testing_boot
