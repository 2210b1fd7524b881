/*
 * Checks how bodies are stepped: speed changes first, then the position moves by the new speed,
 * once per fixed step. The fixture owns a context with its own step length and gravity, makes
 * bodies on fresh objects, and advances time by whole fixed steps. A table covers body types and
 * force modes over one step; the other tests cover how long a force lasts, turning, the order
 * relative to component physics steps, and which bodies take part. Forces take effect during a
 * step, so each test sets up its bodies first and reads them after ticking.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kStep = 0.02f;

class Rigidbody2DTest : public ::testing::Test {
protected:
    // The Runtime member is built before this body runs, so the current physics module exists. The
    // values replace those of the project file and keep the expected numbers independent of it.
    Rigidbody2DTest() {
        rt.time().SetFixedDeltaTime(kStep);
        Physics2D::Current().SetGravity({0.0f, -2.0f});
    }

    Rigidbody2D* Body(const char* name, Vector3 at = {}) {
        SceneObject* object = SceneObject::Create(name);
        object->transform().SetPosition(at);
        return object->AddComponent<Rigidbody2D>();
    }

    // Exactly one fixed step.
    void Step() { rt.Tick(kStep); }

    Runtime rt;
};

struct StepCase {
    const char* name;
    RigidbodyType2D type;
    float mass;
    float gravityScale;
    Vector2 velocity;
    Vector2 force;
    ForceMode2D mode;
    // Also gives the expected position, since the body moves by this speed and not by the one it
    // started with.
    Vector2 expectedVelocity;  // after one step
};

class RigidbodyOneStepTest : public Rigidbody2DTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(RigidbodyOneStepTest, ChangesSpeedThenMovesByIt) {
    const StepCase& c = GetParam();
    Rigidbody2D* body = Body("b", {1, 1, 0});
    // Type and mass are set before the force is given, so the force meets the body in its final
    // setup.
    body->SetBodyType(c.type);
    body->SetMass(c.mass);
    body->SetGravityScale(c.gravityScale);
    body->SetVelocity(c.velocity);
    body->AddForce(c.force, c.mode);
    Step();
    EXPECT_FLOAT_EQ(body->velocity().x, c.expectedVelocity.x);
    EXPECT_FLOAT_EQ(body->velocity().y, c.expectedVelocity.y);
    const Vector3 at = body->transform().position();
    // In the falling case gravity -2 times scale 0.5 turns speed 0 into -1, so y goes from 1 to
    // 0.98; moving by the old speed would leave it at 1.
    EXPECT_FLOAT_EQ(at.x, 1.0f + c.expectedVelocity.x * kStep);
    EXPECT_FLOAT_EQ(at.y, 1.0f + c.expectedVelocity.y * kStep);
}

// Worked numbers: a force of 100 on mass 2 over 0.02 gives a speed of 1, while an impulse of 8 on
// mass 4 gives 2 with no step length involved. Kinematic and static bodies ignore both gravity and
// the push.
INSTANTIATE_TEST_SUITE_P(
    BodyTypes, RigidbodyOneStepTest,
    ::testing::Values(
        // Gravity is a change of speed per step, times the scale.
        StepCase{"DynamicFalls", RigidbodyType2D::Dynamic, 1, 0.5f, {3, 0}, {}, ForceMode2D::Force, {3, -1}},
        // A force is one step's worth: F / m * h.
        StepCase{"ForceSpreadOverTheStep",
                 RigidbodyType2D::Dynamic,
                 2,
                 0,
                 {},
                 {100, 50},
                 ForceMode2D::Force,
                 {100 / 2.0f * kStep, 50 / 2.0f * kStep}},
        StepCase{"ImpulseAtOnce", RigidbodyType2D::Dynamic, 4, 0, {}, {8, -4}, ForceMode2D::Impulse, {2, -1}},
        // A mass of zero or less counts as the least mass, never as a division by zero.
        StepCase{"NoMassIsTheLeastMass",
                 RigidbodyType2D::Dynamic,
                 0,
                 0,
                 {},
                 {1, 0},
                 ForceMode2D::Impulse,
                 {1 / Rigidbody2D::kMinMass, 0}},
        StepCase{"KinematicKeepsItsSpeed",
                 RigidbodyType2D::Kinematic,
                 1,
                 1,
                 {-5, 2},
                 {100, 100},
                 ForceMode2D::Force,
                 {-5, 2}},
        StepCase{"StaticStandsStill",
                 RigidbodyType2D::Static,
                 1,
                 1,
                 {0, 0},
                 {100, 100},
                 ForceMode2D::Impulse,
                 {0, 0}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(Rigidbody2DTest, AForceActsForOneStepOnly) {
    Rigidbody2D* body = Body("b");
    // Without gravity, the force is the sole source of speed.
    body->SetGravityScale(0.0f);
    body->AddForce({50, 0});
    Step();
    const float after = body->velocity().x;
    Step();
    // The first step gives 50 * 0.02 = 1 and the second adds nothing; a force that stayed would
    // bring the speed to 2.
    EXPECT_FLOAT_EQ(after, 50 * kStep);
    EXPECT_FLOAT_EQ(body->velocity().x, after);
}

TEST_F(Rigidbody2DTest, AForceGivenWhileKinematicIsDropped) {
    Rigidbody2D* body = Body("b");
    body->SetGravityScale(0.0f);
    body->SetIsKinematic(true);
    body->AddForce({50, 0});
    // This step passes while the body is kinematic. A force saved up for later would show in the
    // next one, once the body is dynamic, as a speed of 1.
    Step();
    body->SetIsKinematic(false);
    Step();
    EXPECT_EQ(body->velocity(), Vector2::zero());
}

TEST_F(Rigidbody2DTest, TurnsAboutZByItsAngularVelocity) {
    Rigidbody2D* body = Body("b");
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetAngularVelocity(900.0f);  // 18 degrees per step
    for (int i = 0; i < 5; ++i) Step();
    // Five steps of 18 degrees make 90; the tolerance allows for rounding in the repeated turns
    // and the conversion back to angles.
    EXPECT_NEAR(body->transform().eulerAngles().z, 90.0f, 1e-3f);
}

// Records where its object stands when its own physics step runs.
class StepProbe : public Behaviour {
public:
    std::vector<float> seen;

protected:
    // Adds one entry per fixed step, so the length of the list also counts the steps.
    void FixedUpdate() override { seen.push_back(transform().position().x); }
};

TEST_F(Rigidbody2DTest, StepsAfterThePhysicsStepsOfComponents) {
    Rigidbody2D* body = Body("b");
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity({1, 0});
    auto* probe = body->gameObject().AddComponent<StepProbe>();
    Step();
    Step();
    // Each physics step sees the position the body reached in the steps before it.
    ASSERT_EQ(probe->seen.size(), 2u);
    // The first entry is still 0 because the body moves after the component's step; the second is
    // 0.02, the move made at the end of the first step.
    EXPECT_FLOAT_EQ(probe->seen[0], 0.0f);
    EXPECT_FLOAT_EQ(probe->seen[1], 1 * kStep);
}

TEST_F(Rigidbody2DTest, OnlyActiveEnabledBodiesMoveAndNothingMovesWhileTimeStands) {
    Rigidbody2D* inactive = Body("inactive");
    Rigidbody2D* disabled = Body("disabled");
    Rigidbody2D* frozen = Body("frozen");
    // The three get the same speed, so a difference in position can come only from the switches
    // below.
    for (Rigidbody2D* body : {inactive, disabled, frozen}) body->SetVelocity({1, 0});
    inactive->gameObject().SetActive(false);
    disabled->SetEnabled(false);
    Step();
    EXPECT_EQ(inactive->transform().position().x, 0.0f);
    EXPECT_EQ(disabled->transform().position().x, 0.0f);
    // The control body has to move here; otherwise standing still later would prove nothing about
    // the time scale.
    EXPECT_GT(frozen->transform().position().x, 0.0f);

    const float before = frozen->transform().position().x;
    // At scale 0 a tick adds no scaled time, so no fixed step comes due; the exact comparison
    // below allows no drift.
    rt.time().SetTimeScale(0.0);
    Step();
    Step();
    EXPECT_EQ(frozen->transform().position().x, before);
}

TEST_F(Rigidbody2DTest, ADestroyedBodyLeavesTheStepping) {
    Rigidbody2D* gone = Body("gone");
    Rigidbody2D* kept = Body("kept");
    kept->SetVelocity({1, 0});
    SceneObject::Destroy(&gone->gameObject());
    // The first step runs with the destruction already requested, the second after a full frame;
    // the remaining body must move and neither step may trip over the one that left.
    Step();
    Step();
    EXPECT_GT(kept->transform().position().x, 0.0f);
}

}  // namespace
}  // namespace engine
