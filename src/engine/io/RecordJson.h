#pragma once
// Records to JSON text and back, through the fields a record declares with ENGINE_REFLECT.
//
//   std::string text = ToJson(profile);          // compact, keys in declared field order
//   PlayerProfile loaded;
//   if (!FromJson(text, loaded, "profile.json")) { /* not JSON: keep the defaults */ }
//
// Written forms: bools true/false; integers of every width exactly (64-bit values never pass through
// a double); floats as the float's own shortest text (0.1f -> 0.1); doubles shortest round-trip;
// texts as UTF-8 with JSON escapes; enums as their integers; nested records inline as objects (never
// null); std::vector and std::array as arrays; KeyValueMap as {"_keys":[...],"_values":[...]};
// VariantMap as a plain object. A record stored as text inside another is just a std::string field.
//
// Reading is lenient, for data that outlives versions of the game (save files, remote parameters):
//   - a missing key keeps the field as it is (a fresh record: its default); unknown keys are ignored;
//   - JSON null keeps the field silently; a value of the wrong type (or out of the field's range)
//     keeps the field and logs a warning naming it ("profile.json: 'rewards[2]._Type' ...");
//   - lists and maps are the exception: null or a wrong type leaves them empty;
//   - an element of the wrong type inside a list becomes a default element (positions stay
//     aligned); a map pair whose key cannot be read is dropped; the map's two arrays pair up to the
//     shorter one and a repeated key keeps its last value;
//   - text that is not JSON, or whose top level is not the expected kind, makes FromJson return
//     false with the target untouched;
//   - a list or map keeps at most kMaxListItems items, or fewer where the reader was given a limit
//     for its path (a list that a table bounds); the rest are dropped;
//   - problems inside the items of a list are not logged one by one: the list logs one warning that
//     counts them and quotes the first, together with any items it dropped.
//
// Adding a field kind. The serialiser asks JsonField<T> for every field type T; a module that owns a
// type (math vectors, colours, references) specialises it next to the type, in a header included
// where that type is serialised:
//
//   template <> struct JsonField<Vector2> {
//       static Json Write(const Vector2& v) { return Json{{"x", FloatToJsonNumber(v.x)}, ...}; }
//       // Takes `in` into `out`, or returns false leaving `out` as it was when `in` is not a form
//       // this type accepts (the caller logs the warning). Never called with null.
//       static bool Read(const Json& in, Vector2& out, JsonReader& reader);
//       // Optional: what null means; without it null keeps the field as it is.
//       static void ReadNull(Vector2& out);
//   };
//
// Read may call ReadJsonField for parts of the value (it handles null and logs under the current
// path; open a path step with `auto step = reader.Enter("x");`). A type without a JsonField fails
// to compile at the point of use, naming the type.

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/io/Json.h"
#include "engine/rt/KeyValueMap.h"
#include "engine/rt/Reflect.h"
#include "engine/rt/VariantMap.h"

namespace engine {

// The most items any list or map read from outside keeps. Far above what the game stores (tens of
// items); it bounds the memory and the time a damaged or hostile text can cost.
inline constexpr std::size_t kMaxListItems = 10000;

// The context of one read: where the value came from and the path of the field being read, so a
// warning can name both, and the limits of the lists inside it.
class JsonReader {
public:
    explicit JsonReader(std::string_view source = {}) : source_(source) {}
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // One step deeper into the path for as long as the returned object lives.
    class Step {
    public:
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step() { reader_.path_.resize(mark_); }

    private:
        friend class JsonReader;
        Step(JsonReader& reader, std::size_t mark) : reader_(reader), mark_(mark) {}
        JsonReader& reader_;
        std::size_t mark_;
    };

    // The reading of one list or map at the current path, for as long as the object lives: how many
    // of its items to read, and one warning at its end for what was dropped or could not be read.
    class List {
    public:
        List(const List&) = delete;
        List& operator=(const List&) = delete;
        ~List();
        // The items to read: the first `kept()` of the list's.
        std::size_t kept() const { return kept_; }

