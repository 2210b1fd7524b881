#pragma once
// The pieces of the screen templates the generator builds: rect-transformed widgets, labels and
// the parent-child links between them, as template JSON.

#include <string>
#include <utility>

#include "content/ContentText.h"
#include "engine/io/Json.h"

namespace content {

inline engine::Json Vec(float x, float y) { return engine::Json::array({Num(x), Num(y)}); }
inline engine::Json Vec(float x, float y, float z) { return engine::Json::array({Num(x), Num(y), Num(z)}); }

// A rect that fills its parent.
inline engine::Json Stretched() {
    return {{"anchorMin", Vec(0, 0)}, {"anchorMax", Vec(1, 1)}, {"sizeDelta", Vec(0, 0)}};
}

// A widget placed at (x, y) from its parent's centre, or from `anchor` of its parent.
inline engine::Json Widget(const std::string& name, float x, float y, float w, float h,
                           engine::Json components, engine::Json anchor = engine::Json()) {
    engine::Json rect = {{"sizeDelta", Vec(w, h)}};
    if (!anchor.is_null()) {
        rect["anchorMin"] = anchor;
        rect["anchorMax"] = anchor;
        rect["pivot"] = anchor;
    }
    engine::Json ordered = {{"RectTransform", rect}};
    ordered.update(components);
    return {{"name", name}, {"transform", {{"position", Vec(x, y, 0)}}}, {"components", ordered}};
}

inline void AddChild(engine::Json& parent, engine::Json child) {
    if (!parent.contains("children")) parent["children"] = engine::Json::array();
    parent["children"].push_back(std::move(child));
}

inline engine::Json Text(const std::string& name, float x, float y, float w, float h, float size,
                         const std::string& text) {
    return Widget(name, x, y, w, h,
                  {{"Label", {{"text", text}, {"fontSize", Num(size)}, {"raycastTarget", false}}}});
}

}  // namespace content
