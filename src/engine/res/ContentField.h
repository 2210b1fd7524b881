#pragma once
// Strict reading of designer-set field values from content files (templates, scenes, data assets).
// The record serialiser (engine/io/RecordJson.h) reads run-time data leniently; content is read
// strictly instead: a value of the wrong kind, an unknown field or a dangling reference is a
// ContentError naming the file and the JSON pointer of the value.
//
// Every field type T is read by ContentField<T>::Read(const Json& in, T& out, ContentReader& reader),
// which either takes `in` into `out` or calls reader.Fail / reader.WrongType. The scalar kinds use
// the record serialiser's own JsonField<T> readers, so both agree on what a number or a text is; a
// module that owns a type specialises ContentField for it beside the type (as JsonField is).
//
// JSON forms:
//   bool, integers, floats, texts   JSON booleans, numbers, strings (an integer field refuses 2.5)
//   enums                           their integer values
//   Vector2 / Vector3               [x, y] / [x, y, z]
//   Color                           [r, g, b] or [r, g, b, a], components in 0..1 (a defaults to 1)
//   records (ENGINE_REFLECT)        an object of field name -> value; missing fields keep defaults
//   std::vector, std::array         arrays (a std::array needs exactly its length)
//   std::map<std::string, V>        an object of key -> value
//   Ref<SceneObject>, Ref<T>        the path of an object in the same file, from the top
//                                   ("Menu/Panel/OK"); for Ref<T>, the first T on that object; null
//                                   for none
//   AssetRef<T>                     a resource path ("SkinMaterials/Red"); null for none

#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/io/RecordJson.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/res/Asset.h"
#include "engine/res/AssetRef.h"
#include "engine/res/ContentReader.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

template <class T>
struct ContentField;

template <class T>
void ReadContent(const Json& in, T& out, ContentReader& reader) {
    static_assert(
        requires { ContentField<T>::Read(in, out, reader); },
        "no ContentField<T> for this field type: it cannot be set from content files");
    ContentField<T>::Read(in, out, reader);
}

// Reads the members of `in` into the record's declared fields. Keys in `reserved` are left to the
// caller; any other key that is not a field is an error.
template <class T>
void ReadContentFields(const Json& in, T& record, ContentReader& reader,
                       std::initializer_list<std::string_view> reserved = {}) {
    if (!in.is_object()) reader.WrongType(in, "an object");
    std::size_t taken = 0;
    if constexpr (Reflected<T>) {
        ForEachField(record, [&](const char* name, auto& field) {
            const auto it = in.find(name);
            if (it == in.end()) return;
            ++taken;
            auto step = reader.Enter(name);
            ReadContent(*it, field, reader);
        });
    }
    for (std::string_view key : reserved) taken += in.contains(key) ? 1 : 0;
    if (taken == in.size()) return;
    for (const auto& [key, value] : in.items()) {
        bool known = false;
        for (std::string_view r : reserved) known = known || r == key;
        if constexpr (Reflected<T>) {
            ForEachField(record,
                         [&known, &key = key](const char* name, auto&) { known = known || key == name; });
        }
        if (!known) {
            auto step = reader.Enter(key);
            reader.Fail("unknown field");
        }
    }
}

namespace detail {

template <class T>
concept ContentScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

template <class T>
constexpr const char* ScalarKind() {
    if constexpr (std::same_as<T, bool>) {
        return "true or false";
    } else if constexpr (std::same_as<T, std::string>) {
        return "a text";
    } else if constexpr (std::is_enum_v<T>) {
        return "an enum value (an integer)";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "a number";
    } else if constexpr (std::is_signed_v<T>) {
        return sizeof(T) == 8 ? "a 64-bit integer" : sizeof(T) == 4 ? "a 32-bit integer" : "a small integer";
    } else {
        return sizeof(T) == 8 ? "an unsigned 64-bit integer" : "an unsigned integer in range";
    }
}

// Reads `count` numbers of an array into `out`, each with its own pointer step.
void ReadFloatArray(const Json& in, float* out, std::size_t minCount, std::size_t maxCount,
                    ContentReader& reader, const char* expected);

}  // namespace detail

template <detail::ContentScalar T>
struct ContentField<T> {
    static void Read(const Json& in, T& out, ContentReader& reader) {
        JsonReader unused;
        if (!JsonField<T>::Read(in, out, unused)) reader.WrongType(in, detail::ScalarKind<T>());
    }
};

