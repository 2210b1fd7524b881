#pragma once
// Resource paths: "/"-separated names below the resource root, without an extension
// ("UI/Menu/BattleMenu"). They are often built from table data, so anything that could leave the
// root or name one file in two ways is refused.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why `path` is not a valid resource path, or nullopt when it is. Refused: the empty path, absolute
// paths, backslashes, empty segments ("a//b", "a/"), "." and ".." segments, and control characters.
std::optional<std::string> ResourcePathProblem(std::string_view path);

// The last segment: "UI/Menu/BattleMenu" -> "BattleMenu".
std::string_view ResourceName(std::string_view path);

}  // namespace engine
