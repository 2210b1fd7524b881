/*
 * Holds the platform's answers in one settings_ value and lets callers replace them whole or one
 * at a time. Identifiers given from outside pass through EnsureIdentifier, and LoadOrCreate fills
 * in a missing one itself, so code that reads the identifier need not handle an empty text.
 * LoadOrCreate ties the value to a JSON file, changing settings_ only once the whole file has been
 * read. OpenURL launches nothing: it checks the scheme and records the address.
 */
#include "engine/device/Device.h"

#include <array>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/device/DeviceIdentifier.h"
#include "engine/device/DeviceSettingsFile.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

// Returns the error text, or nothing on success; `text` is assigned only after the whole read went
// well.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return file.string() + ": cannot open the settings file";
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return file.string() + ": cannot read the settings file";
    text = std::move(buffer).str();
    return std::nullopt;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The scheme of an address, lower-cased; empty when it has none.
std::string SchemeOf(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme.push_back(AsciiLower(c));
    return scheme;
}

}  // namespace

Device::Device() { settings_.deviceUniqueIdentifier = GenerateDeviceIdentifier(); }

Device::Device(DeviceSettings settings) { SetSettings(std::move(settings)); }

void Device::SetSettings(DeviceSettings settings) {
    settings_ = std::move(settings);
    EnsureIdentifier();
}

void Device::SetDeviceUniqueIdentifier(std::string identifier) {
    settings_.deviceUniqueIdentifier = std::move(identifier);
    EnsureIdentifier();
}

void Device::EnsureIdentifier() {
    if (!settings_.deviceUniqueIdentifier.empty()) return;
    settings_.deviceUniqueIdentifier = GenerateDeviceIdentifier();
    Log::Warning("Device: an empty device identifier was given; using the generated " +
                 settings_.deviceUniqueIdentifier);
}

void Device::SetScreenSize(int width, int height) {
    // Both sides are checked before either is stored, so a refused size never leaves a new width
    // beside an old height.
    if (width <= 0 || height <= 0) {
        Log::Warning("Device: ignored a screen size that is not positive: " + std::to_string(width) + " x " +
                     std::to_string(height));
        return;
    }
    settings_.screenWidth = width;
    settings_.screenHeight = height;
}

std::optional<std::string> Device::LoadOrCreate(const std::filesystem::path& file) {
    std::error_code ec;
    // exists() also returns false when the check itself fails; only `ec` tells that from a missing
    // file, which may be created.
    if (!std::filesystem::exists(file, ec)) {
        if (ec) return file.string() + ": cannot check the settings file: " + ec.message();
        return WriteDeviceSettingsFile(file, settings_);
    }

    if (!std::filesystem::is_regular_file(file, ec)) {
        return file.string() + ": the settings file is not a regular file";
    }
    std::string text;
    if (auto error = ReadWholeFile(file, text)) return error;
    DeviceSettings read = settings_;
    // Cleared so that an identifier found after reading can only have come from the file, not from
    // the current settings.
    read.deviceUniqueIdentifier.clear();
    if (auto error = ReadDeviceSettings(text, file.string(), read)) return error;

    // The current identifier is never empty, so a file without one adopts it and keeps it.
    const bool fileHasIdentifier = !read.deviceUniqueIdentifier.empty();
    if (!fileHasIdentifier) {
        read.deviceUniqueIdentifier = settings_.deviceUniqueIdentifier;
        Log::Warning(file.string() + ": no device identifier; saving " + read.deviceUniqueIdentifier);
    }
    // Adopted before the write, so a failed save still leaves the loaded values in use.
    settings_ = std::move(read);
    return fileHasIdentifier ? std::nullopt : WriteDeviceSettingsFile(file, settings_);
}

bool Device::OpenURL(std::string_view url) {
    static constexpr std::array<std::string_view, 3> kAccepted = {"http", "https", "market"};
    const auto scheme = SchemeOf(url);
    for (auto accepted : kAccepted) {
        if (scheme == accepted) {
            openedUrls_.emplace_back(url);
            return true;
        }
    }
    Log::Warning("Device: refused to open an address that is not http, https or market: " + std::string(url));
    return false;
}

}  // namespace engine
