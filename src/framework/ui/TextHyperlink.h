#pragma once
// Clickable links in a text label: a click on the label opens the identifier of the link under the
// finger as an address in the platform's browser (which refuses anything but web and store
// addresses). A click beside every link does nothing. Links are designer markup in the label's
// text: <link="https://example.com">our page</link>.

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace brume {

class TextHyperlink : public engine::Behaviour, public engine::PointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEventData& data) override;
};

}  // namespace brume
