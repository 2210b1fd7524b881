/*
 * Each test puts bodies into its own Runtime, advances it in ticks of one fixed step and compares
 * the resulting velocity and position with values worked out by hand. Gravity is set through
 * Physics2D although the bodies are 3D, since both use that setting. The parameterised test covers
 * what a single step does for each kind of body and force; the plain tests cover what shows only
 * over several steps: spent forces, inactive or destroyed bodies, and stopped time.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kStep = 0.02f;

class Rigidbody3DTest : public ::testing::Test {
protected:
    // The fixed step must equal the length passed to Tick, so that one Step() is exactly one
    // physics step. The member rt is built before this body runs, so its clock and the current
    // physics state can be set here.
    Rigidbody3DTest() {
        rt.time().SetFixedDeltaTime(kStep);
        Physics2D::Current().SetGravity({0.0f, -2.0f});
    }

    Rigidbody3D* Body(const char* name, Vector3 at = {}) {
        SceneObject* object = SceneObject::Create(name);
        object->transform().SetPosition(at);
        return object->AddComponent<Rigidbody3D>();
    }

    void Step() { rt.Tick(kStep); }

    Runtime rt;
};

struct StepCase {
    const char* name;
    bool kinematic;
    bool useGravity;
    float mass;
    Vector3 velocity;
    Vector3 force;
    ForceMode mode;
    Vector3 expectedVelocity;  // after one step
};

// The base fixture already derives from ::testing::Test, so parameters come in through
// WithParamInterface; TestWithParam would bring in Test a second time.
class Rigidbody3DOneStepTest : public Rigidbody3DTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Rigidbody3DOneStepTest, ChangesSpeedThenMovesByIt) {
    const StepCase& c = GetParam();
    Rigidbody3D* body = Body("die", {1, 1, 1});
    body->SetIsKinematic(c.kinematic);
    body->SetUseGravity(c.useGravity);
    body->SetMass(c.mass);
    body->SetVelocity(c.velocity);
    body->AddForce(c.force, c.mode);
    Step();
    const Vector3 v = body->velocity();
    EXPECT_FLOAT_EQ(v.x, c.expectedVelocity.x);
    EXPECT_FLOAT_EQ(v.y, c.expectedVelocity.y);
    EXPECT_FLOAT_EQ(v.z, c.expectedVelocity.z);
    // The position moves by the new speed, not the one before the step. In "Falls", y goes from 1
    // to 1 - 2 * 0.02 = 0.96; the old speed of 0 would have left it at 1.
    const Vector3 at = body->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1.0f + v.x * kStep);
    EXPECT_FLOAT_EQ(at.y, 1.0f + v.y * kStep);
    EXPECT_FLOAT_EQ(at.z, 1.0f + v.z * kStep);
}

// In the throw, 300 / 2 * 0.02 gives 3 and gravity takes 2, so y ends at 1. An impulse leaves out
// the step length: 8 / 4 = 2 on x.
INSTANTIATE_TEST_SUITE_P(
    Bodies, Rigidbody3DOneStepTest,
    ::testing::Values(
        // Gravity is a change of speed per step along y.
        StepCase{"Falls", false, true, 1, {3, 0, 1}, {}, ForceMode::Force, {3, -2, 1}},
        // The die's upward throw: one step's worth of force, F / m * h, on top of gravity.
        StepCase{"ForceSpreadOverTheStep",
                 false,
                 true,
                 2,
                 {},
                 {0, 300, 50},
                 ForceMode::Force,
                 {0, 300 / 2.0f * kStep - 2.0f, 50 / 2.0f * kStep}},
        StepCase{"ImpulseAtOnce", false, false, 4, {}, {8, -4, 2}, ForceMode::Impulse, {2, -1, 0.5f}},
        // A mass of zero counts as the least mass, never as a division by zero.
        StepCase{"NoMassIsTheLeastMass",
                 false,
                 false,
                 0,
                 {},
                 {0, 0, 1},
                 ForceMode::Impulse,
                 {0, 0, 1 / Rigidbody3D::kMinMass}},
        // A kinematic body keeps its velocity and drops forces and gravity.
        StepCase{
            "KinematicKeepsItsVelocity", true, true, 1, {1, 2, 3}, {0, 500, 0}, ForceMode::Force, {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rigidbody3DTest, AForceIsTakenOnceAndTheRotationIsLeftAlone) {
    Rigidbody3D* body = Body("die");
    body->SetUseGravity(false);
    body->transform().SetEulerAngles({15, 200, 100});
    const Quaternion turned = body->transform().rotation();
    body->AddForce({0, 100, 0});
    Step();
    Step();
    // The first step gives 100 * 0.02 = 2 and the second adds nothing; a force that stayed on
    // would give 4. Two moves of 2 * 0.02 make 0.08.
    EXPECT_FLOAT_EQ(body->velocity().y, 100 * kStep);
    EXPECT_FLOAT_EQ(body->transform().position().y, 2 * 100 * kStep * kStep);
    EXPECT_EQ(body->transform().rotation(), turned);
}

TEST_F(Rigidbody3DTest, InactiveBodiesWaitAndDestroyedOnesLeaveTheStep) {
    Rigidbody3D* held = Body("held");
    Rigidbody3D* gone = Body("gone");
    held->gameObject().SetActive(false);
    SceneObject::Destroy(&gone->gameObject());
    Step();
    EXPECT_EQ(held->velocity().y, 0.0f);
    held->gameObject().SetActive(true);
    Step();
    // The step spent inactive is not made up for: the speed is -2 after one active step, not -4.
    EXPECT_FLOAT_EQ(held->velocity().y, -2.0f);
}

TEST_F(Rigidbody3DTest, NoStepWhileTimeIsStopped) {
    Rigidbody3D* body = Body("die");
    rt.time().SetTimeScale(0);
    // Gravity is on by default, so even one step slipping through would show as a speed of -2.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(body->velocity().y, 0.0f);
    EXPECT_EQ(body->transform().position().y, 0.0f);
}

}  // namespace
}  // namespace engine
