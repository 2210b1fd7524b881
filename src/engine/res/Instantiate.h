#pragma once
// Copies of templates and of live objects.
//
//   SceneObject* screen = Instantiate(menuTemplate.get(), canvas);     // a loaded Template
//   SceneObject* tile = Instantiate(tileTemplateObject, list);         // an object of a screen
//   NormalBullet* bullet = Instantiate(bulletPrefab, nullptr, false);  // the copy's own component
//
// The copy is a deep copy of the tree: every object (name, tag, layer, active flag, local
// transform) and every registered component (enabled flag and declared fields, copied through the
// reflection, so a source's run-time state never comes across). References that point inside the
// copied tree lead to the copy's own objects and components; others stay shared. The root is named
// source name + "(Clone)", children keep their names. The copy keeps the source's active flags;
// when it ends up active in hierarchy, its creation and enable steps run inside the call, top-down
// in tree order, and its start steps come at the next frame's start phase.
//
// Placement: without a parent the copy is a root of the active scene at the source's world position
// and rotation; under a parent it keeps the source's local placement, or with worldPositionStays its
// world placement.

#include <concepts>

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;
class Template;

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr,
                         bool worldPositionStays = false);
SceneObject* Instantiate(const Template* original, SceneObject* parent = nullptr,
                         bool worldPositionStays = false);

namespace detail {
// Copies the component's object tree; answers the copy of the component.
Component* InstantiateOwnerOf(const Component* original, SceneObject* parent, bool worldPositionStays);
}  // namespace detail

// Copies the component's object (with its subtree) and answers the copy's matching component.
template <class T>
requires std::derived_from<T, Component> T* Instantiate(const T* original, SceneObject* parent = nullptr,
                                                        bool worldPositionStays = false) {
    return dynamic_cast<T*>(detail::InstantiateOwnerOf(original, parent, worldPositionStays));
}

}  // namespace engine
