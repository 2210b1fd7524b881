#pragma once
// Writes records in the form content files hold them (the form engine/res/ContentField.h reads):
// every declared field, in declared order; enums as integers; vectors as [x, y] / [x, y, z];
// asset references as their resource path, or null; object references as null, since a data asset
// has no objects to point at.
//
// WriteDataAssetText lays a data asset out for review and diffs: one member of "fields" per line,
// and one element per line for lists of records.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/io/Json.h"
#include "engine/io/RecordJson.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/res/AssetRef.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"

namespace game {

namespace detail {
template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<engine::AssetRef<T>> : std::true_type {};
template <class T>
struct IsObjectRef : std::false_type {};
template <class T>
struct IsObjectRef<engine::Ref<T>> : std::true_type {};
template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
}  // namespace detail

template <class T>
engine::Json ToContentJson(const T& value) {
    using engine::FloatToJsonNumber;
    if constexpr (std::is_same_v<T, engine::Vector2>) {
        return engine::Json::array({FloatToJsonNumber(value.x), FloatToJsonNumber(value.y)});
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
        return engine::Json::array(
            {FloatToJsonNumber(value.x), FloatToJsonNumber(value.y), FloatToJsonNumber(value.z)});
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        return engine::Json::array({FloatToJsonNumber(value.r), FloatToJsonNumber(value.g),
                                    FloatToJsonNumber(value.b), FloatToJsonNumber(value.a)});
    } else if constexpr (detail::IsAssetRef<T>::value) {
        if (value.path().empty()) return nullptr;
        return value.path();
    } else if constexpr (detail::IsObjectRef<T>::value) {
        return nullptr;
    } else if constexpr (detail::IsList<T>::value) {
        engine::Json items = engine::Json::array();
        for (const auto& item : value) items.push_back(ToContentJson(item));
        return items;
    } else if constexpr (engine::Reflected<T>) {
        engine::Json fields = engine::Json::object();
        engine::ForEachField(
            value, [&fields](const char* name, const auto& field) { fields[name] = ToContentJson(field); });
        return fields;
    } else {
        return engine::ToJsonValue(value);
    }
}

// The text of a data asset file: {"type": <type>, "fields": <fields>}, laid out one member per line.
std::string WriteDataAssetText(const std::string& type, const engine::Json& fields);

}  // namespace game
