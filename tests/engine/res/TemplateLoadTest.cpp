/*
 * Checks how template files become object trees with typed component fields, and what is reported
 * when one is wrong. The fixture puts small JSON assets in the resource module; tests add
 * templates beside them, load by path and inspect either the tree or the error text. Load returns
 * just the asset and logs a failure, while TryLoad hands back the asset, a missing flag and the
 * error. Later tests cover templates that refer to or copy one another, where the cache must not
 * keep parts of a failed load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/res/ResFixtures.h"
#include "engine/res/Resources.h"
#include "engine/res/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/testkit/TempFolder.h"

namespace engine {
namespace {

using namespace restest;

class TemplateLoadTest : public ::testing::Test {
protected:
    TemplateLoadTest() {
        RegisterTestComponents();
        res.SetRoot(emptyRoot.path());
        // Knows a single name: "UI" gives layer 5, and the empty result for any other is what
        // turns "Water" into an unknown layer error below.
        res.SetLayerLookup([](std::string_view name) -> std::optional<int> {
            if (name == "UI") return 5;
            return std::nullopt;
        });
        res.AddText("Mats/Red", R"({"type": "Material", "fields": {"colors": {"_Color": [1, 0, 0]}}})");
        // Fails to load because of its unknown field; a template that refers to it must pass that
        // inner error on.
        res.AddText("Mats/Broken", R"({"type": "Material", "fields": {"shine": 1}})");
        res.AddText("Tex/Grid", R"({"type": "Texture", "fields": {"width": 64, "height": 32}})");
    }

    testkit::TempFolder emptyRoot;
    Runtime rt;
    Resources& res = rt.Module<Resources>();
};

TEST_F(TemplateLoadTest, EveryFieldKindIsReadFromTheTemplateFile) {
    // No name is given, so the root takes the last part of the resource path, Fireball. Object
    // paths in the fields start with that name, as in "Fireball/Gun/Muzzle".
    res.AddText("Skills/Fireball", R"({
        "type": "Template", "layer": 8, "tag": "SMALL_SKILL",
        "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 1]},
        "components": {
            "Hitbox": {"size": [3, 4], "trigger": true, "enabled": false},
            "HomingLauncher": {
                "hitbox": "Fireball", "muzzle": "Fireball/Gun/Muzzle", "target": null,
                "material": "Mats/Red", "bullet": null,
                "first": {"delay": 0.1, "damage": 7, "frames": [1, 2], "offset": [0.5, -1]},
                "steps": [{"damage": 1}, {"damage": 2, "frames": [9]}],
                "mode": 2, "label": "fire", "tint": [1, 0.5, 0, 0.25], "ticks": 640000000000000001,
                "ratio": 0.125, "aim": [0, 1, 0], "tags": ["a", "b"], "turnRate": 90
            }
        },
        "children": [{"name": "Gun", "active": false, "children": [{"name": "Muzzle", "layer": "UI"}]}]
    })");
    const auto tmpl = Resources::Load<Template>("Skills/Fireball");
    ASSERT_NE(tmpl, nullptr);
    SceneObject* root = tmpl->root();
    EXPECT_EQ(tmpl->name(), "Fireball");
    EXPECT_EQ(root->name(), "Fireball");
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(root->tag(), "SMALL_SKILL");
    EXPECT_EQ(root->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(root->transform().localEulerAngles().z, 90.0f, 1e-4f);
    EXPECT_EQ(root->transform().localScale(), Vector3(2, 2, 1));

    SceneObject* gun = root->FindChild("Gun");
    ASSERT_NE(gun, nullptr);
    SceneObject* muzzle = gun->FindChild("Muzzle");
    ASSERT_NE(muzzle, nullptr);
    EXPECT_FALSE(gun->activeSelf());
    // activeSelf is the object's own flag, so the inactive parent Gun does not change it.
    EXPECT_TRUE(muzzle->activeSelf());
    EXPECT_EQ(muzzle->layer(), 5);

    const auto* hitbox = root->GetComponent<Hitbox>();
    ASSERT_NE(hitbox, nullptr);
    EXPECT_EQ(hitbox->size, Vector2(3, 4));
    EXPECT_TRUE(hitbox->trigger);
    EXPECT_FALSE(hitbox->enabled());

    const auto* launcher = root->GetComponent<HomingLauncher>();
    ASSERT_NE(launcher, nullptr);
    // One kind of path serves both kinds of reference: for hitbox it leads to the component on the
    // object found, for muzzle to the object itself.
    EXPECT_EQ(launcher->hitbox.get(), hitbox);
    EXPECT_EQ(launcher->muzzle.get(), muzzle);
    EXPECT_EQ(launcher->target.get(), nullptr);
    // Comparing addresses shows that the field shares the cached material instead of holding a
    // second copy.
    EXPECT_EQ(launcher->material.get(), Resources::Load<Material>("Mats/Red").get());
    // The file lists three numbers, so alpha falls back to 1.
    EXPECT_EQ(launcher->material->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(launcher->first.delay, 0.1f);
    EXPECT_EQ(launcher->first.damage, 7);
    EXPECT_EQ(launcher->first.frames, (std::vector<int>{1, 2}));
    EXPECT_EQ(launcher->first.offset, Vector2(0.5f, -1));
    ASSERT_EQ(launcher->steps.size(), 2u);
    EXPECT_EQ(launcher->steps[1].damage, 2);
    EXPECT_EQ(launcher->steps[1].frames, (std::vector<int>{9}));
    EXPECT_EQ(launcher->mode, FireMode::Burst);
    EXPECT_EQ(launcher->label, "fire");
    EXPECT_EQ(launcher->tint, Color(1, 0.5f, 0, 0.25f));
    // Doubles of this size lie 128 apart, so a detour through one would end in 0 instead of 1.
    EXPECT_EQ(launcher->ticks, 640000000000000001);  // exact: never through a double
    EXPECT_EQ(launcher->ratio, 0.125);
    EXPECT_EQ(launcher->aim, Vector3(0, 1, 0));
    EXPECT_EQ(launcher->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(launcher->turnRate, 90.0f);
}

// Each text fails to load, and the message is the file name, a slash-separated place inside the
// JSON, and the reason. List positions in the place count from zero, so steps/1/damage is the
// damage of the second step. The last two cases fail at the top of the file and have no place.
TEST_F(TemplateLoadTest, BrokenTemplatesNameTheFileAndThePlaceInside) {
    struct Case {
        const char* text;
        const char* error;  // after "UI/Menu/Broken.json: "
    };
    // Object paths start at the template's own root, called Broken after the file. "Broken/Gun"
    // gets past the root and is quoted in full, whereas "Menu/Gun" stops at its first part, so
    // just "Menu" is named. For the broken material, the inner file's whole message is appended to
    // the outer one.
    const Case cases[] = {
        {R"({"type": "Template", "components": {"Laucher": {}}})",
         "/components/Laucher: unknown component type"},
        {R"({"type": "Template", "components": {"Unlisted": {}}})",
         "/components/Unlisted: Unlisted has no field table (register it with RegisterComponent)"},
        {R"({"type": "Template", "components": {"Launcher": {"labl": "x"}}})",
         "/components/Launcher/labl: unknown field"},
        {R"({"type": "Template", "components": {"Launcher": {"first": {"dealy": 1}}}})",
         "/components/Launcher/first/dealy: unknown field"},
        {R"({"type": "Template", "components": {"Launcher": {"label": 3}}})",
         "/components/Launcher/label: expected a text, found the number 3"},
        {R"({"type": "Template", "components": {"Launcher": {"label": null}}})",
         "/components/Launcher/label: expected a text, found null"},
        {R"({"type": "Template", "components": {"Launcher": {"steps": [{}, {"damage": 2.5}]}}})",
         "/components/Launcher/steps/1/damage: expected a 32-bit integer, found the number 2.5"},
        {R"({"type": "Template", "components": {"Launcher": {"ticks": "soon"}}})",
         "/components/Launcher/ticks: expected a 64-bit integer, found a text \"soon\""},
        {R"({"type": "Template", "components": {"Launcher": {"aim": [1, 2]}}})",
         "/components/Launcher/aim: expected [x, y, z], found an array"},
        {R"({"type": "Template", "components": {"Launcher": {"tint": [1, "red", 0]}}})",
         "/components/Launcher/tint/1: expected a number, found a text \"red\""},
        {R"({"type": "Template", "components": {"Hitbox": {"enabled": "no"}}})",
         "/components/Hitbox/enabled: expected true or false, found a text \"no\""},
        {R"({"type": "Template", "components": {"Launcher": {"muzzle": "Broken/Gun"}}})",
         "/components/Launcher/muzzle: no object at \"Broken/Gun\""},
        {R"({"type": "Template", "components": {"Launcher": {"muzzle": "Menu/Gun"}}})",
         "/components/Launcher/muzzle: no object at \"Menu\""},
        {R"({"type": "Template", "components": {"Launcher": {"hitbox": "Broken/A"}}, "children": [{"name": "A"}]})",
         "/components/Launcher/hitbox: no Hitbox on \"Broken/A\""},
        {R"({"type": "Template", "components": {"Launcher": {"muzzle": "Broken/A"}},
             "children": [{"name": "A"}, {"name": "A"}]})",
         "/components/Launcher/muzzle: object path \"Broken/A\" is ambiguous: several objects have that "
         "name"},
        {R"({"type": "Template", "components": {"Launcher": {"material": "Mats/None"}}})",
         "/components/Launcher/material: cannot load \"Mats/None\": nothing at \"Mats/None\""},
        {R"({"type": "Template", "components": {"Launcher": {"material": "Tex/Grid"}}})",
         "/components/Launcher/material: \"Tex/Grid\" is a Texture, not a Material"},
        {R"({"type": "Template", "components": {"Launcher": {"material": "Mats/Broken"}}})",
         "/components/Launcher/material: cannot load \"Mats/Broken\": Mats/Broken.json: /fields/shine: "
         "unknown field"},
        {R"({"type": "Template", "components": {"Launcher": {"material": "../Mats/Red"}}})",
         "/components/Launcher/material: invalid resource path \"../Mats/Red\": \"..\" is not allowed"},
        {R"({"type": "Template", "childs": []})", "/childs: unknown field"},
        {R"({"type": "Template", "children": [{"active": true}]})", "/children/0: missing \"name\""},
        {R"({"type": "Template", "components": {"Hitbox": {}, "Hitbox": {"trigger": true}}})",
         "/components/Hitbox: repeated member"},
        {R"({"type": "Template", "layer": "Water"})", "/layer: unknown layer \"Water\""},
        {R"({"type": "Template", "layer": 40})", "/layer: layer 40 is outside 0..31"},
        {R"({"type": "Template", "transform": {"position": [0, 0, 0], "spin": 1}})",
         "/transform/spin: unknown field"},
        {R"({"type": "Template", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D",
             "components": {"Launcher": {"steps": [{"frames": [1, "x"]}]}}}]})",
         "/children/3/components/Launcher/steps/0/frames/1: expected a 32-bit integer, found a text \"x\""},
        {R"({"type": "Prefab"})", "/type: unknown asset type \"Prefab\""},
        {R"({"name": "Broken"})", "missing \"type\""},
        {R"([1, 2])", "expected an object with a \"type\", found an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case reuses one path, so the new text has to replace the old one and no earlier
        // result may be served from the cache.
        res.AddText("UI/Menu/Broken", c.text);
        const LoadResult result = Resources::TryLoad("UI/Menu/Broken");
        EXPECT_EQ(result.asset, nullptr);
        EXPECT_FALSE(result.missing);
        EXPECT_EQ(result.error, std::string("UI/Menu/Broken.json: ") + c.error);

        // TryLoad or an earlier case could have logged the same text, so the capture is emptied to
        // tie the match to the Load below.
        Log::ClearCapture();
        EXPECT_EQ(Resources::Load<Template>("UI/Menu/Broken"), nullptr);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, result.error));
    }
}

TEST_F(TemplateLoadTest, TextThatIsNotJsonIsAnErrorOfTheWholeFile) {
    res.AddText("UI/Menu/Broken", R"({"type": "Template", "name": )");
    const LoadResult result = Resources::TryLoad("UI/Menu/Broken");
    EXPECT_EQ(result.asset, nullptr);
    // rfind from position 0 tests for a prefix; the wording that follows it, which describes the
    // syntax error, is left open.
    EXPECT_EQ(result.error.rfind("UI/Menu/Broken.json: not JSON: ", 0), 0u) << result.error;
}

TEST_F(TemplateLoadTest, TemplatesMayReferToEachOtherAndAFailedLoadCachesNothingOfIt) {
    res.AddText("Skills/A", R"({"type": "Template", "components": {"Launcher": {"bullet": "Skills/B"}}})");
    res.AddText("Skills/B", R"({"type": "Template", "components": {"Launcher": {"bullet": "Skills/A"}}})");
    // Loading A pulls in B, which points back to A before A is finished. B has to receive that
    // unfinished A rather than start another load, or the two would call each other without end.
    const auto a = Resources::Load<Template>("Skills/A");
    ASSERT_NE(a, nullptr);
    const auto b = a->root()->GetComponent<Launcher>()->bullet;
    ASSERT_TRUE(b);
    EXPECT_EQ(b.get(), Resources::Load<Template>("Skills/B").get());
    EXPECT_EQ(b->root()->GetComponent<Launcher>()->bullet.get(), a.get());

    // D loads fine on its own way into C, then C itself turns out broken: neither stays cached,
    // since D refers to the C that failed.
    res.AddText("Skills/C",
                R"({"type": "Template", "components": {"Launcher": {"bullet": "Skills/D", "oops": 1}}})");
    res.AddText("Skills/D", R"({"type": "Template", "components": {"Launcher": {"bullet": "Skills/C"}}})");
    EXPECT_EQ(Resources::TryLoad("Skills/C").error,
              "Skills/C.json: /components/Launcher/oops: unknown field");
    EXPECT_FALSE(res.IsCached("Skills/C"));
    EXPECT_FALSE(res.IsCached("Skills/D"));
}

// A reference can point in a circle, since it is just a link, but a copy is built into its parent,
// so a circle of copies would never end.
TEST_F(TemplateLoadTest, AChildMayBeACopyOfAnotherTemplateButNeverOfItself) {
    res.AddText("UI/Widgets/Panel", R"({"type": "Template",
        "children": [{"name": "Stick", "components": {"Hitbox": {}}}]})");
    // The hitbox path passes through Left, a name that exists only in this file, and Stick, which
    // exists only in the panel, so it can be resolved only once the copy is in place.
    res.AddText("UI/Menu/Host", R"({"type": "Template", "name": "Host",
        "components": {"Launcher": {"hitbox": "Host/Area/Left/Stick"}},
        "children": [{"name": "Area", "children": [
            {"template": "UI/Widgets/Panel", "name": "Left", "transform": {"position": [-5, 0, 0]}},
            {"template": "UI/Widgets/Panel", "name": "Right", "active": false}]}]})");
    const auto host = Resources::Load<Template>("UI/Menu/Host");
    ASSERT_NE(host, nullptr);
    SceneObject* area = host->root()->FindChild("Area");
    ASSERT_EQ(area->childCount(), 2);
    SceneObject* left = area->FindChild("Left");
    // Values given beside "template" belong to that one copy: Left is moved, Right is switched
    // off.
    EXPECT_EQ(left->transform().localPosition(), Vector3(-5, 0, 0));
    EXPECT_FALSE(area->FindChild("Right")->activeSelf());
    // The reference reaches into the copy, not into the widget template itself.
    EXPECT_EQ(host->root()->GetComponent<Launcher>()->hitbox.get(),
              left->FindChild("Stick")->GetComponent<Hitbox>());

    res.AddText("UI/Menu/Loop", R"({"type": "Template", "children": [{"template": "UI/Menu/Loop2"}]})");
    res.AddText("UI/Menu/Loop2", R"({"type": "Template", "children": [{"template": "UI/Menu/Loop"}]})");
    // Loop needs a copy of Loop2, which needs a copy of Loop again. The message is searched for
    // its decisive part, so the place at which the circle is noticed stays open.
    const LoadResult loop = Resources::TryLoad("UI/Menu/Loop");
    EXPECT_EQ(loop.asset, nullptr);
    EXPECT_NE(loop.error.find("\"UI/Menu/Loop\" holds a copy of itself"), std::string::npos) << loop.error;
    // Loop2 was read on the way and must not stay behind, since it could never be completed.
    EXPECT_FALSE(res.IsCached("UI/Menu/Loop2"));
}

}  // namespace
}  // namespace engine
