#pragma once
// The framework's searches below a scene node, ignoring letter case ("character1_hips" finds
// "Character1_Hips"). The order of the searches is that of TreeSearch.h. The game's exact-name
// searches of the same class name are brume::TranformExtensions.

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
class RectTransform;
}

namespace brume::ExtensionMethods {

class TranformExtensions {
public:
    static engine::Transform* FindDeepChild(const engine::Transform* parent, std::string_view name);
    // The same search as FindDeepChild.
    static engine::Transform* FindDeepChildLower(const engine::Transform* parent, std::string_view name);
    static engine::Transform* FindDeepChildWithStartName(const engine::Transform* parent,
                                                         std::string_view prefix);
    static std::vector<engine::SceneObject*> FindDeepChildsWithStartName(const engine::Transform* parent,
                                                                         std::string_view prefix);
    // The first descendant is found ignoring case; its siblings are tested with the exact prefix.
    static std::vector<engine::SceneObject*> FindChildsSameDeep(const engine::Transform* trans,
                                                                std::string_view prefix,
                                                                bool includeInactive);
    static int GetChildCount(const engine::Transform* trans, bool includeInactive);
    // Destroys every child `t` has now; they leave at the frame's destruction pass.
    static void DeleteAllChilds(const engine::Transform* t);
    // As GameHelper's: (width, width x aspect) and (height / aspect, height).
    static void SetSizeByWidth(engine::RectTransform* rect, float width, float aspect);
    static void SetSizeByHeight(engine::RectTransform* rect, float height, float aspect);
};

}  // namespace brume::ExtensionMethods
