#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLinks.h"

namespace engine {
namespace {

TEST(TextLinksTest, LinksAndTheirPlacesAmongTheShownCharacters) {
    struct Case {
        const char* text;
        std::vector<TextLink> links;
        int shown;
    };
    const Case cases[] = {
        {"no links", {}, 8},
        {R"(Read <link="https://a.example">terms</link> now)", {{"https://a.example", 5, 5}}, 14},
        {"<link=id>x</link>", {{"id", 0, 1}}, 1},
        {"<link='q'>ab</link>", {{"q", 0, 2}}, 2},
        // The label's own tags take no place, inside a link or before it.
        {R"(<b>Hi</b> <link="a"><color=red>OK</color></link>)", {{"a", 3, 2}}, 5},
        // Code points, not bytes.
        {"é<link=\"a\">ü</link>", {{"a", 1, 1}}, 2},
        // Left open: to the end; a link opened inside another ends the first.
        {R"(a<link="x">bc)", {{"x", 1, 2}}, 3},
        {R"(<link="x">ab<link="y">cd</link>)", {{"x", 0, 2}, {"y", 2, 2}}, 4},
        // A tag that is not closed is text.
        {R"(<link="x" oops)", {}, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FindTextLinks(c.text), c.links);
        EXPECT_EQ(ShownCharacterCount(c.text), c.shown);
    }
}

TEST(TextLinksTest, LinkUnderAPositionFollowsTheEqualCellLayout) {
    testkit::Harness h;
    SceneObject* object = SceneObject::Create("text");
    object->transform().SetPosition({100, 50, 0});
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta({100, 20});  // pivot in the middle: x from 50 to 150, y from 40 to 60
    auto* label = object->AddComponent<Label>();
    // Ten shown characters, ten units each: "ab" 50..70, link "cde" 70..100, "fg" 100..120, link "hij"
    // 120..150.
    label->SetText(R"(ab<link="one">cde</link>fg<link="two">hij</link>)");

    struct Case {
        Vector2 at;
        int link;
    };
    const Case cases[] = {
        {{55, 50}, -1}, {{70, 50}, 0},   {{99.9f, 45}, 0}, {{100, 50}, -1}, {{125, 59}, 1},
        {{149, 41}, 1}, {{150, 50}, -1}, {{125, 61}, -1},  {{10, 50}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        EXPECT_EQ(FindIntersectingLink(*label, c.at), c.link);
    }

    // Without a rectangle no position is on the label.
    SceneObject* bare = SceneObject::Create("bare");
    auto* bareLabel = bare->AddComponent<Label>();
    bareLabel->SetText(R"(<link="x">all</link>)");
    EXPECT_EQ(FindIntersectingLink(*bareLabel, {0, 0}), -1);
}

}  // namespace
}  // namespace engine
