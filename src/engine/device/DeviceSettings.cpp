#include "engine/device/DeviceSettings.h"

#include <cstdlib>

namespace engine {
namespace {

// Only an absolute directory counts: a relative XDG variable is invalid and must be ignored.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace

std::filesystem::path DefaultPersistentDataPath(std::string_view appId) {
    if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *dataHome / appId;
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / appId;
    return std::filesystem::path(".") / appId;
}

}  // namespace engine
