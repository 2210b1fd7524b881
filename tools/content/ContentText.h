#pragma once
// The text of the files the generator writes, laid out for review and diffs: an object one member
// per line, a list of objects one element per line, and anything short without objects inside on
// one line. The same tree always gives the same text.

#include <string>

#include "engine/io/Json.h"

namespace content {

// A template file's text.
std::string LayoutJson(const engine::Json& value);

// A 32-bit float as content files hold it (its own shortest text).
inline double Num(float value) { return engine::FloatToJsonNumber(value); }

}  // namespace content
