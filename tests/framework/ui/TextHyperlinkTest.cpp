/*
 * Clicks labels that contain link markup and checks which addresses reach the harness's device.
 * Each scene pairs a RectTransform of known width with a Label and a TextHyperlink, so a click's x
 * offset from the centre picks a character.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/TextHyperlink.h"

namespace brume {
namespace {

TEST(TextHyperlinkTest, ClickOpensTheLinkUnderTheFingerOnly) {
    struct Case {
        const char* name;
        float x;
        std::vector<std::string> opened;
    };
    // Twelve shown characters over 120 units (x from -60 to 60): "see " -60..-20, "privacy" -20..50.
    const Case cases[] = {
        {"on the link", 0.0f, {"https://example.com/privacy"}},
        {"before it", -40.0f, {}},
        {"after the label", 70.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case keeps an address opened by one click out of the next case's
        // list.
        engine::testkit::Harness h;
        engine::SceneObject* object = engine::SceneObject::Create("policy");
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({120, 30});
        object->AddComponent<engine::Label>()->SetText(
            R"(see <link="https://example.com/privacy">privacy</link>.)");
        object->AddComponent<TextHyperlink>();
        // At 10 units a character, x = 0 is 60 units from the left edge, at index 6, inside
        // "privacy" (indices 4 to 10).
        engine::PointerEvents::Click(*object, {c.x, 0});
        h.Tick();
        EXPECT_EQ(h.device().openedUrls(), c.opened);
    }
}

TEST(TextHyperlinkTest, AnAddressThatIsNotAWebOrStoreLinkIsNotOpened) {
    engine::testkit::Harness h;
    engine::SceneObject* object = engine::SceneObject::Create("note");
    // Four characters over 40 units put the click at 0 inside the link, so an empty list means the
    // address was refused, not missed.
    object->AddComponent<engine::RectTransform>()->SetSizeDelta({40, 10});
    object->AddComponent<engine::Label>()->SetText(R"(<link="file:///data/save">here</link>)");
    object->AddComponent<TextHyperlink>();
    engine::PointerEvents::Click(*object, {0, 0});
    h.Tick();
    EXPECT_TRUE(h.device().openedUrls().empty());
}

}  // namespace
}  // namespace brume
