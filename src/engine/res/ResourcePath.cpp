/*
 * Checks and splits resource paths by plain text work, without touching the file system.
 */
#include "engine/res/ResourcePath.h"

namespace engine {

std::optional<std::string> ResourcePathProblem(std::string_view path) {
    if (path.empty()) return "the path is empty";
    if (path.front() == '/') return "absolute paths are not allowed";
    for (const char c : path) {
        if (c == '\\') return "backslashes are not allowed (use /)";
        if (static_cast<unsigned char>(c) < 0x20) return "control characters are not allowed";
    }
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the second round starts at 2,
    // the path's size, and finds an empty segment. Without a further slash, find gives npos and
    // min cuts it to the size.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) return "empty path segments are not allowed";
        if (segment == "..") return "\"..\" is not allowed";
        if (segment == ".") return "\".\" segments are not allowed";
        start = end + 1;
    }
    return std::nullopt;
}

std::string_view ResourceName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace engine
