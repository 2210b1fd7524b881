#pragma once
// The building blocks of the screen templates the content generator writes: objects with a rect
// placed from their parent's centre (or from an anchor of it), images, labels and buttons.
//
//   Json panel = Widget("Panel", 0, 40, 600, 300, {{"Image", Json::object()}});
//   AddChild(panel, Text("Title", 0, 120, 560, 60, 44, "Tournament"));

#include <string>

#include "engine/io/Json.h"

namespace content {

engine::Json Vec(float x, float y);
engine::Json Vec(float x, float y, float z);

// A rect that fills its parent.
engine::Json Stretched();

// A widget placed at (x, y) from its parent's centre, or from `anchor` of its parent.
engine::Json Widget(const std::string& name, float x, float y, float w, float h, engine::Json components,
                    engine::Json anchor = engine::Json());

void AddChild(engine::Json& parent, engine::Json child);

// A label that takes no touches.
engine::Json Text(const std::string& name, float x, float y, float w, float h, float size,
                  const std::string& text);

}  // namespace content
