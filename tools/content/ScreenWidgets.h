#pragma once
// The building blocks of the screen templates the content generator writes: vectors, a stretched
// rectangle, a widget placed in its parent, labels and children.

#include <string>

#include "content/SheetReader.h"
#include "engine/io/Json.h"
#include "engine/tween/Ease.h"

namespace content {

engine::Json Vec(float x, float y);
engine::Json Vec(float x, float y, float z);
// A rectangle filling its parent.
engine::Json Stretched();
// A widget placed at (x, y) from its parent's centre, or from `anchor` of its parent.
engine::Json Widget(const std::string& name, float x, float y, float w, float h, engine::Json components,
                    engine::Json anchor = engine::Json());
engine::Json Text(const std::string& name, float x, float y, float w, float h, float size,
                  const std::string& text);
void AddChild(engine::Json& parent, engine::Json child);
// Reads one member of a sheet object, with the reader's place inside it.
template <class Read>
void Member(SheetReader& r, const engine::Json& object, const char* name, Read read) {
    auto at = r.Enter(name);
    read(object[name]);
}

// A sheet's ease by its name; anything else fails naming the place.
engine::Ease ReadEase(SheetReader& r, const engine::Json& value);

}  // namespace content
