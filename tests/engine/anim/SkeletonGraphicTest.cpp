/*
 * Tests skeleton assets and the graphic that shows them, from loading through to playback. The
 * fixture registers the types and stores a small skeleton as text; LoadGraphic wraps given fields
 * in a template and loads it, and MakeGraphic instantiates the good one. The error cases compare
 * whole messages, while the rest set skins and animations by name and follow the track time over
 * harness frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/RegisterAnimatorTypes.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/io/Log.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"

namespace engine {
namespace {

// Fall lasts 0.5 s and Idle 1.0 s, the lengths the timing checks count on. Box_Red is left out on
// purpose, as the skin that cannot be found.
constexpr const char* kBox = R"({"type": "SkeletonData", "fields": {
    "skins": ["Box_Yellow", "Box_Green"],
    "animations": [{"name": "Fall", "duration": 0.5}, {"name": "Idle", "duration": 1.0}]}})";

class SkeletonGraphicTest : public ::testing::Test {
protected:
    // The types must be registered before any load, because the JSON names them by text.
    SkeletonGraphicTest() {
        RegisterAnimatorTypes();
        h.resources().AddText("Skeletons/Box", kBox);
    }

    // Stores the template under the same path at each call, so a load has to see the latest text.
    // The result carries either an asset or an error, which lets the failing cases read the
    // message without catching anything.
    LoadResult LoadGraphic(const std::string& fields) {
        h.resources().AddText("UI/Popup/Box",
                              R"({"type": "Template", "components": {"SkeletonGraphic": )" + fields + "}}");
        return Resources::TryLoad("UI/Popup/Box");
    }

    SkeletonGraphic* MakeGraphic() {
        const LoadResult loaded = LoadGraphic(R"({"skeletonDataAsset": "Skeletons/Box"})");
        // A failed load shows its message here, which explains a crash or a null graphic further
        // on.
        EXPECT_EQ(loaded.error, "");
        auto tmpl = std::dynamic_pointer_cast<Template>(loaded.asset);
        SceneObject* box = Instantiate(tmpl.get());
        return box->GetComponent<SkeletonGraphic>();
    }

    testkit::Harness h;
};

TEST_F(SkeletonGraphicTest, BrokenSkeletonsAndGraphicsNameTheFileAndThePlace) {
    // The error is the full text after the template's file name. For a bad skeleton it nests: the
    // place in the template, then the skeleton's file and the place in it.
    struct Case {
        const char* skeleton;  // nullptr: the good one
        const char* graphic;
        const char* error;
    };
    const Case cases[] = {
        {R"({"skins": [], "animations": []})", R"({"skeletonDataAsset": "Skeletons/Bad"})",
         "/components/SkeletonGraphic/skeletonDataAsset: cannot load \"Skeletons/Bad\": Skeletons/Bad.json: "
         "/fields/animations: a skeleton needs at least one animation"},
        {R"({"animations": [{"name": "Fall", "duration": 1}, {"name": "Fall", "duration": 2}]})",
         R"({"skeletonDataAsset": "Skeletons/Bad"})",
         "/components/SkeletonGraphic/skeletonDataAsset: cannot load \"Skeletons/Bad\": Skeletons/Bad.json: "
         "/fields/animations/1/name: a second animation named \"Fall\""},
        {R"({"animations": [{"name": "Fall", "duration": 0}]})", R"({"skeletonDataAsset": "Skeletons/Bad"})",
         "/components/SkeletonGraphic/skeletonDataAsset: cannot load \"Skeletons/Bad\": Skeletons/Bad.json: "
         "/fields/animations/0/duration: a duration must be a positive number of seconds"},
        {nullptr, R"({})",
         "/components/SkeletonGraphic/skeletonDataAsset: a skeleton graphic needs its skeleton"},
        {nullptr, R"({"skeletonDataAsset": "Skeletons/Box", "initialSkinName": "Box_Red"})",
         "/components/SkeletonGraphic/initialSkinName: the skeleton has no skin \"Box_Red\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graphic);
        // With no skeleton given, Skeletons/Bad keeps the text of an earlier case; that does no
        // harm, as those cases don't refer to it.
        if (c.skeleton)
            h.resources().AddText("Skeletons/Bad",
                                  std::string(R"({"type": "SkeletonData", "fields": )") + c.skeleton + "}");
        const LoadResult result = LoadGraphic(c.graphic);
        EXPECT_EQ(result.asset, nullptr);
        EXPECT_EQ(result.error, std::string("UI/Popup/Box.json: ") + c.error);
    }
}

TEST_F(SkeletonGraphicTest, SkinsAndAnimationsGoByNameAndAnUnknownOneKeepsWhatWasThere) {
    SkeletonGraphic* box = MakeGraphic();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->FindAnimationDuration("Fall"), 0.5f);
    // An unknown name gives -1 and not 0, so it cannot be taken for a very short animation.
    EXPECT_EQ(box->FindAnimationDuration("Open"), -1.0f);

    EXPECT_TRUE(box->SetSkin("Box_Green"));
    // Drops earlier lines, so the warning found below must come from the failed SetSkin.
    Log::ClearCapture();
    EXPECT_FALSE(box->SetSkin("Box_Red"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no skin \"Box_Red\""));
    EXPECT_EQ(box->skin(), "Box_Green");
    EXPECT_TRUE(box->SetSkin(""));  // the setup look
    // Accepted although the skeleton's own skin list does not have it.
    EXPECT_TRUE(box->SetSkin("default"));

    EXPECT_TRUE(box->SetAnimation(0, "Idle", true));
    EXPECT_FALSE(box->SetAnimation(0, "Open", false));
    // Fall exists, so the refusal is due to track 1: the graphic plays on track 0.
    EXPECT_FALSE(box->SetAnimation(1, "Fall", false));
    EXPECT_EQ(box->animation(), "Idle");
    // Both refused calls passed false for the loop, so true shows that they changed neither the
    // animation nor its loop flag.
    EXPECT_TRUE(box->loop());
}

TEST_F(SkeletonGraphicTest, AOneShotAnimationHoldsAtItsEndAndALoopKeepsCounting) {
    SkeletonGraphic* box = MakeGraphic();
    ASSERT_NE(box, nullptr);
    box->SetAnimation(0, "Fall", false);
    EXPECT_EQ(box->trackTime(), 0.0);
    h.RunFrames(60);
    // 60 frames are 1 s, twice the length of Fall, yet the time stops at its 0.5 s.
    EXPECT_DOUBLE_EQ(box->trackTime(), 0.5);
    box->SetAnimation(0, "Idle", true);
    EXPECT_EQ(box->trackTime(), 0.0);  // a new animation starts from its beginning
    h.RunFrames(90);
    // 90 frames are 1.5 s of a 1 s loop and the time is not wrapped back to 0.5. It is a sum of
    // many small steps, hence the tolerance.
    EXPECT_NEAR(box->trackTime(), 1.5, 1e-9);
}

}  // namespace
}  // namespace engine
