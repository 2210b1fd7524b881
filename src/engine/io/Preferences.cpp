/*
 * Holds typed settings in a map in memory and mirrors them to a JSON file. The constructor loads
 * the file, getters and setters touch only the map, and changes reach the disk only through Save.
 * The kind held by the variant picks the JSON form on saving, and the JSON kind picks the
 * variant's kind on loading, so an int and a float stay distinct from one run to the next.
 */
#include "engine/io/Preferences.h"

#include <limits>
#include <utility>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"

namespace engine {

Preferences::Preferences(std::filesystem::path folder) : path_(std::move(folder) / kFileName) { Load(); }

void Preferences::Load() {
    const auto bytes = Files::ReadAll(path_);
    // No file is the normal first run, so nothing is logged.
    if (!bytes) return;
    std::string error;
    const auto tree = ParseJson(*bytes, &error);
    if (!tree || !tree->is_object()) {
        Log::Warning(path_.string() + ": not a JSON object (" + (tree ? "wrong top level" : error) +
                     "); starting with no preferences");
        return;
    }
    // Entries are judged one by one: a value that fits is stored and continues, and whatever falls
    // through to the end of the loop body is logged and dropped without affecting the others.
    for (const auto& [key, value] : tree->items()) {
        if (value.is_number_integer()) {
            // The fallback is deliberately outside the int range: a number GetInteger cannot
            // deliver then fails the check below and is dropped, where a fallback of 0 would be
            // stored as a real value. 3000000000 fails the same check.
            const std::int64_t wide = GetInteger(*tree, key, std::numeric_limits<std::int64_t>::max());
            if (std::in_range<int>(wide)) {
                values_[key] = static_cast<int>(wide);
                continue;
            }
        } else if (value.is_number_float()) {
            // Empty for a number beyond the float range, such as 1e300, which then reaches the
            // warning.
            if (const auto narrow = JsonNumberToFloat(value.get<double>())) {
                values_[key] = *narrow;
                continue;
            }
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
            continue;
        }
        Log::Warning(path_.string() + ": preference '" + key + "' holds " + DumpJson(value) +
                     ", which is not an int, float or text; dropped");
    }
}

// Null both for a missing key and for one holding another kind, so the getters treat the two
// alike. The pointer leads into the map; the getters copy from it at once.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

// Replaces the kind as well as the value: SetFloat on a key that held an int makes GetInt give its
// fallback from then on.
void Preferences::Put(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

// True for a value of whatever kind, so GetInt can still give its fallback for a key that exists.
bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void Preferences::DeleteAll() { values_.clear(); }

bool Preferences::Save() const {
    Json tree = Json::object();
    for (const auto& [key, value] : values_) {
        std::visit(
            [&tree, &key = key](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                    // DumpJson prints a whole float with ".0", so 2.0f is written as 2.0 and loads
                    // as a float again, not as an int.
                    tree[key] = FloatToJsonNumber(v);
                } else {
                    tree[key] = v;
                }
            },
            value);
    }
    // The folder has to exist before the file can be written; if creating it fails, the write is
    // not tried.
    if (!Files::CreateDirectories(path_.parent_path()) || !Files::WriteAtomic(path_, DumpJson(tree))) {
        Log::Warning(path_.string() + ": preferences could not be saved");
        return false;
    }
    return true;
}

}  // namespace engine
