/*
 * Checks that scenes kept as JSON texts load through the runtime's scene manager, with object
 * references, component life cycle and error reports intact. The fixture stores the texts in the
 * resource module, then turns the build list into scene definitions. Each test asks for a scene by
 * its index in that list and ticks the runtime before it looks at the operation or the active
 * scene.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/res/ResFixtures.h"
#include "engine/res/Resources.h"
#include "engine/res/SceneFiles.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/testkit/TempFolder.h"

namespace engine {
namespace {

using namespace restest;

class SceneFilesTest : public ::testing::Test {
protected:
    SceneFilesTest() {
        RegisterTestComponents();
        // The step log outlives a single test, so entries left by an earlier one would break the
        // exact comparison below.
        Steps().clear();
        res.SetRoot(emptyRoot.path());
        res.AddText("Scenes/BuildList", R"({"type": "BuildList", "fields": {"scenes": ["Boot", "Bad"]}})");
        res.AddText("Rigs/Touch", R"({"type": "Template", "name": "TouchRig",
            "children": [{"name": "Stick", "components": {"Hitbox": {}}}]})");
        res.AddText("Scenes/Boot", R"({"type": "Scene", "roots": [
            {"name": "Manager", "components": {
                "StepProbe": {"value": 1},
                "Launcher": {"target": "Camera", "hitbox": "Rig/Stick"}}},
            {"name": "Camera", "transform": {"position": [0, 0, -10]}},
            {"template": "Rigs/Touch", "name": "Rig", "transform": {"position": [3, 0, 0]}}
        ]})");
        res.AddText("Scenes/Bad",
                    R"({"type": "Scene", "roots": [{"name": "Manager", "components": {"Nope": {}}}]})");
        // Must come after the build list text is added. List order gives the indexes used by the
        // tests: Boot is 0, Bad is 1.
        rt.scenes().SetBuildList(SceneDefinitionsFromBuildList());
    }

    testkit::TempFolder emptyRoot;
    Runtime rt;
    // Bound to a module inside rt, so rt has to be declared first.
    Resources& res = rt.Module<Resources>();
};

TEST_F(SceneFilesTest, SceneFileLoadsThroughTheSceneManagerWithItsReferences) {
    ASSERT_EQ(rt.scenes().sceneCountInBuildSettings(), 2);
    const auto op = rt.scenes().LoadSceneAsync(0);
    rt.Tick();
    ASSERT_TRUE(op->isDone());
    ASSERT_FALSE(op->failed()) << op->error();

    Scene* scene = rt.scenes().activeScene();
    ASSERT_EQ(scene->name(), "Boot");
    std::vector<std::string> names;
    for (SceneObject* root : scene->rootObjects()) names.push_back(root->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Manager", "Camera", "Rig"}));

    SceneObject* manager = scene->rootObjects()[0];
    SceneObject* rig = scene->rootObjects()[2];
    const auto* launcher = manager->GetComponent<Launcher>();
    EXPECT_EQ(launcher->target.get(), scene->rootObjects()[1]);
    // The path starts with Rig, the name given in the scene, not with TouchRig from the template.
    EXPECT_EQ(launcher->hitbox.get(), rig->FindChild("Stick")->GetComponent<Hitbox>());
    EXPECT_EQ(rig->transform().localPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"Manager.Awake", "Manager.OnEnable", "Manager.Start"}));

    // Loading it again builds fresh objects from the cached file (perhaps in the old ones' memory).
    const std::uint64_t managerSerial = manager->creationSerial();
    rt.scenes().LoadSceneAsync(0);
    rt.Tick();
    SceneObject* again = rt.scenes().activeScene()->rootObjects()[0];
    EXPECT_NE(again->creationSerial(), managerSerial);
    EXPECT_EQ(again->GetComponent<Launcher>()->target.get(), rt.scenes().activeScene()->rootObjects()[1]);
    EXPECT_EQ(res.loadCount("Scenes/Boot"), 2);
    EXPECT_TRUE(res.IsCached("Scenes/Boot"));
}

TEST_F(SceneFilesTest, BrokenSceneFileFailsTheLoadWithItsErrorText) {
    const auto op = rt.scenes().LoadSceneAsync(1);
    rt.Tick();
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(op->error(), "Scenes/Bad.json: /roots/0/components/Nope: unknown component type");
    // The same text also reaches the error log.
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Scenes/Bad.json: /roots/0/components/Nope"));
}

}  // namespace
}  // namespace engine
