#pragma once
// Copying designer-set fields from one object tree to its copy, through the declared fields only:
// whatever a component keeps beside its reflected fields (run-time state) is not copied, so a copy
// starts as fresh as a loaded template. References into the copied tree are turned into references
// to the matching objects and components of the copy; everything else is shared as it is.
//
// FieldCopy<T>::Copy(from, to, context) copies one field; the default assigns, which is right for
// values and for shared assets. A type that holds references to scene objects specialises it.

#include <array>
#include <concepts>
#include <cstddef>
#include <map>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Which object and component of the copy stands for which of the source.
class CopyContext {
public:
    void Map(const SceneObject& from, SceneObject& to) { objects_[&from] = &to; }
    void Map(const Component& from, Component& to) { components_[&from] = &to; }

    // The copy's counterpart, or the target itself when it lies outside the copied tree.
    SceneObject* Remap(SceneObject* target) const {
        const auto it = objects_.find(target);
        return it == objects_.end() ? target : it->second;
    }
    Component* Remap(Component* target) const {
        const auto it = components_.find(target);
        return it == components_.end() ? target : it->second;
    }

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

template <class T>
struct FieldCopy {
    static void Copy(const T& from, T& to, const CopyContext&) { to = from; }
};

template <class T>
void CopyField(const T& from, T& to, const CopyContext& context) {
    FieldCopy<T>::Copy(from, to, context);
}

template <>
struct FieldCopy<Ref<SceneObject>> {
    static void Copy(const Ref<SceneObject>& from, Ref<SceneObject>& to, const CopyContext& context) {
        to = context.Remap(from.get());
    }
};

template <class T>
requires std::derived_from<T, Component>
struct FieldCopy<Ref<T>> {
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyContext& context) {
        T* target = from.get();
        to = target ? dynamic_cast<T*>(context.Remap(target)) : nullptr;
    }
};

template <Reflected T>
struct FieldCopy<T> {
    // The two records have the same field list; pair them up by position.
    static void Copy(const T& from, T& to, const CopyContext& context) {
        std::vector<const void*> sources;
        ForEachField(from, [&](const char*, const auto& field) { sources.push_back(&field); });
        std::size_t i = 0;
        ForEachField(to, [&](const char*, auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            CopyField(*static_cast<const Field*>(sources[i++]), field, context);
        });
    }
};

namespace detail {
template <class T>
concept PlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;
}  // namespace detail

template <class T, class Allocator>
struct FieldCopy<std::vector<T, Allocator>> {
    static void Copy(const std::vector<T, Allocator>& from, std::vector<T, Allocator>& to,
                     const CopyContext& context) {
        if constexpr (detail::PlainValue<T>) {
            to = from;
        } else {
            // Fresh elements, so nothing but declared fields comes across.
            std::vector<T, Allocator> items(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) CopyField(from[i], items[i], context);
            to = std::move(items);
        }
    }
};

template <class T, std::size_t N>
struct FieldCopy<std::array<T, N>> {
    static void Copy(const std::array<T, N>& from, std::array<T, N>& to, const CopyContext& context) {
        for (std::size_t i = 0; i < N; ++i) CopyField(from[i], to[i], context);
    }
};

template <class K, class V, class Compare, class Allocator>
struct FieldCopy<std::map<K, V, Compare, Allocator>> {
    static void Copy(const std::map<K, V, Compare, Allocator>& from, std::map<K, V, Compare, Allocator>& to,
                     const CopyContext& context) {
        std::map<K, V, Compare, Allocator> items;
        for (const auto& [key, value] : from) CopyField(value, items[key], context);
        to = std::move(items);
    }
};

}  // namespace engine
