#pragma once
// The stand-in's own device settings file (device.json in the data folder), so that a run can be
// repeated with the same identifier and the same device. Keys, all optional:
//   language (integer, SystemLanguage), region (two letters, or null when unavailable),
//   reachability (integer, NetworkReachability), deviceUniqueIdentifier, version, appId (texts),
//   screenWidth, screenHeight (positive integers), remoteConfigUrl (text, empty for none),
//   remoteConfigTimeout (seconds, above 0 and at most 3600), ads (an object: fill "filled", "noFill"
//   or "silent"; display "shown" or "fails"; shownFrames, a positive integer; reward "granted" or
//   "skipped"; rewardTiming "beforeHide" or "afterHide"), store (an object: outcome "success",
//   "cancel", "failure" or "pending"; message, the failure's text; frames, a positive integer;
//   reportedId, a store id a success reports instead of the one bought).
// The data folder itself is not in the file: the file lives inside it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/DeviceSettings.h"

namespace engine {

inline constexpr std::string_view kDeviceSettingsFileName = "device.json";

// Reads settings text over `settings`: keys present replace its values, missing keys keep them.
// On an error (not JSON, not an object, an unknown key, a wrong type or range) `settings` is left
// untouched and the returned text names `fileName`, the key and what was wrong.
std::optional<std::string> ReadDeviceSettings(const std::string& text, std::string_view fileName,
                                              DeviceSettings& settings);

// Every key, in the order listed above, indented for a person to edit.
std::string DeviceSettingsToJson(const DeviceSettings& settings);

// Writes the file through a temporary file and a rename, creating its folder when needed, so a
// crash never leaves half a file. Returns the error text on failure.
std::optional<std::string> WriteDeviceSettingsFile(const std::filesystem::path& file,
                                                   const DeviceSettings& settings);

}  // namespace engine
