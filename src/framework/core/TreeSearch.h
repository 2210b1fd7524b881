#pragma once
// The two searches below a scene node that the transform helpers share. Children are taken in the
// tree's order, inactive ones included; the start itself is never tested.
//   FindFirstBelow: depth-first; a matching child is returned before anything in its own subtree,
//     and child 0's whole subtree is searched before child 1 is tested.
//   CollectBelow: every matching child, without looking below a match; otherwise what the same
//     search finds below the child, in order.

#include <string>
#include <string_view>
#include <vector>

#include "engine/rt/TextForms.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace brume::detail {

// Name tests. The case-insensitive ones lower-case both sides (ASCII letters only).
inline auto Equals(std::string_view name) {
    return [name](const std::string& candidate) { return candidate == name; };
}
inline auto EqualsIgnoringCase(std::string_view name) {
    return [lower = engine::ToLower(name)](const std::string& candidate) {
        return engine::ToLower(candidate) == lower;
    };
}
inline auto StartsWith(std::string_view prefix) {
    return [prefix](const std::string& candidate) { return candidate.starts_with(prefix); };
}
inline auto StartsWithIgnoringCase(std::string_view prefix) {
    return [lower = engine::ToLower(prefix)](const std::string& candidate) {
        return engine::ToLower(candidate).starts_with(lower);
    };
}

template <class Match>
engine::Transform* FindFirstBelow(const engine::Transform* start, const Match& match) {
    if (start == nullptr) return nullptr;
    for (int i = 0; i < start->childCount(); ++i) {
        engine::Transform* child = start->GetChild(i);
        if (match(child->gameObject().name())) return child;
        if (engine::Transform* found = FindFirstBelow(child, match)) return found;
    }
    return nullptr;
}

template <class Match>
void CollectBelow(const engine::Transform* start, const Match& match,
                  std::vector<engine::SceneObject*>& out) {
    if (start == nullptr) return;
    for (int i = 0; i < start->childCount(); ++i) {
        engine::Transform* child = start->GetChild(i);
        if (match(child->gameObject().name())) {
            out.push_back(&child->gameObject());
        } else {
            CollectBelow(child, match, out);
        }
    }
}

template <class Match>
std::vector<engine::SceneObject*> CollectBelow(const engine::Transform* start, const Match& match) {
    std::vector<engine::SceneObject*> out;
    CollectBelow(start, match, out);
    return out;
}

// The children of `first`'s parent whose names pass `sibling`, skipping inactive ones unless asked.
template <class Match>
std::vector<engine::SceneObject*> SiblingsOf(const engine::Transform* first, const Match& sibling,
                                             bool includeInactive) {
    std::vector<engine::SceneObject*> out;
    if (first == nullptr || first->parent() == nullptr) return out;
    const engine::Transform* parent = first->parent();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::SceneObject& child = parent->GetChild(i)->gameObject();
        if (!includeInactive && !child.activeSelf()) continue;
        if (sibling(child.name())) out.push_back(&child);
    }
    return out;
}

inline int ChildCount(const engine::Transform* t, bool includeInactive) {
    if (t == nullptr) return 0;
    if (includeInactive) return t->childCount();
    int active = 0;
    for (int i = 0; i < t->childCount(); ++i) active += t->GetChild(i)->gameObject().activeSelf() ? 1 : 0;
    return active;
}

// Destroys every child the node has now (at the frame's destruction pass, like every destruction).
inline void DestroyAllChildren(const engine::Transform* t) {
    if (t == nullptr) return;
    for (int i = t->childCount() - 1; i >= 0; --i)
        engine::SceneObject::Destroy(&t->GetChild(i)->gameObject());
}

}  // namespace brume::detail
