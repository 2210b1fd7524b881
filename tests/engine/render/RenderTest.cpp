/*
 * Checks gradients, particle systems, cameras, fog and renderers through the values a caller can
 * read back. Apart from the gradient test, each test first builds a testkit::Harness, which
 * supplies the scene, clock and device that the static calls work on. Destroying a harness drops
 * that state, so a test that needs a clean start builds another one after the first has gone. Time
 * passes only through RunFrames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

TEST(GradientTest, EvaluateBlendsColourAndAlphaKeysSeparately) {
    // Keys out of order on purpose: content lists them as written.
    const Gradient g({{Color(0, 0, 1), 1.0f}, {Color(1, 0, 0), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    struct Case {
        float t;
        Color expected;
    };
    // At 0.25 the colour is a quarter of the way from red to blue, (0.75, 0, 0.25), while alpha is
    // halfway between its keys at 0 and 0.5, so 0.5. One shared set of key times could not give
    // both.
    const Case cases[] = {
        {0.0f, {1, 0, 0, 1}},       {0.25f, {0.75f, 0, 0.25f, 0.5f}},
        {0.5f, {0.5f, 0, 0.5f, 0}}, {0.75f, {0.25f, 0, 0.75f, 0}},  // after the last alpha key it holds
        {1.0f, {0, 0, 1, 0}},       {-3.0f, {1, 0, 0, 1}},          // clamped
        {9.0f, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(g.Evaluate(c.t), c.expected) << c.t;

    // No keys at all mean opaque white. A single colour key holds at every time, and a missing
    // alpha list counts as alpha 1.
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());
    EXPECT_EQ(Gradient({{Color(0, 1, 0), 0.4f}}, {}).Evaluate(0.9f), Color(0, 1, 0, 1));
}

TEST(ParticleSystemTest, PlayStateFollowsItsDataAndItsObject) {
    struct Case {
        const char* name;
        bool looping;
        double timeScale;
        int frames;
        bool playing;
    };
    // Duration 0.1 s and particles living 0.05 s: a one-shot plays for nine frames of 1/60 s.
    const Case cases[] = {
        {"one-shot before its end", false, 1.0, 8, true},
        {"one-shot after its end", false, 1.0, 9, false},
        {"frozen by time scale 0", false, 0.0, 60, true},
        {"looping until stopped", true, 1.0, 120, true},
    };
    for (const Case& c : cases) {
        // A harness for each row, so neither the time scale nor a system from the row before
        // carries over.
        testkit::Harness h;
        Time::SetTimeScale(c.timeScale);
        auto* ps = SceneObject::Create("fx")->AddComponent<ParticleSystem>();
        ps->SetPlayOnAwake(false);
        ps->SetDuration(0.1f);
        ps->SetStartLifetime(0.05f);
        ps->SetLoop(c.looping);
        ps->Play();
        // A one-shot ends once its duration and the last particle's life are over, 0.1 + 0.05 =
        // 0.15 s. Eight frames make 0.133 s, so it still plays; the ninth reaches 0.15 s.
        h.RunFrames(c.frames);
        EXPECT_EQ(ps->isPlaying(), c.playing) << c.name;
    }
}

TEST(ParticleSystemTest, PlayOnAwakeChildrenAndDeactivation) {
    testkit::Harness h;
    SceneObject* root = SceneObject::Create("effect");
    // The root is inactive before any component is added, so play on awake waits for the
    // activation below and can still be switched off for the child.
    root->SetActive(false);
    auto* main = root->AddComponent<ParticleSystem>();
    auto* sparks = SceneObject::Create("sparks", root)->AddComponent<ParticleSystem>();
    sparks->SetPlayOnAwake(false);
    EXPECT_FALSE(main->isPlaying());  // inactive: nothing plays

    root->SetActive(true);
    EXPECT_TRUE(main->isPlaying());  // play on awake
    EXPECT_FALSE(sparks->isPlaying());
    // The system is already playing, so it is stopped first; the next Play() is then a real start
    // that reaches the child.
    main->Stop();
    main->Play();  // with its children
    EXPECT_TRUE(sparks->isPlaying());

    // With false, only this system stops and its children go on.
    main->Stop(false);
    EXPECT_FALSE(main->isPlaying());
    EXPECT_TRUE(sparks->isPlaying());

    // The child's own flag stays set, but an inactive parent is enough to stop it.
    root->SetActive(false);
    EXPECT_FALSE(sparks->isPlaying());
    main->Play();  // cannot play while inactive
    EXPECT_FALSE(main->isPlaying());
}

TEST(CameraTest, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    testkit::Harness h;
    auto camera = [](const char* name, const char* tag) {
        SceneObject* o = SceneObject::Create(name);
        o->SetTag(tag);
        return o->AddComponent<Camera>();
    };
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = camera("ui", "Untagged");
    Camera* disabled = camera("menu", Camera::kMainCameraTag);
    Camera* inactive = camera("battle", Camera::kMainCameraTag);
    Camera* second = camera("spare", Camera::kMainCameraTag);
    (void)untagged;
    // Two of the three tagged cameras are ruled out, one by its component and one by its object,
    // which leaves the last.
    disabled->SetEnabled(false);
    inactive->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    disabled->SetEnabled(true);
    // Enabling it again puts it back ahead of "spare": the order is that of creation, not of
    // enabling.
    EXPECT_EQ(Camera::main(), disabled);
}

TEST(CameraTest, AspectIsScreenWidthOverHeightInFloats) {
    testkit::Harness h;
    auto* camera = SceneObject::Create("cam")->AddComponent<Camera>();
    EXPECT_EQ(camera->aspect(), 1920.0f / 1080.0f);
    // The camera is not told of the change; the aspect follows the screen at the next read. 1024 /
    // 768 and 4 / 3 are the same ratio and round to the same float, so exact equality holds.
    h.device().SetScreenSize(1024, 768);
    EXPECT_EQ(camera->aspect(), 4.0f / 3.0f);  // compared exactly by the game
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(7.5f);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_EQ(camera->orthographicSize(), 7.5f);
}

TEST(RenderSettingsTest, FogIsStateOfTheContextAndStartsAtTheDefaults) {
    {
        testkit::Harness h;
        EXPECT_EQ(RenderSettings::fogSettings(), FogSettings{});
        RenderSettings::SetFog(true);
        RenderSettings::SetFogMode(FogMode::Linear);
        RenderSettings::SetFogColor(Color(0.2f, 0.3f, 0.4f));
        RenderSettings::SetFogStartDistance(10);
        RenderSettings::SetFogEndDistance(40);
        EXPECT_TRUE(RenderSettings::fog());
        EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
        EXPECT_EQ(RenderSettings::fogEndDistance(), 40);
    }
    // The first harness was destroyed at the brace above, and its fog settings must have gone with
    // it.
    testkit::Harness next;  // a fresh launch
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogSettings(), FogSettings{});
}

TEST(RendererTest, MaterialIsSharedAndOutlivesItsOtherOwners) {
    testkit::Harness h;
    auto* body = SceneObject::Create("body")->AddComponent<SkinnedMeshRenderer>();
    auto* clone = SceneObject::Create("clone")->AddComponent<MeshRenderer>();
    // A weak pointer sees whether the material is alive without keeping it so.
    std::weak_ptr<Material> watch;
    {
        auto skin = std::make_shared<Material>();
        skin->SetName("Red");
        watch = skin;
        body->SetMaterial(skin);
    }  // the loader's reference is gone
    clone->SetMaterial(body->material());
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(clone->material()->name(), "Red");
    body->SetMaterial(nullptr);
    clone->SetMaterial(nullptr);
    // With both renderers cleared, nothing else may hold the material; a leftover reference in the
    // engine would fail here.
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine
