/*
 * Checks the model animator wrapper against a three-state controller parsed from JSON, stepping
 * the harness frame by frame. The fixture adds an Animator first and the wrapper second to the
 * same object, then enables it at speed 1. Tests drive Play, status or speed and read back the
 * state hash and normalised time. The last test does without the fixture and covers the base class
 * and a model object that has no Animator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/io/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "framework/ui/BruBaseAnimator.h"
#include "framework/ui/BruModelAnimator.h"

namespace brume {
namespace {

// Frames of 1/60 s: Idle loops over 60 frames, Punch plays once over 30, Walk over 60.
const char* kModel = R"({"defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "Punch", "clip": "Punch_A", "length": 0.5},
    {"name": "Walk", "length": 1.0, "loop": true}]})";

class BruModelAnimatorTest : public ::testing::Test {
protected:
    // The harness is a member, so it is already constructed when this body starts creating scene
    // objects.
    BruModelAnimatorTest() {
        auto fields = engine::ParseJson(kModel);
        engine::SceneObject* model = engine::SceneObject::Create("model");
        model->AddComponent<engine::Animator>()->SetController(
            engine::AnimatorController::FromJson(*fields, "Animators/Model.json"));
        anim = model->AddComponent<BruModelAnimator>();
        anim->SetStatus(true);
        anim->SetPlaySpeed(1.0f);
    }
    int stateHash() const { return anim->animator()->currentStateInfo().nameHash; }

    engine::testkit::Harness h;
    BruModelAnimator* anim = nullptr;
};

TEST_F(BruModelAnimatorTest, ForceRestartsAStateAlreadyPlayingOtherwiseItKeepsItsTime) {
    struct Case {
        const char* name;
        bool byName;
        bool force;
        float after;  // normalised time right after the second Play
    };
    const Case cases[] = {
        {"by name, no force", true, false, 0.5f},
        {"by name, force", true, true, 0.0f},
        {"by hash, no force", false, false, 0.5f},
        {"by hash, force", false, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto play = [&] {
            if (c.byName) {
                anim->Play("Walk", true, c.force);
            } else {
                anim->Play(engine::Animator::StringToHash("Walk"), true, c.force);
            }
        };
        // The fixture is shared by all cases, so Walk is still playing from the previous one.
        // Without force here, later cases would not begin at zero.
        anim->Play("Walk", true, true);
        EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.0f);  // a Play shows at once
        h.RunFrames(30);
        // Walk now stands at 30 of its 60 frames, so keeping the time reads 0.5 and restarting
        // reads 0.
        play();
        EXPECT_EQ(stateHash(), engine::Animator::StringToHash("Walk"));
        EXPECT_NEAR(anim->normalizedTime(), c.after, 1e-4f);
    }
}

TEST_F(BruModelAnimatorTest, AnotherStateStartsFromItsBeginningWithoutForce) {
    // Idle reaches a third of its loop, so a zero reading below must come from Punch starting
    // afresh, not from inherited time.
    h.RunFrames(20);
    anim->Play("Punch", false, false);
    EXPECT_EQ(stateHash(), engine::Animator::StringToHash("Punch"));
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.0f);
}

TEST_F(BruModelAnimatorTest, OneShotHasEndedAtOneOrMoreFromItsLastFrameOn) {
    anim->Play("Punch", true, true);  // the loop wish does not make a one-shot state loop
    // Punch takes 30 frames: 29 give about 0.967, the next reaches 1, and 30 more must not wrap it
    // below 1.
    h.RunFrames(29);
    EXPECT_LT(anim->normalizedTime(), 1.0f);
    h.Tick();
    EXPECT_GE(anim->normalizedTime(), 1.0f);
    h.RunFrames(30);
    EXPECT_GE(anim->normalizedTime(), 1.0f);
}

TEST_F(BruModelAnimatorTest, DurationByExactClipNameElseMinusOne) {
    // Idle names no clip in the model and answers to its own name.
    EXPECT_FLOAT_EQ(anim->GetAnimDuration("Punch_A"), 0.5f);
    EXPECT_FLOAT_EQ(anim->GetAnimDuration("Idle"), 1.0f);
    EXPECT_FLOAT_EQ(anim->GetAnimDuration("Punch"), -1.0f);  // a state's name, not its clip's
    EXPECT_FLOAT_EQ(anim->GetAnimDuration("idle"), -1.0f);
    EXPECT_FLOAT_EQ(anim->GetAnimDuration(""), -1.0f);
}

TEST_F(BruModelAnimatorTest, StatusFreezesAndPlaySpeedScalesTheModel) {
    anim->Play("Walk", true, true);
    anim->SetPlaySpeed(2.0f);
    EXPECT_FLOAT_EQ(anim->animator()->speed(), 2.0f);
    // 15 frames at double speed cover 0.5 s of the one-second Walk.
    h.RunFrames(15);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-4f);

    anim->SetStatus(false);
    EXPECT_FALSE(anim->status());
    EXPECT_FALSE(anim->animator()->enabled());
    h.RunFrames(15);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-4f);
}

TEST(BruBaseAnimatorTest, BaseAndAModelWithoutAnimatorPlayNothing) {
    engine::testkit::Harness h;
    auto* base = engine::SceneObject::Create("base")->AddComponent<BruBaseAnimator>();
    auto* bare = engine::SceneObject::Create("bare")->AddComponent<BruModelAnimator>();
    // The cast gives both list elements one type, without which the loop's braced range cannot be
    // deduced.
    for (BruBaseAnimator* a : {base, static_cast<BruBaseAnimator*>(bare)}) {
        a->Play("Idle", true, true);
        a->Play(7, false, false);
        a->SetTimeScale(3.0f);
        EXPECT_FLOAT_EQ(a->normalizedTime(), 0.0f);
        EXPECT_FLOAT_EQ(a->GetAnimDuration("Idle"), -1.0f);
        // Status and play speed are stored and read back even with nothing to play.
        a->SetStatus(true);
        a->SetPlaySpeed(1.5f);
        EXPECT_TRUE(a->status());
        EXPECT_FLOAT_EQ(a->playSpeed(), 1.5f);
    }
    EXPECT_EQ(bare->animator(), nullptr);
}

}  // namespace
}  // namespace brume
