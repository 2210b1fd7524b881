/*
 * Drives an Animator frame by frame through the test harness and checks its playhead, its state
 * changes and the clip events it sends. MakeAnimator puts a Receiver and an Animator on one
 * object; the Receiver's methods are registered by name, and each call appends a line to the
 * shared list gCalls, which the event tests compare whole. Expected numbers follow from clip
 * lengths and a step of 1/60 s, unless a test passes its own frame length to Tick. Tests that
 * count events must start from an empty gCalls.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"

namespace engine {
namespace {

// Shared by all receivers, so it keeps the order of calls across objects. The fixture empties it
// before each test, and tests with several phases clear it again themselves.
std::vector<std::string> gCalls;

int Frame() { return static_cast<int>(Runtime::Current().time().frameCount()); }

// Receives clip events by name and notes which frame and phase they came in.
class Receiver : public Behaviour {
public:
    // The object's name and the frame go into the line, so a call on the wrong object or a frame
    // too early fails the comparison.
    void OnCompleteAnim() {
        gCalls.push_back(gameObject().name() + " OnCompleteAnim @" + std::to_string(Frame()));
    }
    void Hit(int power) { gCalls.push_back("Hit " + std::to_string(power)); }
    void Say(std::string text) { gCalls.push_back("Say " + text); }
    // Changes the state from inside event delivery, to test what happens to the events still due.
    // It needs an Animator on the same object, which MakeAnimator provides.
    void PlayOther() {
        gCalls.push_back("PlayOther");
        GetComponent<Animator>()->Play("Idle");
    }
    // Off by default, so the per-frame lines don't fill gCalls in tests that compare only events.
    bool noteUpdates = false;

protected:
    void Update() override {
        if (noteUpdates) gCalls.push_back("Update @" + std::to_string(Frame()));
    }
};

std::shared_ptr<AnimatorController> Controller(const std::string& text) {
    auto tree = ParseJson(text);
    EXPECT_TRUE(tree.has_value()) << text;
    return AnimatorController::FromJson(*tree, "Animators/Test.json");
}

class AnimatorTest : public ::testing::Test {
protected:
    // Clip events carry just a method name, so each receiver method must be registered here before
    // an event can reach it; the template arguments after Receiver give the type of the event's
    // argument. This runs anew for each test against the one registry, so registering again has to
    // be harmless.
    AnimatorTest() {
        auto& registry = ComponentRegistry::Instance();
        registry.AddMethod<Receiver>("OnCompleteAnim", &Receiver::OnCompleteAnim);
        registry.AddMethod<Receiver, int>("Hit", &Receiver::Hit);
        registry.AddMethod<Receiver, std::string>("Say", &Receiver::Say);
        registry.AddMethod<Receiver>("PlayOther", &Receiver::PlayOther);
        gCalls.clear();
    }

    // Also points receiver at the new object's Receiver, replacing the one from an earlier call; a
    // test that makes several animators reaches just the latest through it.
    Animator* MakeAnimator(const std::string& controllerText, const std::string& name = "model") {
        SceneObject* o = SceneObject::Create(name);
        receiver = o->AddComponent<Receiver>();
        Animator* a = o->AddComponent<Animator>();
        a->SetController(Controller(controllerText));
        return a;
    }

    testkit::Harness h;
    Receiver* receiver = nullptr;
};

// Run's clip name differs from its state name, which the clip length test relies on, and KO is the
// one state that does not loop.
const char* kFighter = R"({"defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "Run", "clip": "Run_Fast", "length": 0.5, "loop": true},
    {"name": "KO", "length": 0.5}]})";

struct PlayCase {
    const char* name;
    const char* state;  // nullptr: play by the hash of `hashOf`
    const char* hashOf;
    int layer;
    std::optional<float> normalizedTime;
    const char* expectState;
    float expectTime;  // normalised, read right after the call
};

// Idle has run for half its length when each case plays; the read comes inside the same frame.
TEST_F(AnimatorTest, PlayRestartsOrKeepsTimeAndTakesEffectAtOnce) {
    const PlayCase cases[] = {
        {"same state, no time: keeps its time", "Idle", nullptr, 0, std::nullopt, "Idle", 0.5f},
        {"same state, time 0: restarts", "Idle", nullptr, 0, 0.0f, "Idle", 0.0f},
        {"another state starts at 0", "Run", nullptr, 0, std::nullopt, "Run", 0.0f},
        {"another state at a given time", "Run", nullptr, 0, 0.25f, "Run", 0.25f},
        {"by hash", nullptr, "KO", 0, std::nullopt, "KO", 0.0f},
        {"unknown state: ignored", "Fly", nullptr, 0, std::nullopt, "Idle", 0.5f},
        {"another layer: ignored", "Run", nullptr, 1, std::nullopt, "Idle", 0.5f},
    };
    // Each case gets a fresh animator, since the one before has changed state or time.
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* a = MakeAnimator(kFighter, c.name);
        // 30 frames of 1/60 s are 0.5 s, half of Idle's 1 s; a case that must keep its time can
        // thus be told from one that restarts at 0.
        h.RunFrames(30);
        ASSERT_NEAR(a->normalizedTime(), 0.5f, 1e-5);
        if (c.state) {
            a->Play(c.state, c.layer, c.normalizedTime);
        } else {
            a->Play(Animator::StringToHash(c.hashOf), c.layer, c.normalizedTime);
        }
        const AnimatorStateInfo info = a->currentStateInfo();
        EXPECT_TRUE(info.IsName(c.expectState));
        EXPECT_NEAR(info.normalizedTime, c.expectTime, 1e-5);
        h.Tick();  // the animator pass moves it on by one frame
        // A frame's share depends on the clip: 1/60 s is about 0.0167 of Idle but 0.0333 of Run or
        // KO. The step being exactly one frame also shows that Play did not use up or add any
        // time.
        EXPECT_NEAR(a->normalizedTime(), c.expectTime + (1.0f / 60) / info.length, 1e-5);
        SceneObject::Destroy(&a->gameObject());
    }
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedOnceHoweverOftenItIsPlayed) {
    Animator* a = MakeAnimator(kFighter);
    for (int i = 0; i < 3; ++i) a->Play("Fly");
    int lines = 0;
    for (const LogLine& line : Log::Captured())
        lines += line.message.find("no state Fly") != std::string::npos;
    // Three failed plays leave one line, so a script that asks for a missing state every frame
    // does not flood the log.
    EXPECT_EQ(lines, 1);
}

TEST_F(AnimatorTest, NormalisedTimeIsUnboundedAndFollowsSpeedEnabledAndTimeScale) {
    Animator* a = MakeAnimator(kFighter);
    a->Play("KO");
    h.RunFrames(45);  // 0.75 s of a 0.5 s one-shot clip: it has ended and reads past 1
    EXPECT_NEAR(a->normalizedTime(), 1.5f, 1e-5);
    EXPECT_FALSE(a->currentStateInfo().loop);

    a->Play("Idle");
    a->SetSpeed(2);
    // 45 frames are 0.75 s, doubled by the speed. Normalised time is not wrapped for a loop, so it
    // reads 1.5 and not 0.5.
    h.RunFrames(45);  // 1.5 s of a 1 s loop
    EXPECT_NEAR(a->normalizedTime(), 1.5f, 1e-5);

    a->SetEnabled(false);
    h.RunFrames(10);
    a->SetEnabled(true);  // enabling again restarts the default state
    EXPECT_TRUE(a->currentStateInfo().IsName("Idle"));
    EXPECT_EQ(a->normalizedTime(), 0.0f);

    // With the time scale at 0 frames still run but add no time, so the playhead stays at exactly
    // 0.
    h.runtime().time().SetTimeScale(0);
    h.RunFrames(10);
    EXPECT_EQ(a->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, ReactivatingTheObjectRestartsTheDefaultState) {
    Animator* a = MakeAnimator(kFighter);
    // Run is not the default, so finding Idle after reactivation proves a restart and not a
    // resumed state.
    a->Play("Run");
    h.RunFrames(10);
    a->gameObject().SetActive(false);
    h.RunFrames(10);
    a->gameObject().SetActive(true);
    EXPECT_TRUE(a->currentStateInfo().IsName("Idle"));
    EXPECT_EQ(a->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, ClipLengthsAreLookedUpByClipName) {
    Animator* a = MakeAnimator(kFighter);
    EXPECT_EQ(a->GetClipLength("Run_Fast"), 0.5f);
    EXPECT_EQ(a->GetClipLength("Idle"), 1.0f);
    EXPECT_EQ(a->GetClipLength("Run"), -1.0f);  // a state's name is not its clip's
    // The lookup is case-sensitive, and a clip that is not found gives -1, which no real length
    // can be.
    EXPECT_EQ(a->GetClipLength("idle"), -1.0f);
}

struct EventCase {
    const char* name;
    float length;
    bool loop;
    float eventTime;
    double frameLength;
    int frames;
    // Frames counted from the start of the case, the first being 1. A 0.5 s clip lasts 30 frames,
    // so an event at 0.25 s fires at 15 and, one loop later, at 45.
    std::vector<int> firedAt;
};

TEST_F(AnimatorTest, AClipEventFiresOnceEachTimeThePlayheadCrossesIt) {
    const double f = 1.0 / 60;
    const EventCase cases[] = {
        {"mid-clip, two loops", 0.5f, true, 0.25f, f, 60, {15, 45}},
        {"at 0: the first pass and every loop start", 0.5f, true, 0.0f, f, 60, {1, 30, 60}},
        {"at the end of a loop", 0.5f, true, 0.5f, f, 60, {30, 60}},
        {"at the end of a one-shot: once, though time runs on", 0.5f, false, 0.5f, f, 120, {30}},
        {"at 0 of a one-shot", 0.5f, false, 0.0f, f, 60, {1}},
        {"one long frame over three loops fires once", 0.1f, true, 0.05f, 1.0 / 3, 1, {1}},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        gCalls.clear();
        // std::to_string writes plain decimals such as 0.250000, which JSON accepts as numbers.
        const std::string text = R"({"states": [{"name": "Banner", "length": )" + std::to_string(c.length) +
                                 R"(, "loop": )" + (c.loop ? "true" : "false") + R"(, "events": [{"time": )" +
                                 std::to_string(c.eventTime) + R"(, "method": "OnCompleteAnim"}]}]})";
        const std::string name = std::string("banner ") + c.name;
        MakeAnimator(text, name);
        for (int i = 0; i < c.frames; ++i) h.Tick(c.frameLength);
        // The harness keeps counting frames across cases, so firedAt must be shifted by the frame
        // the case began on. The first case uses 60 frames and one more to clean up; the second
        // therefore starts at 61 and its event at 1 is noted as @62.
        const int first = Frame() - c.frames;
        std::vector<std::string> expected;
        for (int at : c.firedAt) expected.push_back(name + " OnCompleteAnim @" + std::to_string(first + at));
        EXPECT_EQ(gCalls, expected);
        // Without this the old banner would go on firing into the next case's gCalls.
        SceneObject::Destroy(&receiver->gameObject());
        h.Tick();
    }
}

TEST_F(AnimatorTest, EventsGoByNameToTheObjectsComponentsInTheAnimatorPassWithTheirArgument) {
    const char* text = R"({"states": [
        {"name": "Strike", "length": 1.0, "events": [
            {"time": 0.1, "method": "Hit", "argument": 7},
            {"time": 0.1, "method": "Say", "argument": "hey"},
            {"time": 0.2, "method": "PlayOther"},
            {"time": 0.3, "method": "OnCompleteAnim"}]},
        {"name": "Idle", "length": 1.0, "loop": true}]})";
    Animator* a = MakeAnimator(text);
    receiver->noteUpdates = true;
    // Has the same methods but no Animator; if events went to every object, its calls would show
    // up as extra lines.
    SceneObject* bystander = SceneObject::Create("bystander");
    bystander->AddComponent<Receiver>();
    // 0.15 s passes both events at 0.1 s but not the one at 0.2 s. Events at the same time fire in
    // the order of the file, after the frame's Update.
    h.Tick(0.15);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"Update @1", "Hit 7", "Say hey"}));
    gCalls.clear();
    receiver->noteUpdates = false;
    // One advance over both later events: the first plays another state, which ends the pass, so
    // the old state's last event never fires.
    h.Tick(0.2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"PlayOther"}));
    EXPECT_TRUE(a->currentStateInfo().IsName("Idle"));
    // The playhead would have reached 0.35 s, 0.15 s past the event; that rest is dropped and not
    // carried into the new state.
    EXPECT_EQ(a->normalizedTime(), 0.0f);
}

}  // namespace
}  // namespace engine
