/*
 * Checks that colliders and layer masks can be read from template text. Templates are added to the
 * resources as JSON strings, loaded by path, and inspected through their root object. One test
 * then copies a template and casts a box to see that the copy is hit while the template is not;
 * the other feeds good and bad masks and compares the error texts. Component types have to be
 * registered before a template that names them is loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMaskContent.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/res/Instantiate.h"
#include "engine/res/RegisterComponent.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/TempFolder.h"

namespace engine {
namespace {

// A skill-like component with a mask set by layer names.
class MaskedSkill : public Behaviour {
public:
    // Listed for reflection below, so a template can fill it by its name.
    LayerMask targetMask;
    ENGINE_REFLECT(targetMask)
};

class ColliderTemplateTest : public ::testing::Test {
protected:
    ColliderTemplateTest() {
        RegisterPhysicsComponents();
        RegisterComponent<MaskedSkill>("MaskedSkill");
        // An empty folder as root leaves the texts added by the tests as the only content to be
        // found.
        res.SetRoot(emptyRoot.path());
    }
    // Declared before the runtime, so it is destroyed after it and the folder outlasts the
    // resources that point at it.
    testkit::TempFolder emptyRoot;
    Runtime rt;
    // This reference and the next are taken from the runtime, so they must be declared after it.
    Resources& res = rt.Module<Resources>();
    Physics2D& physics = Physics2D::Current();
};

TEST_F(ColliderTemplateTest, CollidersComeFromTemplatesAndTheirCopiesAreSeenAtOnce) {
    res.AddText("Skills/Blast", R"({
        "type": "Template", "layer": 11,
        "components": {
            "BoxCollider2D": {"size": [2, 1], "offset": [0.5, 0], "isTrigger": true},
            "MaskedSkill": {"targetMask": ["PLAYER", "PLAYER-SKILL"]}
        },
        "children": [
            {"name": "Core", "components": {"CircleCollider2D": {"radius": 0.25, "enabled": false}}},
            {"name": "Body", "components": {"CapsuleCollider2D": {"size": [1, 3]}}}
        ]
    })");
    const auto blast = Resources::Load<Template>("Skills/Blast");
    ASSERT_NE(blast, nullptr);
    const auto* box = blast->root()->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), (Vector2{2, 1}));
    EXPECT_EQ(box->offset(), (Vector2{0.5f, 0}));
    EXPECT_TRUE(box->isTrigger());
    EXPECT_FALSE(blast->root()->FindChild("Core")->GetComponent<CircleCollider2D>()->enabled());
    EXPECT_EQ(blast->root()->FindChild("Body")->GetComponent<CapsuleCollider2D>()->size(), (Vector2{1, 3}));
    EXPECT_EQ(blast->root()->GetComponent<MaskedSkill>()->targetMask,
              LayerMask::GetMask("PLAYER", "PLAYER-SKILL"));
    // The template itself is kept out of sight.
    EXPECT_FALSE(physics.BoxCast({0.5f, 0}, {0.1f, 0.1f}, 0, {}, 0));

    SceneObject* copy = Instantiate(blast.get());
    std::vector<RaycastHit2D> hits;
    // Asked without running a frame after the copy. The query spans x from 0.45 to 0.55, inside
    // the box and across the capsule's side at 0.5.
    physics.BoxCastAll({0.5f, 0}, {0.1f, 0.1f}, 0, {}, 0, Physics2D::kAllLayers, hits);
    ASSERT_EQ(hits.size(), 2u);  // the box and the capsule; the circle is disabled
    // The root's collider comes before the child's in the hits.
    EXPECT_EQ(hits[0].collider, copy->GetComponent<BoxCollider2D>());
    EXPECT_EQ(hits[1].collider, copy->FindChild("Body")->GetComponent<CapsuleCollider2D>());
    EXPECT_EQ(copy->GetComponent<MaskedSkill>()->targetMask,
              blast->root()->GetComponent<MaskedSkill>()->targetMask);
}

TEST_F(ColliderTemplateTest, MasksAcceptANumberAndRefuseUnknownLayerNames) {
    struct Case {
        const char* mask;
        const char* error;  // empty: loads
    };
    // The error path ends in the entry's index counted from zero, so the misspelt second name is
    // reported at /1. An empty list is a valid mask, but a lone name outside a list is refused.
    const Case cases[] = {
        {"3072", ""},
        {R"([])", ""},
        {R"(["NPC", "PLAYERS"])",
         "Skills/Bad.json: /components/MaskedSkill/targetMask/1: no layer named \"PLAYERS\""},
        {R"([8])",
         "Skills/Bad.json: /components/MaskedSkill/targetMask/0: expected a layer name, found the number 8"},
        {R"("NPC")",
         "Skills/Bad.json: /components/MaskedSkill/targetMask: expected a list of layer names or a mask "
         "number, found "
         "a text \"NPC\""},
    };
    for (const Case& c : cases) {
        // Every case reuses the same path, so the later expectations hold only if the new text
        // replaces the earlier one.
        res.AddText("Skills/Bad",
                    std::string(R"({"type": "Template", "components": {"MaskedSkill": {"targetMask": )") +
                        c.mask + "}}}");
        // TryLoad hands the error back as text in its result, which lets one loop check both good
        // and bad masks.
        const LoadResult result = Resources::TryLoad("Skills/Bad");
        EXPECT_EQ(result.error, c.error) << c.mask;
    }
    // A number is taken as the mask itself: 3072 is 1024 + 2048, the bits of layers 10 and 11.
    res.AddText("Skills/Number",
                R"({"type": "Template", "components": {"MaskedSkill": {"targetMask": 3072}}})");
    EXPECT_EQ(
        Resources::Load<Template>("Skills/Number")->root()->GetComponent<MaskedSkill>()->targetMask.value,
        3072);
}

}  // namespace
}  // namespace engine
