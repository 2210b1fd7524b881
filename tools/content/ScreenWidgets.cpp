/*
 * Builds template fragments as plain JSON values that callers nest and fill in further, and looks
 * up an ease by its name for the sheet readers.
 */
#include "content/ScreenWidgets.h"

#include <string_view>

#include "content/ContentText.h"

namespace content {

using engine::Json;

Json Vec(float x, float y) { return Json::array({Num(x), Num(y)}); }
Json Vec(float x, float y, float z) { return Json::array({Num(x), Num(y), Num(z)}); }

Json Stretched() { return {{"anchorMin", Vec(0, 0)}, {"anchorMax", Vec(1, 1)}, {"sizeDelta", Vec(0, 0)}}; }

Json Widget(const std::string& name, float x, float y, float w, float h, Json components, Json anchor) {
    Json rect = {{"sizeDelta", Vec(w, h)}};
    if (!anchor.is_null()) {
        rect["anchorMin"] = anchor;
        rect["anchorMax"] = anchor;
        rect["pivot"] = anchor;
    }
    // RectTransform goes in first and `components` is merged over it, so a RectTransform passed by
    // the caller would replace the size and anchors set here.
    Json ordered = {{"RectTransform", rect}};
    ordered.update(components);
    return {{"name", name}, {"transform", {{"position", Vec(x, y, 0)}}}, {"components", ordered}};
}

Json Text(const std::string& name, float x, float y, float w, float h, float size, const std::string& text) {
    return Widget(name, x, y, w, h,
                  {{"Label", {{"text", text}, {"fontSize", Num(size)}, {"raycastTarget", false}}}});
}

void AddChild(Json& parent, Json child) {
    if (!parent.contains("children")) parent["children"] = Json::array();
    parent["children"].push_back(std::move(child));
}

engine::Ease ReadEase(SheetReader& r, const Json& value) {
    const std::string name = r.Text(value);
    // Walks the enumeration upwards from Linear until EaseName gives an empty name, so the values
    // must stay contiguous: an ease after a gap would be refused.
    for (int e = static_cast<int>(engine::Ease::Linear);; ++e) {
        const std::string_view known = engine::EaseName(static_cast<engine::Ease>(e));
        if (known.empty()) break;
        if (known == name) return static_cast<engine::Ease>(e);
    }
    r.Fail("\"" + name + "\" is not an ease");
}

}  // namespace content
