/*
 * Turns settings text into a ProjectSettings or an error string. Load reads the file and hands its
 * text to Parse, which parses the JSON and lets ReadSettings walk it from the root down. The
 * helpers report the first problem by throwing SettingsError; Parse catches it and formats it, so
 * that type stays inside this file and nothing half read is returned.
 */
#include "engine/physics/ProjectSettings.h"

#include <charconv>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>

#include "engine/io/Json.h"

namespace engine {
namespace {

using json = Json;

// A problem found while reading, carrying the place inside the file (a JSON pointer).
struct SettingsError {
    std::string place;
    std::string problem;
};

// Missing keys are reported before unknown ones, so a misspelt required key shows up as missing.
// Passing this check is what lets ReadSettings index the listed keys directly. Their values are
// left for the caller to check.
void RequireObject(const json& value, const std::string& place, std::initializer_list<const char*> keys) {
    if (!value.is_object()) throw SettingsError{place, "expected an object"};
    for (const char* key : keys) {
        if (!value.contains(key)) throw SettingsError{place + "/" + key, "missing"};
    }
    for (const auto& [key, item] : value.items()) {
        bool known = false;
        for (const char* k : keys) known = known || key == k;
        if (!known) throw SettingsError{place + "/" + key, "unknown key"};
    }
}

double RequireNumber(const json& value, const std::string& place) {
    if (!value.is_number()) throw SettingsError{place, "expected a number"};
    return value.get<double>();
}

int LayerIndex(const std::string& key, const std::string& place) {
    int index = -1;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
    // from_chars stops at the first character it cannot use, so the end check rejects "5x", where
    // it stops at the x. "-1" parses in full and fails the range check below.
    if (ec != std::errc{} || end != key.data() + key.size() || key.empty()) {
        throw SettingsError{place, "a layer index must be a whole number"};
    }
    if (index < 0 || index >= Layers::kCount) throw SettingsError{place, "layer index outside 0..31"};
    return index;
}

Layers ReadLayers(const json& value) {
    if (!value.is_object()) throw SettingsError{"/layers", "expected an object of index to name"};
    Layers layers;
    for (const auto& [key, name] : value.items()) {
        const std::string place = "/layers/" + key;
        const int index = LayerIndex(key, place);
        if (!name.is_string() || name.get<std::string>().empty()) {
            throw SettingsError{place, "a layer name must be a non-empty text"};
        }
        const std::string text = name.get<std::string>();
        // Tested before SetName, since a name already stored at its own index would be found and
        // taken for a repeat.
        if (layers.NameToLayer(text) >= 0)
            throw SettingsError{place, "layer name \"" + text + "\" is repeated"};
        layers.SetName(index, text);
    }
    return layers;
}

ProjectSettings ReadSettings(const json& root) {
    RequireObject(root, "", {"layers", "physics2D", "time"});
    ProjectSettings settings;
    settings.layers = ReadLayers(root["layers"]);

    const json& physics = root["physics2D"];
    RequireObject(physics, "/physics2D", {"gravity"});
    const json& gravity = physics["gravity"];
    RequireObject(gravity, "/physics2D/gravity", {"x", "y"});
    settings.gravity = {static_cast<float>(RequireNumber(gravity["x"], "/physics2D/gravity/x")),
                        static_cast<float>(RequireNumber(gravity["y"], "/physics2D/gravity/y"))};

    const json& time = root["time"];
    RequireObject(time, "/time", {"fixedDeltaTime"});
    const double step = RequireNumber(time["fixedDeltaTime"], "/time/fixedDeltaTime");
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. 1.0
    // passes; 0 and 1.5 do not.
    if (!(step > 0.0 && step <= 1.0)) {
        throw SettingsError{"/time/fixedDeltaTime", "the fixed step must be above 0 and at most 1 second"};
    }
    settings.fixedDeltaTime = step;
    return settings;
}

}  // namespace

std::string ProjectSettings::DefaultPath() {
    return std::string(DUEL_SOURCE_DIR) + "/assets/ProjectSettings.json";
}

// Gravity and step keep their member defaults, -9.81 and 0.02. Load and Parse do not fall back to
// this; they return an error text.
ProjectSettings ProjectSettings::Fallback() {
    ProjectSettings settings;
    settings.layers.SetName(0, "Default");
    settings.layers.SetName(5, "UI");
    return settings;
}

std::variant<ProjectSettings, std::string> ProjectSettings::Parse(std::string_view text,
                                                                  const std::string& source) {
    const std::optional<json> root = ParseJson(text);
    if (!root) return source + ": not valid JSON";
    try {
        return ReadSettings(*root);
    } catch (const SettingsError& e) {
        // An empty place means the root, shown as "/". A root object lacking only "time" gives
        // "settings.json: /time: missing" for a source of that name.
        return source + ": " + (e.place.empty() ? "/" : e.place) + ": " + e.problem;
    }
}

std::variant<ProjectSettings, std::string> ProjectSettings::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return path + ": cannot be read";
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace engine
