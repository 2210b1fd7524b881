#pragma once
// The smallest world the profile needs: a fresh engine context with its fake UTC clock, the time
// source, a fighter table in memory, screens that record how they were opened, and readers for
// the analytics events the simulated backend received.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/res/RegisterComponent.h"
#include "engine/rt/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "framework/core/TimeServer.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/RegisterFrameworkUiComponents.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/services/GameTracking.h"
#include "game/shell/GameManager.h"
#include "support/AnalyticsLog.h"
#include "support/framework/TrackingTestKit.h"
#include "support/game/TestRoster.h"

namespace game::testing_world {

// A screen that keeps what it was opened with.
class RecordingScreen : public brume::BaseUIMenu {
public:
    void Init(const brume::InitParams& initParams) override { params = initParams; }
    brume::InitParams params;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu)
};

struct Opened {
    std::string path;
    brume::InitParams params;
};

inline SkinItem Skin(const std::string& name) {
    SkinItem skin;
    skin.NameSkin = name;
    return skin;
}

inline SkinMaskItem Hat(const std::string& name) {
    SkinMaskItem hat;
    hat.NameSkinMask = name;
    return hat;
}

inline ConfigFighterRecord Fighter(std::int32_t id, CurrencyType currency, std::int32_t price,
                                   std::vector<std::string> skins, std::vector<std::string> hats) {
    ConfigFighterRecord row;
    row.id = id;
    row.name = "Fighter" + std::to_string(id);
    row.price_type = currency;
    row.unlock_price = price;
    for (const auto& name : skins) row.skinItems.push_back(Skin(name));
    for (const auto& name : hats) row.skinMaskItems.push_back(Hat(name));
    return row;
}

// Fighters 1 and 8 are free; 12 costs 5 advertisements; 20 costs gold first and 3 advertisements as
// its second price; 30 costs diamonds only.
inline std::vector<ConfigFighterRecord> DefaultRoster() {
    std::vector<ConfigFighterRecord> rows;
    rows.push_back(
        Fighter(1, CurrencyType::GOLD, 0, {"Default", "Red", "SkinMask", "Winter"}, {"Cap", "Crown"}));
    rows.push_back(Fighter(8, CurrencyType::GOLD, 0, {"Default", "Blue"}, {}));
    rows.push_back(
        Fighter(12, CurrencyType::ADS, 5, {"Default", "Blue", "SkinMask", "Winter"}, {"Halo", "Horns"}));
    ConfigFighterRecord mixed = Fighter(20, CurrencyType::GOLD, 500, {"Default", "Green", "Winter"}, {"Cap"});
    mixed.price_type_02 = CurrencyType::ADS;
    mixed.unlock_price_02 = 3;
    rows.push_back(mixed);
    rows.push_back(Fighter(30, CurrencyType::DIAMOND, 100, {"Default", "Pink", "Winter"}, {"Bandana"}));
    return rows;
}

class World {
public:
    explicit World(std::vector<ConfigFighterRecord> roster = DefaultRoster()) : roster_(std::move(roster)) {
        Populate();
    }

    // A second launch over the same data folder: a fresh engine context (profile, tables and
    // screens gone) with the world's scene and tables made again. The clock stays where it was.
    void Relaunch() {
        harness_.Relaunch();
        Populate();
    }

    engine::testkit::Harness& harness() { return harness_; }
    GameData& profile() { return *GameData::I(); }

    // Loads the profile from text (empty: a new player) and forgets what loading reported.
    GameData& Load(const std::string& text = "") {
        profile().SetData(text);
        ForgetReports();
        return profile();
    }

    void ForgetReports() {
        analytics_.Mark();
        opened_.clear();
    }

    // Analytics events since the last ForgetReports, as "name(key=value, ...)".
    std::vector<std::string> Analytics() const { return analytics_.Lines(); }

    // Screens opened since the last ForgetReports.
    const std::vector<Opened>& Screens() const { return opened_; }
    std::vector<std::string> ScreenPaths() const {
        std::vector<std::string> paths;
        for (const Opened& screen : opened_) paths.push_back(screen.path);
        return paths;
    }

    // Runs a frame's worth of routines, long enough for every once-a-second watcher to look again.
    void LetWatchersLook() { harness_.RunFrames(70); }
    void AdvanceClock(double seconds) { harness_.clock().Advance(seconds); }
    engine::DateTime Now() { return engine::DateTime::FromTicks(harness_.clock().UtcNowTicks()); }

    static void InstallRoster(std::vector<ConfigFighterRecord> roster) {
        testsupport::InstallRoster(std::move(roster));
    }

private:
    void Populate() {
        engine::SceneObject::Create("TimeServer")->AddComponent<brume::TimeServer>();
        // The game manager hosts the profile's watchers; disabled before its start step, it never
        // runs the start-up sequence (which would load the repository's tables and records).
        GameManager::I()->SetEnabled(false);
        InstallRoster(roster_);
        RegisterScreens();
        // The game's analytics, ready as they are in a running game.
        engine::SceneObject::Create("GameTracking")->AddComponent<GameTracking>();
        testsupport::MakeTrackingReady(harness_);
        analytics_.Mark();
        opened_.clear();
        brume::CanvasManager::EventOnMenuPushed.Subscribe([this](brume::BaseUIMenu* screen) {
            auto* recording = dynamic_cast<RecordingScreen*>(screen);
            opened_.push_back({screen->UIIdentifier, recording ? recording->params : brume::InitParams{}});
        });
    }

    void RegisterScreens() {
        brume::RegisterFrameworkUiComponents();
        static const bool registered = [] {
            engine::RegisterComponent<RecordingScreen, brume::BaseUIMenu>("RecordingScreen");
            return true;
        }();
        (void)registered;
        // The stack has no resource root until start-up sets one, so paths are looked up as they are.
        for (const char* path : {"Popup/RewardPopup", "Popup/MessagePopup", "Popup/NotCoinPopup"}) {
            harness_.resources().AddText(
                path, R"({"type": "Template", "components": {"RecordingScreen": {"_UILayer": 2}}})");
        }
    }

    engine::testkit::Harness harness_;
    std::vector<ConfigFighterRecord> roster_;
    testsupport::AnalyticsLog analytics_;
    std::vector<Opened> opened_;
};

// The value of a screen parameter, or a default when it is empty or of another type.
template <class T>
T Param(const Opened& screen, std::size_t index, T fallback = T{}) {
    if (index >= screen.params.size()) return fallback;
    const T* value = std::any_cast<T>(&screen.params[index]);
    return value ? *value : fallback;
}

}  // namespace game::testing_world
