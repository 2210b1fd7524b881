#pragma once
// The game's searches below a scene node by exact name. Callers rely on which object is found
// first: see TreeSearch.h for the order. The framework's case-insensitive searches of the same name
// live in ExtensionMethods/TranformExtensions.h.

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace brume {

class TranformExtensions {
public:
    // The first descendant named exactly `name`, or null.
    static engine::Transform* FindDeepChild(const engine::Transform* parent, std::string_view name);
    static engine::Transform* FindDeepChildToLower(const engine::Transform* parent, std::string_view name);
    // The first descendant whose name starts with `prefix`, or null.
    static engine::Transform* FindDeepChildWithStartName(const engine::Transform* parent,
                                                         std::string_view prefix);
    static std::vector<engine::SceneObject*> FindDeepChildsWithStartName(const engine::Transform* parent,
                                                                         std::string_view prefix);
    static engine::Transform* FindDeepChildWithStartNameToLower(const engine::Transform* parent,
                                                                std::string_view prefix);
    static std::vector<engine::SceneObject*> FindDeepChildsWithStartNameToLower(
        const engine::Transform* parent, std::string_view prefix);
    // The first descendant starting with `prefix`, then every child of its parent that does too.
    static std::vector<engine::SceneObject*> FindChildsSameDeep(const engine::Transform* trans,
                                                                std::string_view prefix,
                                                                bool includeInactive);
    static int GetChildCount(const engine::Transform* trans, bool includeInactive);

    // Each direct child's first T, in child order (grandchildren are not looked at).
    template <class T>
    static std::vector<T*> GetComponentsInChildrenFD(const engine::Transform* trans) {
        std::vector<T*> found;
        if (trans == nullptr) return found;
        for (int i = 0; i < trans->childCount(); ++i) {
            if (T* component = trans->GetChild(i)->gameObject().GetComponent<T>()) found.push_back(component);
        }
        return found;
    }
};

}  // namespace brume
