/*
 * Checks that the timing fields of a TweenPreset reach the tween it is applied to, and that
 * presets read from template JSON hold the values written there. The timing cases go through
 * PresetRun, which tweens its own float with the preset and runs whole frames, so that value and
 * active state can be compared at a chosen time. The loop rule is read straight from settings(),
 * with no tween involved. The reading test registers a component that carries two presets, loads a
 * template from text and compares its fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/res/RegisterComponent.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/tween/ValueTweens.h"
#include "framework/ui/TweenPreset.h"

namespace brume {
namespace {

using engine::Ease;
using engine::LoopType;

// Drives one float with a preset and samples it after whole frames of 1/60 s.
struct PresetRun {
    engine::testkit::Harness h;
    float value;
    engine::TweenHandle tween;

    // Both lambdas capture this, so a PresetRun has to stay where it was built: in a copy, the
    // tween would still read and write the first object's value.
    PresetRun(const TweenPreset& preset, float start) : value(start) {
        // The tween is made with a duration of its own: the preset's must win.
        tween = preset.Apply(engine::TweenFloat([this] { return value; }, [this](float v) { value = v; },
                                                preset.FloatEnd, 99.0f));
        h.Tick();  // the first pass captures nothing yet and advances by 0
    }
    float After(double seconds) {
        // 0.25 s becomes 15 frames and 5.25 s becomes 315. Rounding keeps a product that lands
        // just under a whole number from losing a frame, as a plain cast would.
        h.RunFrames(static_cast<int>(std::lround(seconds * 60.0)));
        return value;
    }
};

TweenPreset Preset(float end, float duration) {
    TweenPreset p;
    p.FloatEnd = end;
    p.Duration = duration;
    p.ease = Ease::Linear;
    return p;
}

TEST(TweenPresetTest, EveryTimingFieldReachesTheTween) {
    struct Case {
        const char* name;
        TweenPreset preset;
        float start;
        double seconds;
        float expected;
        bool active;
    };
    // Takes the preset by value, so each case changes a copy and linear stays as it is for the
    // next one.
    auto with = [](TweenPreset p, auto change) {
        change(p);
        return p;
    };
    const TweenPreset linear = Preset(10.0f, 0.5f);
    // The results follow from 10 units in 0.5 s. Speed-based, 10 units at 40 per second take 0.25
    // s. Out-quad at half time gives 1 - 0.5 x 0.5 = 0.75, so 7.5. Incremental plays end at 10, 20
    // and 30. Endless, 5.25 s is 10.5 plays, so the eleventh stands halfway, at 5.
    const Case cases[] = {
        {"duration, halfway", linear, 0.0f, 0.25, 5.0f, true},
        {"duration, at the end", linear, 0.0f, 0.5, 10.0f, false},
        {"delay holds the start", with(linear, [](TweenPreset& p) { p.Delay = 0.25f; }), 0.0f, 0.25, 0.0f,
         true},
        {"delay, then half the way", with(linear, [](TweenPreset& p) { p.Delay = 0.25f; }), 0.0f, 0.5, 5.0f,
         true},
        {"relative end", with(linear, [](TweenPreset& p) { p.IsRelative = true; }), 3.0f, 0.5, 13.0f, false},
        {"speed-based: 10 units at 40 per second",
         with(linear,
              [](TweenPreset& p) {
                  p.IsSpeedBased = true;
                  p.Duration = 40.0f;
              }),
         0.0f, 0.25, 10.0f, false},
        {"unset ease is out-quad", with(linear, [](TweenPreset& p) { p.ease = Ease::Unset; }), 0.0f, 0.25,
         7.5f, true},
        {"two yoyo plays go there and back",
         with(linear,
              [](TweenPreset& p) {
                  p.TimePlay = 2;
                  p.loopType = LoopType::Yoyo;
              }),
         0.0f, 1.0, 0.0f, false},
        {"three incremental plays",
         with(linear,
              [](TweenPreset& p) {
                  p.TimePlay = 3;
                  p.loopType = LoopType::Incremental;
              }),
         0.0f, 1.5, 30.0f, false},
        {"IsLoop is endless whatever TimePlay says",
         with(linear,
              [](TweenPreset& p) {
                  p.IsLoop = true;
                  p.TimePlay = 2;
              }),
         0.0f, 5.25, 5.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PresetRun run(c.preset, c.start);
        EXPECT_NEAR(run.After(c.seconds), c.expected, 1e-4f);
        // The value alone can't tell a finished tween from one still running: the first yoyo play
        // also starts at 0, where the second one ends.
        EXPECT_EQ(run.tween.isActive(), c.active);
    }
}

TEST(TweenPresetTest, LoopsAreEndlessWhenIsLoopElseTimePlay) {
    TweenPreset p;
    p.TimePlay = 4;
    p.loopType = LoopType::Yoyo;
    EXPECT_EQ(p.settings().loops, 4);
    EXPECT_EQ(p.settings().loopType, LoopType::Yoyo);
    // TimePlay is still 4 here, so the -1 shows that IsLoop overrides the count.
    p.IsLoop = true;
    EXPECT_EQ(p.settings().loops, -1);
}

// A component that carries presets, as screens and fighter buttons do.
class PresetHolder : public engine::Behaviour {
public:
    TweenPreset show;
    TweenPreset other;
    ENGINE_REFLECT(show, other)
};

TEST(TweenPresetTest, ReadsAsDesignersWriteIt) {
    engine::testkit::Harness h;
    // The template names its component as text, so the name has to be registered before the load.
    engine::RegisterComponent<PresetHolder>("PresetHolder");
    h.resources().AddText("UI/Test/Presets", R"({"type": "Template", "components": {"PresetHolder": {
        "show": {"V3End": [1, 2, 3], "V2End": [1, 0], "IntEnd": 7, "FloatEnd": 0.5, "Duration": 0.3,
                 "ease": 27, "Delay": 0.1, "IsSpeedBased": false, "IsRelative": true, "IsLoop": true,
                 "loopType": 1, "TimePlay": 3},
        "other": {"Duration": 1}}}})");
    const engine::LoadResult loaded = engine::Resources::TryLoad("UI/Test/Presets");
    ASSERT_NE(loaded.asset, nullptr) << loaded.error;
    // A plain pointer into the template, valid because loaded.asset keeps the template alive to
    // the end of the test.
    const auto* holder =
        std::dynamic_pointer_cast<engine::Template>(loaded.asset)->root()->GetComponent<PresetHolder>();
    const TweenPreset& p = holder->show;
    EXPECT_EQ(p.V3End, engine::Vector3(1, 2, 3));
    EXPECT_EQ(p.V2End, engine::Vector2(1, 0));
    EXPECT_EQ(p.IntEnd, 7);
    // Enums are written as numbers: 27 reads back as OutBack, and the loopType of 1 as Yoyo.
    EXPECT_EQ(p.ease, Ease::OutBack);
    EXPECT_TRUE(p.IsRelative);
    EXPECT_EQ(p.loopType, LoopType::Yoyo);
    EXPECT_EQ(p.TimePlay, 3);

    // Fields not written keep their defaults: one restart play with the library's ease.
    const TweenPreset& defaults = holder->other;
    EXPECT_EQ(defaults.ease, Ease::Unset);
    EXPECT_EQ(defaults.loops(), 1);
    EXPECT_EQ(defaults.loopType, LoopType::Restart);
}

}  // namespace
}  // namespace brume
