/*
 * Turns device settings into JSON text and back, and saves that text so that a reader finds either
 * the old file or the complete new one. Reading looks each top-level key up in a table of small
 * readers, which check a value's type and range before storing it; the ads, video and store
 * objects have readers of their own with inner keys. A missing key keeps the value the caller
 * passed in, while an unknown key or a bad value fails the whole read and leaves the caller's
 * settings as they were. Writing uses the same keys and name tables, so both directions must
 * change together.
 */
#include "engine/device/DeviceSettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <system_error>

#include "engine/io/Json.h"

namespace engine {
namespace {

// Applies one key's value; returns what was wrong with it, or nothing.
using KeyReader = std::function<std::optional<std::string>(const Json&, DeviceSettings&)>;

// Like the other readers here, it leaves `out` alone when it returns an error.
std::optional<std::string> ReadText(const Json& value, std::string& out) {
    if (!value.is_string()) return "expected a text";
    out = value.get<std::string>();
    return std::nullopt;
}

// The value is read as 64 bits and compared before it is narrowed: 2147483648 is refused instead
// of wrapping to a negative int. A number written with a fraction, such as 1920.0, is not an
// integer here and is refused too.
std::optional<std::string> ReadPositiveInt(const Json& value, int& out) {
    if (!value.is_number_integer()) return "expected a positive integer";
    const auto number = value.get<int64_t>();
    if (number <= 0 || number > INT_MAX) return "expected a positive integer";
    out = static_cast<int>(number);
    return std::nullopt;
}

// Plain ranges keep the answer independent of the locale and well defined for a negative char,
// which std::isalpha does not promise.
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Null and a missing key differ: null clears the region, while a missing key never gets here and
// keeps the earlier one. Letters are stored in the case they were written in.
std::optional<std::string> ReadRegion(const Json& value, std::optional<std::string>& out) {
    if (value.is_null()) {
        out.reset();
        return std::nullopt;
    }
    const char* const kExpected = "expected a two-letter region code, or null when unavailable";
    if (!value.is_string()) return kExpected;
    auto code = value.get<std::string>();
    if (code.size() != 2 || !IsAsciiLetter(code[0]) || !IsAsciiLetter(code[1])) return kExpected;
    out = std::move(code);
    return std::nullopt;
}

// Empty, or an http or https address: the web client speaks nothing else.
std::optional<std::string> ReadAddress(const Json& value, std::string& out) {
    std::string address;
    if (ReadText(value, address)) return "expected a text";
    if (!address.empty() && !address.starts_with("http://") && !address.starts_with("https://")) {
        return "expected an http or https address, or the empty text";
    }
    out = std::move(address);
    return std::nullopt;
}

std::optional<std::string> ReadSeconds(const Json& value, double& out) {
    constexpr double kMaxSeconds = 3600.0;
    const char* const kExpected = "expected a number of seconds above 0 and at most 3600";
    if (!value.is_number()) return kExpected;
    const auto seconds = value.get<double>();
    // Stated as the accepted range and then negated, so a NaN, for which every comparison is
    // false, is refused as well. 0 is refused and 3600 is accepted.
    if (!(seconds > 0.0 && seconds <= kMaxSeconds)) return kExpected;
    out = seconds;
    return std::nullopt;
}

// One of the names, in the order of the enum's values.
template <class Enum, size_t N>
std::optional<std::string> ReadChoice(const Json& value, const std::array<const char*, N>& names, Enum& out) {
    // The message is built while the names are compared and is used only if none matches; for
    // kRewardNames it ends as: expected one of "granted", "skipped".
    std::string expected = "expected one of";
    for (size_t i = 0; i < N; ++i) {
        if (value.is_string() && value.get<std::string>() == names[i]) {
            out = static_cast<Enum>(i);
            return std::nullopt;
        }
        expected += std::string(i == 0 ? " \"" : ", \"") + names[i] + "\"";
    }
    return expected;
}

// A name's position is its enum value: ReadChoice casts the index to the enum and
// DeviceSettingsToJson indexes with the enum, so "noFill" stands for value 1. Reordering or
// inserting an enumerator needs the same change here, or files would silently change meaning.
constexpr std::array<const char*, 3> kFillNames{"filled", "noFill", "silent"};
constexpr std::array<const char*, 3> kDisplayNames{"shown", "fails", "silent"};
constexpr std::array<const char*, 2> kRewardNames{"granted", "skipped"};
constexpr std::array<const char*, 2> kRewardTimingNames{"beforeHide", "afterHide"};

std::optional<std::string> ReadFlag(const Json& value, bool& out) {
    if (!value.is_boolean()) return "expected true or false";
    out = value.get<bool>();
    return std::nullopt;
}

// A revenue in currency units, or null for none.
std::optional<std::string> ReadRevenue(const Json& value, std::optional<double>& out) {
    if (value.is_null()) {
        out.reset();
        return std::nullopt;
    }
    const char* const kExpected = "expected a revenue of 0 or more, or null for none";
    if (!value.is_number()) return kExpected;
    const auto revenue = value.get<double>();
    // The upper bound also keeps out infinity, and a NaN fails both comparisons.
    if (!(revenue >= 0.0 && revenue < 1e9)) return kExpected;
    out = revenue;
    return std::nullopt;
}

// The video player's script; a problem is reported as "/<inner key>: what".
std::optional<std::string> ReadVideoScript(const Json& value, VideoScript& out) {
    if (!value.is_object()) return "expected an object";
    // Work goes on in a copy that starts from the current script: inner keys left out keep their
    // values, and an error halfway changes nothing in `out`.
    VideoScript read = out;
    for (const auto& [key, inner] : value.items()) {
        std::optional<std::string> error;
        if (key == "prepareFrames") {
            error = ReadPositiveInt(inner, read.prepareFrames);
        } else if (key == "lengthSeconds") {
            error = ReadSeconds(inner, read.lengthSeconds);
        } else {
            error = "unknown key";
        }
        // The leading slash lets ErrorAt join this to the outer key, giving a path such as
        // /video/lengthSeconds.
        if (error) return "/" + key + ": " + *error;
    }
    out = read;
    return std::nullopt;
}

// The ad network's script; a problem is reported as "/<inner key>: what".
std::optional<std::string> ReadAdScript(const Json& value, AdUnitScript& out) {
    if (!value.is_object()) return "expected an object";
    // Starts from the current script, so {"fill": "silent"} changes the fill alone and keeps the
    // other ad values.
    AdUnitScript read = out;
    for (const auto& [key, inner] : value.items()) {
        std::optional<std::string> error;
        if (key == "fill") {
            error = ReadChoice(inner, kFillNames, read.fill);
        } else if (key == "display") {
            error = ReadChoice(inner, kDisplayNames, read.display);
        } else if (key == "shownFrames") {
            error = ReadPositiveInt(inner, read.shownFrames);
        } else if (key == "reward") {
            error = ReadChoice(inner, kRewardNames, read.reward);
        } else if (key == "rewardTiming") {
            error = ReadChoice(inner, kRewardTimingNames, read.rewardTiming);
        } else if (key == "clicked") {
            error = ReadFlag(inner, read.clicked);
        } else if (key == "revenue") {
            error = ReadRevenue(inner, read.revenue);
        } else if (key == "network") {
            error = ReadText(inner, read.network);
        } else {
            error = "unknown key";
        }
        if (error) return "/" + key + ": " + *error;
    }
    out = read;
    return std::nullopt;
}

// In the order of the enum's values, like the name tables above: "pending" is read and written as
// value 3.
constexpr std::array<const char*, 4> kOutcomeNames{"success", "cancel", "failure", "pending"};

// The store's script; a problem is reported as "/<inner key>: what".
std::optional<std::string> ReadPurchaseScript(const Json& value, PurchaseScript& out) {
    if (!value.is_object()) return "expected an object";
    // Copied first and stored last, so a bad inner key cannot leave a half-read purchase script.
    PurchaseScript read = out;
    for (const auto& [key, inner] : value.items()) {
        std::optional<std::string> error;
        if (key == "outcome") {
            error = ReadChoice(inner, kOutcomeNames, read.outcome);
        } else if (key == "message") {
            error = ReadText(inner, read.message);
        } else if (key == "frames") {
            error = ReadPositiveInt(inner, read.frames);
        } else if (key == "reportedId") {
            error = ReadText(inner, read.reportedId);
        } else {
            error = "unknown key";
        }
        if (error) return "/" + key + ": " + *error;
    }
    out = read;
    return std::nullopt;
}

// For enums stored as their number instead of a name; `isKnown` decides which numbers are valid,
// so the values may have gaps.
template <class Enum>
std::optional<std::string> ReadEnum(const Json& value, bool (*isKnown)(int), Enum& out) {
    if (!value.is_number_integer()) return "expected an integer";
    const auto number = value.get<int64_t>();
    // The range test must come before the cast: 4294967296 would typically narrow to 0 and could
    // then pass as a known value.
    if (number < INT_MIN || number > INT_MAX || !isKnown(static_cast<int>(number))) {
        return "unknown value " + std::to_string(number);
    }
    out = static_cast<Enum>(number);
    return std::nullopt;
}

// The table is built on the first call and shared afterwards. It decides which top-level keys a
// file may hold: persistentDataPath has no entry and is not written either, so a file naming it is
// refused as having an unknown key.
const std::map<std::string, KeyReader, std::less<>>& KeyReaders() {
    static const std::map<std::string, KeyReader, std::less<>> readers = {
        {"language",
         [](const Json& v, DeviceSettings& s) {
             // The plus turns the captureless lambda into the plain function pointer that ReadEnum
             // takes.
             return ReadEnum(
                 v, +[](int i) { return IsKnownSystemLanguage(i); }, s.systemLanguage);
         }},
        {"region", [](const Json& v, DeviceSettings& s) { return ReadRegion(v, s.region); }},
        {"reachability",
         [](const Json& v, DeviceSettings& s) {
             return ReadEnum(
                 v, +[](int i) { return IsKnownNetworkReachability(i); }, s.reachability);
         }},
        {"deviceUniqueIdentifier",
         [](const Json& v, DeviceSettings& s) { return ReadText(v, s.deviceUniqueIdentifier); }},
        {"version", [](const Json& v, DeviceSettings& s) { return ReadText(v, s.version); }},
        {"appId", [](const Json& v, DeviceSettings& s) { return ReadText(v, s.appId); }},
        {"screenWidth", [](const Json& v, DeviceSettings& s) { return ReadPositiveInt(v, s.screenWidth); }},
        {"screenHeight", [](const Json& v, DeviceSettings& s) { return ReadPositiveInt(v, s.screenHeight); }},
        {"remoteConfigUrl",
         [](const Json& v, DeviceSettings& s) { return ReadAddress(v, s.remoteConfigUrl); }},
        {"remoteConfigTimeout",
         [](const Json& v, DeviceSettings& s) { return ReadSeconds(v, s.remoteConfigTimeout); }},
        {"ads", [](const Json& v, DeviceSettings& s) { return ReadAdScript(v, s.ads); }},
        {"video", [](const Json& v, DeviceSettings& s) { return ReadVideoScript(v, s.video); }},
        {"store", [](const Json& v, DeviceSettings& s) { return ReadPurchaseScript(v, s.store); }},
    };
    return readers;
}

// The data reaches the disk before the rename makes it the file, so a power cut leaves either the
// old file or the new one, never an empty one.
bool WriteAndSync(const std::filesystem::path& path, const std::string& text) {
    // Truncating discards whatever an interrupted earlier save left under the same temporary name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t written = 0;
    // write() may take fewer bytes than offered, so the loop continues from the first byte not yet
    // accepted.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        // A signal that arrives before anything was written is no failure; the same bytes are
        // offered again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    // A short write skips the sync and counts as failure.
    const bool synced = written == text.size() && ::fsync(fd) == 0;
    // close() stands first so that it runs even when the write or sync failed; the other way
    // round, && would skip it and leak the descriptor.
    return ::close(fd) == 0 && synced;
}

// `what` may begin with the path inside the key's value ("/fill: ...").
std::string ErrorAt(std::string_view fileName, std::string_view key, std::string_view what) {
    std::string error(fileName);
    error += ": /";
    error += key;
    if (!what.starts_with('/')) error += ": ";
    error += what;
    return error;
}

}  // namespace

// `fileName` serves only to begin the error texts; nothing is opened here. The first problem met
// ends the read, so one error is reported at a time.
std::optional<std::string> ReadDeviceSettings(const std::string& text, std::string_view fileName,
                                              DeviceSettings& settings) {
    const std::optional<Json> root = ParseJson(text);
    if (!root) return std::string(fileName) + ": not valid JSON";
    if (!root->is_object()) return std::string(fileName) + ": expected a JSON object";

    // Readers write to this copy, and it replaces `settings` only after every key was accepted.
    DeviceSettings read = settings;
    for (const auto& [key, value] : root->items()) {
        const auto reader = KeyReaders().find(key);
        if (reader == KeyReaders().end()) return ErrorAt(fileName, key, "unknown key");
        if (auto error = reader->second(value, read)) return ErrorAt(fileName, key, *error);
    }
    settings = std::move(read);
    return std::nullopt;
}

// The inverse of ReadDeviceSettings: each key written here has an entry in KeyReaders. A new key
// added here alone would make the next load refuse the file as having an unknown key.
std::string DeviceSettingsToJson(const DeviceSettings& settings) {
    Json root = Json::object();
    root["language"] = static_cast<int>(settings.systemLanguage);
    // An unavailable region is written as null rather than left out, since a missing key would let
    // the reader keep its previous region, "US" by default.
    root["region"] = settings.region ? Json(*settings.region) : Json(nullptr);
    root["reachability"] = static_cast<int>(settings.reachability);
    root["deviceUniqueIdentifier"] = settings.deviceUniqueIdentifier;
    root["version"] = settings.version;
    root["appId"] = settings.appId;
    root["screenWidth"] = settings.screenWidth;
    root["screenHeight"] = settings.screenHeight;
    root["remoteConfigUrl"] = settings.remoteConfigUrl;
    root["remoteConfigTimeout"] = settings.remoteConfigTimeout;
    const AdUnitScript& ads = settings.ads;
    // The enum values index the name tables directly, so each must be a valid position in its
    // table.
    root["ads"] = Json{{"fill", kFillNames[static_cast<size_t>(ads.fill)]},
                       {"display", kDisplayNames[static_cast<size_t>(ads.display)]},
                       {"shownFrames", ads.shownFrames},
                       {"reward", kRewardNames[static_cast<size_t>(ads.reward)]},
                       {"rewardTiming", kRewardTimingNames[static_cast<size_t>(ads.rewardTiming)]},
                       {"clicked", ads.clicked},
                       {"revenue", ads.revenue ? Json(*ads.revenue) : Json(nullptr)},
                       {"network", ads.network}};
    root["video"] = Json{{"prepareFrames", settings.video.prepareFrames},
                         {"lengthSeconds", settings.video.lengthSeconds}};
    const PurchaseScript& store = settings.store;
    root["store"] = Json{{"outcome", kOutcomeNames[static_cast<size_t>(store.outcome)]},
                         {"message", store.message},
                         {"frames", store.frames},
                         {"reportedId", store.reportedId}};
    return root.dump(2) + "\n";
}

// Writes the full text to a temporary file, then renames it over the real one. Returns the error
// text, or nothing once the new file is in place; after a failed write or rename it tries to
// remove the temporary file, and the old file stays as it was.
std::optional<std::string> WriteDeviceSettingsFile(const std::filesystem::path& file,
                                                   const DeviceSettings& settings) {
    std::error_code ec;
    // A bare file name has no parent path and needs no folder; `ec` then stays clear for the check
    // below. Folders that already exist are not an error.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return file.string() + ": cannot create its folder: " + ec.message();

    // Appending gives "device.json.tmp" for "device.json". The temporary file sits in the same
    // folder because a rename cannot move a file between file systems.
    auto temporary = file;
    temporary += ".tmp";
    if (!WriteAndSync(temporary, DeviceSettingsToJson(settings))) {
        std::filesystem::remove(temporary, ec);
        return file.string() + ": cannot write the settings file";
    }
    // On POSIX systems a rename replaces an existing file in one step, so other readers never find
    // the name missing.
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // The clean-up gets its own error code, because a successful remove would clear `ec` and
        // lose the rename's reason before the message is built.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return file.string() + ": cannot replace the settings file: " + ec.message();
    }
    return std::nullopt;
}

}  // namespace engine