template <Reflected T>
struct ContentField<T> {
    static void Read(const Json& in, T& out, ContentReader& reader) { ReadContentFields(in, out, reader); }
};

template <class T, class Allocator>
struct ContentField<std::vector<T, Allocator>> {
    static void Read(const Json& in, std::vector<T, Allocator>& out, ContentReader& reader) {
        if (!in.is_array()) reader.WrongType(in, "an array");
        std::vector<T, Allocator> items;
        items.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            auto step = reader.Enter(i);
            T item{};
            ReadContent(in[i], item, reader);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    }
};

template <class T, std::size_t N>
struct ContentField<std::array<T, N>> {
    static void Read(const Json& in, std::array<T, N>& out, ContentReader& reader) {
        if (!in.is_array() || in.size() != N) reader.WrongType(in, "an array of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i) {
            auto step = reader.Enter(i);
            ReadContent(in[i], out[i], reader);
        }
    }
};

template <class V, class Compare, class Allocator>
struct ContentField<std::map<std::string, V, Compare, Allocator>> {
    static void Read(const Json& in, std::map<std::string, V, Compare, Allocator>& out,
                     ContentReader& reader) {
        if (!in.is_object()) reader.WrongType(in, "an object");
        std::map<std::string, V, Compare, Allocator> items;
        for (const auto& [key, value] : in.items()) {
            auto step = reader.Enter(key);
            V item{};
            ReadContent(value, item, reader);
            items.emplace(key, std::move(item));
        }
        out = std::move(items);
    }
};

template <>
struct ContentField<Vector2> {
    static void Read(const Json& in, Vector2& out, ContentReader& reader) {
        float v[2];
        detail::ReadFloatArray(in, v, 2, 2, reader, "[x, y]");
        out = {v[0], v[1]};
    }
};

template <>
struct ContentField<Vector3> {
    static void Read(const Json& in, Vector3& out, ContentReader& reader) {
        float v[3];
        detail::ReadFloatArray(in, v, 3, 3, reader, "[x, y, z]");
        out = {v[0], v[1], v[2]};
    }
};

template <>
struct ContentField<Color> {
    static void Read(const Json& in, Color& out, ContentReader& reader) {
        float v[4] = {0, 0, 0, 1};
        detail::ReadFloatArray(in, v, 3, 4, reader, "[r, g, b] or [r, g, b, a]");
        out = {v[0], v[1], v[2], v[3]};
    }
};

template <>
struct ContentField<Ref<SceneObject>> {
    static void Read(const Json& in, Ref<SceneObject>& out, ContentReader& reader) {
        if (in.is_null()) {
            out = nullptr;
            return;
        }
        if (!in.is_string()) reader.WrongType(in, "an object path or null");
        out = &reader.ResolveObject(in.get_ref<const std::string&>());
    }
};

template <class T>
requires std::derived_from<T, Component>
struct ContentField<Ref<T>> {
    static void Read(const Json& in, Ref<T>& out, ContentReader& reader) {
        if (in.is_null()) {
            out = nullptr;
            return;
        }
        if (!in.is_string()) reader.WrongType(in, "an object path or null");
        const std::string& path = in.get_ref<const std::string&>();
        T* target = reader.ResolveObject(path).template GetComponent<T>();
        if (!target) reader.Fail("no " + ContentTypeName(typeid(T)) + " on \"" + path + "\"");
        out = target;
    }
};

template <class T>
requires std::derived_from<T, Asset>
struct ContentField<AssetRef<T>> {
    static void Read(const Json& in, AssetRef<T>& out, ContentReader& reader) {
        if (in.is_null()) {
            out = nullptr;
            return;
        }
        if (!in.is_string()) reader.WrongType(in, "a resource path or null");
        const std::string& path = in.get_ref<const std::string&>();
        std::shared_ptr<Asset> asset = reader.LoadAsset(path);
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) {
            const Asset& a = *asset;
            reader.Fail("\"" + path + "\" is a " + ContentTypeName(typeid(a)) + ", not a " +
                        ContentTypeName(typeid(T)));
        }
        out = AssetRef<T>(std::move(typed), path);
    }
};

}  // namespace engine
