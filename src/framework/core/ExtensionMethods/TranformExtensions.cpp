/*
 * Searches below a scene node by name, and counts, destroys or resizes nodes. Each search pairs a
 * starting node with a name test and hands both to a helper from TreeSearch.h, so the traversal
 * lives there and only the choice of test is made here. Resizing forwards to GameHelper, which
 * ignores a null rectangle.
 */
#include "framework/core/ExtensionMethods/TranformExtensions.h"

#include "framework/core/GameHelper.h"
#include "framework/core/TreeSearch.h"

namespace brume::ExtensionMethods {

engine::Transform* TranformExtensions::FindDeepChild(const engine::Transform* parent, std::string_view name) {
    return detail::FindFirstBelow(parent, detail::EqualsIgnoringCase(name));
}

engine::Transform* TranformExtensions::FindDeepChildLower(const engine::Transform* parent,
                                                          std::string_view name) {
    return FindDeepChild(parent, name);
}

engine::Transform* TranformExtensions::FindDeepChildWithStartName(const engine::Transform* parent,
                                                                  std::string_view prefix) {
    return detail::FindFirstBelow(parent, detail::StartsWithIgnoringCase(prefix));
}

std::vector<engine::SceneObject*> TranformExtensions::FindDeepChildsWithStartName(
    const engine::Transform* parent, std::string_view prefix) {
    return detail::CollectBelow(parent, detail::StartsWithIgnoringCase(prefix));
}

std::vector<engine::SceneObject*> TranformExtensions::FindChildsSameDeep(const engine::Transform* trans,
                                                                         std::string_view prefix,
                                                                         bool includeInactive) {
    // Two stages with different tests: the inner search picks the level from the first match in
    // any letter case, then the exact prefix filters that level. With the prefix "arm", a first
    // hit "Arm_L" selects its level, where "arm_R" passes but "Arm_L" itself does not.
    return detail::SiblingsOf(FindDeepChildWithStartName(trans, prefix), detail::StartsWith(prefix),
                              includeInactive);
}

int TranformExtensions::GetChildCount(const engine::Transform* trans, bool includeInactive) {
    return detail::ChildCount(trans, includeInactive);
}

void TranformExtensions::DeleteAllChilds(const engine::Transform* t) { detail::DestroyAllChildren(t); }

void TranformExtensions::SetSizeByWidth(engine::RectTransform* rect, float width, float aspect) {
    GameHelper::SetSizeByWidth(rect, width, aspect);
}

void TranformExtensions::SetSizeByHeight(engine::RectTransform* rect, float height, float aspect) {
    GameHelper::SetSizeByHeight(rect, height, aspect);
}

}  // namespace brume::ExtensionMethods