    private:
        friend class JsonReader;
        List(JsonReader& reader, std::size_t size, std::size_t kept);
        JsonReader& reader_;
        std::string path_;
        std::size_t size_;
        std::size_t kept_;
    };

    [[nodiscard]] Step Enter(std::string_view member);
    [[nodiscard]] Step Enter(std::size_t index);
    // A list or map of `size` items starts at the current path.
    [[nodiscard]] List EnterList(std::size_t size);

    // The list or map at `path` ("CharacterProgress", "a.b") keeps at most `items` items.
    void LimitList(std::string path, std::size_t items);

    // The path of the field being read: "rewards[2]._Type"; empty at the top level.
    const std::string& path() const { return path_; }
    const std::string& source() const { return source_; }

    // Logs that the current field cannot take `found` and keeps its value.
    void WrongType(const Json& found) const;
    // Logs a warning about the current field (counted by the list around it, when there is one).
    void Warn(std::string_view problem) const;

private:
    std::string source_;
    std::string path_;
    std::vector<std::pair<std::string, std::size_t>> limits_;
    // Problems inside the outermost list being read, and the first of them.
    int listDepth_ = 0;
    mutable std::size_t problems_ = 0;
    mutable std::string firstProblem_;
};

template <class T>
struct JsonField;

template <class T>
concept JsonSerialisable = requires(const T& value, const Json& in, T& out, JsonReader& reader) {
    { JsonField<T>::Write(value) } -> std::convertible_to<Json>;
    { JsonField<T>::Read(in, out, reader) } -> std::same_as<bool>;
};

template <class T>
Json ToJsonValue(const T& value) {
    static_assert(JsonSerialisable<T>, "no JsonField<T> specialisation for this type");
    return JsonField<T>::Write(value);
}

// Reads one field or element leniently: null keeps `out` (or clears a list), a wrong type keeps it
// and logs. True when `out` took the value.
template <class T>
bool ReadJsonField(const Json& in, T& out, JsonReader& reader) {
    if (in.is_null()) {
        if constexpr (requires { JsonField<T>::ReadNull(out); }) JsonField<T>::ReadNull(out);
        return false;
    }
    if (JsonField<T>::Read(in, out, reader)) return true;
    reader.WrongType(in);
    return false;
}

// Reads a whole value whose top level must be of T's kind: false, with `out` untouched, when it is
// null or of another kind (logged as a warning naming the reader's source).
template <class T>
bool FromJsonValue(const Json& in, T& out, JsonReader& reader) {
    static_assert(JsonSerialisable<T>, "no JsonField<T> specialisation for this type");
    if (in.is_null()) return false;
    if constexpr (requires { JsonField<T>::ReadNull(out); }) {
        // Containers empty themselves on a wrong kind; read into a copy to leave `out` as it was.
        T taken = out;
        if (!JsonField<T>::Read(in, taken, reader)) {
            reader.WrongType(in);
            return false;
        }
        out = std::move(taken);
    } else if (!JsonField<T>::Read(in, out, reader)) {
        reader.WrongType(in);
        return false;
    }
    return true;
}

template <class T>
bool FromJsonValue(const Json& in, T& out, std::string_view source = {}) {
    JsonReader reader(source);
    return FromJsonValue(in, out, reader);
}

template <class T>
std::string ToJson(const T& value) {
    return DumpJson(ToJsonValue(value));
}

namespace detail {
// Parses `text` for FromJson, logging why it is not JSON.
std::optional<Json> ParseForRecord(std::string_view text, std::string_view source);
}  // namespace detail

// False, with `out` untouched, when the text is not JSON or its top level is not of T's kind.
template <class T>
bool FromJson(std::string_view text, T& out, JsonReader& reader) {
    const auto tree = detail::ParseForRecord(text, reader.source());
    return tree && FromJsonValue(*tree, out, reader);
}

template <class T>
bool FromJson(std::string_view text, T& out, std::string_view source = {}) {
    JsonReader reader(source);
    return FromJson(text, out, reader);
}

// A top-level array of records (or of any serialisable kind).
template <class T>
bool FromJsonArray(std::string_view text, std::vector<T>& out, std::string_view source = {}) {
    return FromJson(text, out, source);
}

// ---------------------------------------------------------------------------------------------------
// The built-in field kinds.

namespace detail {

// The standard signed and unsigned integers; bool and the character types are not numbers here.
template <class T>
concept JsonInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                      !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
                      !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

template <JsonInteger T>
bool ReadInteger(const Json& in, T& out) {
    if (in.is_number_unsigned()) {
        const auto value = in.get<std::uint64_t>();
        if (!std::in_range<T>(value)) return false;
        out = static_cast<T>(value);
        return true;
    }
    if (in.is_number_integer()) {
        const auto value = in.get<std::int64_t>();
        if (!std::in_range<T>(value)) return false;
        out = static_cast<T>(value);
        return true;
    }
    if (in.is_number_float()) {
        // A whole number written with a fraction part (5.0) still counts; 5.5 does not.
        const double value = in.get<double>();
        const double high = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double low = std::is_signed_v<T> ? -high : 0.0;
        if (value != std::trunc(value) || !(value >= low && value < high)) return false;
        out = static_cast<T>(value);
        return true;
    }
    return false;
}

}  // namespace detail

template <>
struct JsonField<bool> {
    static Json Write(bool value) { return value; }
    static bool Read(const Json& in, bool& out, JsonReader&) {
        if (!in.is_boolean()) return false;
        out = in.get<bool>();
        return true;
    }
};

template <detail::JsonInteger T>
struct JsonField<T> {
    static Json Write(T value) { return value; }
    static bool Read(const Json& in, T& out, JsonReader&) { return detail::ReadInteger(in, out); }
};

template <class E>
requires std::is_enum_v<E>
struct JsonField<E> {
    using Underlying = std::underlying_type_t<E>;
    static Json Write(E value) { return static_cast<Underlying>(value); }
    static bool Read(const Json& in, E& out, JsonReader&) {
        Underlying value{};
        if (!detail::ReadInteger(in, value)) return false;
        out = static_cast<E>(value);
        return true;
    }
};

template <>
struct JsonField<float> {
    static Json Write(float value) { return FloatToJsonNumber(value); }
    static bool Read(const Json& in, float& out, JsonReader&) {
        if (!in.is_number()) return false;
        const auto value = JsonNumberToFloat(in.get<double>());
        if (!value) return false;
        out = *value;
        return true;
    }
};

template <>
struct JsonField<double> {
    static Json Write(double value) { return value; }
    static bool Read(const Json& in, double& out, JsonReader&) {
        if (!in.is_number()) return false;
        out = in.get<double>();
        return true;
    }
};

template <>
struct JsonField<std::string> {
    static Json Write(const std::string& value) { return value; }
    static bool Read(const Json& in, std::string& out, JsonReader&) {
        if (!in.is_string()) return false;
        out = in.get_ref<const std::string&>();
        return true;
    }
};

template <Reflected T>
struct JsonField<T> {
    static Json Write(const T& record) {
        Json out = Json::object();
        ForEachField(record, [&out](const char* name, const auto& field) { out[name] = ToJsonValue(field); });
        return out;
    }
    static bool Read(const Json& in, T& record, JsonReader& reader) {
        if (!in.is_object()) return false;
        ForEachField(record, [&](const char* name, auto& field) {
            const auto it = in.find(name);
            if (it == in.end()) return;
            auto step = reader.Enter(name);
            ReadJsonField(*it, field, reader);
        });
        return true;
    }
};

template <class T, class Allocator>
struct JsonField<std::vector<T, Allocator>> {
    static Json Write(const std::vector<T, Allocator>& list) {
        Json out = Json::array();
        for (const auto& item : list) out.push_back(ToJsonValue(static_cast<const T&>(item)));
        return out;
    }
    static bool Read(const Json& in, std::vector<T, Allocator>& list, JsonReader& reader) {
        list.clear();
        if (!in.is_array()) return false;
        const auto items = reader.EnterList(in.size());
        list.reserve(items.kept());
        for (std::size_t i = 0; i < items.kept(); ++i) {
            auto step = reader.Enter(i);
            T item{};
            ReadJsonField(in[i], item, reader);
            list.push_back(std::move(item));
        }
        return true;
    }
    static void ReadNull(std::vector<T, Allocator>& list) { list.clear(); }
};

// A fixed array takes as many elements as both sides have; the rest keep their values.
template <class T, std::size_t N>
struct JsonField<std::array<T, N>> {
    static Json Write(const std::array<T, N>& items) {
        Json out = Json::array();
        for (const auto& item : items) out.push_back(ToJsonValue(item));
        return out;
    }
    static bool Read(const Json& in, std::array<T, N>& items, JsonReader& reader) {
        if (!in.is_array()) return false;
        for (std::size_t i = 0; i < N && i < in.size(); ++i) {
            auto step = reader.Enter(i);
            ReadJsonField(in[i], items[i], reader);
        }
        return true;
    }
};

template <class K, class V>
struct JsonField<KeyValueMap<K, V>> {
    static Json Write(const KeyValueMap<K, V>& map) {
        Json keys = Json::array();
        Json values = Json::array();
        for (const auto& [key, value] : map) {
            keys.push_back(ToJsonValue(key));
            values.push_back(ToJsonValue(value));
        }
        Json out = Json::object();
        out["_keys"] = std::move(keys);
        out["_values"] = std::move(values);
        return out;
    }
    static bool Read(const Json& in, KeyValueMap<K, V>& map, JsonReader& reader) {
        map.Clear();
        if (!in.is_object()) return false;
        const Json* keys = Member(in, "_keys", reader);
        const Json* values = Member(in, "_values", reader);
        if (keys == nullptr || values == nullptr) return true;
        const auto items = reader.EnterList(std::min(keys->size(), values->size()));
        std::vector<std::pair<K, V>> pairs;
        pairs.reserve(items.kept());
        for (std::size_t i = 0; i < items.kept(); ++i) {
            K key{};
            V value{};
            {
                auto step = reader.Enter("_keys");
                auto index = reader.Enter(i);
                if (!ReadJsonField((*keys)[i], key, reader)) continue;
            }
            auto step = reader.Enter("_values");
            auto index = reader.Enter(i);
            ReadJsonField((*values)[i], value, reader);
            pairs.emplace_back(std::move(key), std::move(value));
        }
        map = KeyValueMap<K, V>::FromPairs(std::move(pairs));
        return true;
    }
    static void ReadNull(KeyValueMap<K, V>& map) { map.Clear(); }

private:
    // One of the two arrays, or nullptr (logged when present with another kind).
    static const Json* Member(const Json& in, const char* name, JsonReader& reader) {
        const Json* member = FindMember(in, name);
        if (member == nullptr || member->is_null()) return nullptr;
        if (member->is_array()) return member;
        auto step = reader.Enter(name);
        reader.WrongType(*member);
        return nullptr;
    }
};

template <>
struct JsonField<VariantValue> {
    static Json Write(const VariantValue& value);
    // Integers that fit 32 bits become int, larger ones int64, other numbers double.
    static bool Read(const Json& in, VariantValue& out, JsonReader& reader);
};

template <>
struct JsonField<VariantMap> {
    static Json Write(const VariantMap& map);
    static bool Read(const Json& in, VariantMap& map, JsonReader& reader);
    static void ReadNull(VariantMap& map) { map.Clear(); }
};

}  // namespace engine
