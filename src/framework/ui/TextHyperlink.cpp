/*
 * Maps a click position to a link index on the label beside it, then opens that link's id through
 * the device.
 */
#include "framework/ui/TextHyperlink.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLinks.h"

namespace brume {

void TextHyperlink::OnPointerClick(const engine::PointerEventData& data) {
    const engine::Label* label = GetComponent<engine::Label>();
    if (!label) return;
    const int index = engine::FindIntersectingLink(*label, data.position);
    if (index < 0) return;
    // The index refers to links in this same text, so it selects the matching entry.
    const auto links = engine::FindTextLinks(label->text());
    engine::Runtime::Current().device().OpenURL(links[static_cast<size_t>(index)].id);
}

}  // namespace brume
