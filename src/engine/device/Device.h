#pragma once
// The device and application information the game reads from the platform: language, region,
// reachability, identifier, data folder, version, application id, screen size, and the address
// opener. Owned by the engine context; tests override any value.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DeviceSettings.h"

namespace engine {

class Device {
public:
    // Default settings with a freshly generated identifier.
    Device();
    // An empty identifier in `settings` is replaced by a generated one, with a warning.
    explicit Device(DeviceSettings settings);

    const DeviceSettings& settings() const { return settings_; }
    void SetSettings(DeviceSettings settings);

    // Reads the settings file, or creates it from the current settings when it does not exist, so
    // the next run finds the same identifier. A file without an identifier (or with an empty one)
    // gets the current one written into it. Returns the error text when the file cannot be read or is
    // broken (the settings are then unchanged) or cannot be written (the settings are then those
    // that could not be saved).
    std::optional<std::string> LoadOrCreate(const std::filesystem::path& file);

    SystemLanguage systemLanguage() const { return settings_.systemLanguage; }
    // Empty when the region is unavailable.
    const std::optional<std::string>& region() const { return settings_.region; }
    NetworkReachability internetReachability() const { return settings_.reachability; }
    // Never empty.
    const std::string& deviceUniqueIdentifier() const { return settings_.deviceUniqueIdentifier; }
    const std::filesystem::path& persistentDataPath() const { return settings_.persistentDataPath; }
    const std::string& version() const { return settings_.version; }
    const std::string& appId() const { return settings_.appId; }
    int screenWidth() const { return settings_.screenWidth; }
    int screenHeight() const { return settings_.screenHeight; }

    void SetSystemLanguage(SystemLanguage language) { settings_.systemLanguage = language; }
    void SetRegion(std::optional<std::string> region) { settings_.region = std::move(region); }
    void SetInternetReachability(NetworkReachability reachability) { settings_.reachability = reachability; }
    // An empty identifier is refused: a generated one takes its place, with a warning.
    void SetDeviceUniqueIdentifier(std::string identifier);
    void SetPersistentDataPath(std::filesystem::path path) { settings_.persistentDataPath = std::move(path); }
    void SetVersion(std::string version) { settings_.version = std::move(version); }
    void SetAppId(std::string appId) { settings_.appId = std::move(appId); }
    // Pixels; a size that is not positive is refused with a warning.
    void SetScreenSize(int width, int height);

    // Opens an address in the platform browser, which here means recording it. Only http, https
    // and store (market) addresses are accepted; anything else is refused with a warning, so
    // content can never make the device open a local file or run a custom scheme.
    bool OpenURL(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    void EnsureIdentifier();

    DeviceSettings settings_;
    std::vector<std::string> openedUrls_;
};

}  // namespace engine
