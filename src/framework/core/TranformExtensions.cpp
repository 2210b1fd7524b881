/*
 * Pairs a name test with one of the shared tree walks: FindFirstBelow stops at the first match,
 * CollectBelow gathers matches and SiblingsOf filters a single level. The case-sensitive tests
 * only view the caller's text, while the others hold a lower-cased copy; each test is gone when
 * its call returns. A null start gives null, an empty list or 0.
 */
#include "framework/core/TranformExtensions.h"

#include "framework/core/TreeSearch.h"

namespace brume {
using detail::Equals;
using detail::EqualsIgnoringCase;
using detail::StartsWith;
using detail::StartsWithIgnoringCase;

engine::Transform* TranformExtensions::FindDeepChild(const engine::Transform* parent, std::string_view name) {
    return detail::FindFirstBelow(parent, Equals(name));
}

engine::Transform* TranformExtensions::FindDeepChildToLower(const engine::Transform* parent,
                                                            std::string_view name) {
    return detail::FindFirstBelow(parent, EqualsIgnoringCase(name));
}

engine::Transform* TranformExtensions::FindDeepChildWithStartName(const engine::Transform* parent,
                                                                  std::string_view prefix) {
    return detail::FindFirstBelow(parent, StartsWith(prefix));
}

// A match hides its own subtree: with prefix "Item", an "Item2" inside "Item1" is not listed, but
// one inside "Row" is.
std::vector<engine::SceneObject*> TranformExtensions::FindDeepChildsWithStartName(
    const engine::Transform* parent, std::string_view prefix) {
    return detail::CollectBelow(parent, StartsWith(prefix));
}

engine::Transform* TranformExtensions::FindDeepChildWithStartNameToLower(const engine::Transform* parent,
                                                                         std::string_view prefix) {
    return detail::FindFirstBelow(parent, StartsWithIgnoringCase(prefix));
}

std::vector<engine::SceneObject*> TranformExtensions::FindDeepChildsWithStartNameToLower(
    const engine::Transform* parent, std::string_view prefix) {
    return detail::CollectBelow(parent, StartsWithIgnoringCase(prefix));
}

std::vector<engine::SceneObject*> TranformExtensions::FindChildsSameDeep(const engine::Transform* trans,
                                                                         std::string_view prefix,
                                                                         bool includeInactive) {
    // The first match only fixes the level. It is found whatever its active state, so an inactive
    // one still picks the parent, yet is itself left out when includeInactive is false. Without a
    // match SiblingsOf receives null and returns an empty list.
    return detail::SiblingsOf(FindDeepChildWithStartName(trans, prefix), StartsWith(prefix), includeInactive);
}

int TranformExtensions::GetChildCount(const engine::Transform* trans, bool includeInactive) {
    return detail::ChildCount(trans, includeInactive);
}

}  // namespace brume
