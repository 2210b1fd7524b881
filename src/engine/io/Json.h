#pragma once
// JSON in the engine: nlohmann's ordered_json everywhere (member order is kept as read or written,
// which record output, the save container and analytics parameters depend on), parsed and printed
// by functions that never throw.
//
// Numbers: integers stay 64-bit integers (never through a double); a 32-bit float enters a tree
// through FloatToJsonNumber, so DumpJson prints it as the float's own shortest text (0.1f -> 0.1),
// and leaves it through JsonNumberToFloat, which gives back exactly the float that was written.
//
// The safe accessors read a member of an object with a fallback: a missing member, a value of
// another kind or a non-object all give the fallback.
//
// Nesting: every text from outside (save files, records, settings, templates, tables, remote
// answers) is read through ParseJson, which refuses arrays and objects nested deeper than
// kJsonNestingLimit. The game writes at most a few levels; the limit keeps a hostile file from
// exhausting the stack of whatever walks the tree afterwards (copying, printing, reading records).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::ordered_json;

inline constexpr int kJsonNestingLimit = 256;

// The tree of a JSON text, or nullopt when the text is not JSON or nests deeper than
// kJsonNestingLimit. With `error`, a failure also describes what was wrong and where. A callback
// sees the parser's events as nlohmann's parse does; an exception it throws (other than the
// parser's own) goes through to the caller.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr,
                              const Json::parser_callback_t& callback = nullptr);

// Whether the text is JSON, within the nesting limit, whose top level is an object; checked
// without building the tree.
bool IsJsonObject(std::string_view text);

// Compact text (no blanks), with every number in its shortest round-trip form; a whole number held
// as a double keeps a ".0" so it reads back as a non-integer. Invalid UTF-8 inside a text is
// replaced by U+FFFD instead of failing; non-finite numbers print as null. Use this rather than
// Json::dump, whose number text is longer than needed for some values.
std::string DumpJson(const Json& value);

// The double that prints as the float's shortest round-trip text and reads back as the same float.
double FloatToJsonNumber(float value);
// The float a JSON number stands for: the float written as `value` by FloatToJsonNumber when there
// is one (a plain cast can round twice and miss it by one step), else the nearest float; nullopt
// when the number lies beyond the float range (it would round to infinity).
std::optional<float> JsonNumberToFloat(double value);

const Json* FindMember(const Json& object, std::string_view key);
std::string GetText(const Json& object, std::string_view key, std::string_view fallback = {});
// Any number (integer or not) as a double.
double GetNumber(const Json& object, std::string_view key, double fallback = 0.0);
// An integer, or a number with no fraction within the 64-bit range.
std::int64_t GetInteger(const Json& object, std::string_view key, std::int64_t fallback = 0);
bool GetBool(const Json& object, std::string_view key, bool fallback = false);

}  // namespace engine
