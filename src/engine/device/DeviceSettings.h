#pragma once
// What the platform tells the game about the device and the application. Everything here is
// injectable: a run reads it from the stand-in's settings file (DeviceSettingsFile.h) and tests set
// it directly.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/NetworkReachability.h"
#include "engine/device/SystemLanguage.h"
#include "engine/media/VideoScript.h"
#include "engine/sdk/AdUnitScript.h"
#include "engine/sdk/PurchaseScript.h"

namespace engine {

inline constexpr std::string_view kDefaultAppId = "com.example.duel";

// The per-user data directory on Linux: $XDG_DATA_HOME/<appId>, else ~/.local/share/<appId>, else
// ./<appId> when neither variable is set.
std::filesystem::path DefaultPersistentDataPath(std::string_view appId);

struct DeviceSettings {
    SystemLanguage systemLanguage = SystemLanguage::English;
    // The current region's two-letter code; empty when the platform cannot tell the region.
    std::optional<std::string> region = "US";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // Empty means "not chosen yet": a Device replaces it with a generated identifier.
    std::string deviceUniqueIdentifier;
    std::filesystem::path persistentDataPath = DefaultPersistentDataPath(kDefaultAppId);
    std::string version = "1.0";
    std::string appId = std::string(kDefaultAppId);
    // Pixels.
    int screenWidth = 1920;
    int screenHeight = 1080;
    // The simulated services. The mobile backend fetches its remote parameters from this http or
    // https address (empty: there is none, and every fetch fails), waiting at most
    // remoteConfigTimeout seconds of real time; the ad network answers every unit by `ads`, the store
    // every purchase by `store`.
    std::string remoteConfigUrl{};
    double remoteConfigTimeout = 10.0;
    AdUnitScript ads{};
    PurchaseScript store{};
    // The headless video player.
    VideoScript video{};

    bool operator==(const DeviceSettings&) const = default;
};

}  // namespace engine
