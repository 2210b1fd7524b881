#pragma once
// Parsing of content files. Stricter than plain JSON parsing in one way: a member name repeated
// inside one object is an error, where a JSON parser silently keeps one of the two values (a second
// "Button" entry would otherwise drop the first component without a word).

#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace engine {

// The tree of a content file; text that is not JSON, nests deeper than the JSON reader allows or
// repeats a member is a ContentError naming `file`.
Json ParseContentJson(std::string_view text, const std::string& file);

}  // namespace engine
