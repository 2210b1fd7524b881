#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/time/Time.h"
#include "framework/ui/AutoRotate.h"

namespace brume {
namespace {

TEST(AutoRotateTest, TurnsByRealTimeWhateverTheTimeScale) {
    for (const double timeScale : {1.0, 0.0, 0.25}) {
        SCOPED_TRACE(timeScale);
        engine::testkit::Harness h;
        engine::Time::SetTimeScale(timeScale);
        auto* spinner = engine::SceneObject::Create("spinner")->AddComponent<AutoRotate>();
        spinner->Speed = 90.0f;  // Direction -1: clockwise seen from the front
        h.RunFrames(60);         // one second; the first frame is the start step's
        const float z = spinner->transform().localEulerAngles().z;
        EXPECT_NEAR(engine::NormalizeAngle(z), 270.0f, 1e-3f);
    }
}

TEST(AutoRotateTest, TurnsAboutItsOwnForwardAxis) {
    engine::testkit::Harness h;
    engine::SceneObject* object = engine::SceneObject::Create("spinner");
    object->transform().SetLocalEulerAngles({0, 90, 0});  // its forward is now the world's x axis
    auto* spinner = object->AddComponent<AutoRotate>();
    spinner->Speed = 45.0f;
    spinner->Direction = 1;
    const engine::Vector3 forward = object->transform().forward();
    h.RunFrames(60);
    const engine::Vector3 after = object->transform().forward();
    EXPECT_NEAR(engine::Vector3::Distance(after, forward), 0.0f, 1e-4f);
    // Its up axis has turned 45 degrees about that forward axis.
    EXPECT_NEAR(engine::Vector3::Dot(object->transform().up(), engine::Vector3::up()), 0.70710677f, 1e-4f);
}

}  // namespace
}  // namespace brume
