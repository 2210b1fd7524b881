// The reward box on the shipped template and skeletons.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/scene/SceneObject.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/battle/ResultScreensWorld.h"
#include "game/ui/events/RewardBoxPopup.h"

namespace game {
namespace {

using result_screens::ResultScreensWorld;

// Plays the reward box popup on stepped time to check its run of "Fall", "Open" and "Open_Idle",
// the fade that closes it and the continuation it is given. Each test opens it with positional
// values: a continuation, a skin name and a winter flag. The usual continuation adds to one
// counter, so a test can tell whether it ran, and how often. The pointer from opening stays in use
// after the close because the popup is pooled, so closing is checked by looking the shown popup up
// again.
class RewardBoxPopupTest : public ResultScreensWorld {
protected:
    RewardBoxPopup* Open(brume::InitParams params) {
        return Push<RewardBoxPopup>(GlobalInfo::UIRewardBoxPopup, std::move(params));
    }
    static RewardBoxPopup* Box() { return Shown<RewardBoxPopup>(GlobalInfo::UIRewardBoxPopup); }
    static const std::string& Playing(RewardBoxPopup* box) { return box->currentBoxAnim()->animation(); }
    static double Duration(RewardBoxPopup* box, const char* name) {
        return box->currentBoxAnim()->FindAnimationDuration(name);
    }
    // Read from the shared game data, so the waits below follow the configured fade.
    static double Fade() { return GlobalInfo::I()->valueAnimPopup.Duration; }

    int ran = 0;
    // Captures the fixture, so copies handed to the popup still add to the same counter.
    std::function<void()> next = [this] { ++ran; };
};

TEST_F(RewardBoxPopupTest, ContinueDuringTheFallRunsTheContinuationOnceAndStopsTheSequence) {
    RewardBoxPopup* box = Open({next, std::string("Box_Yellow"), false});
    ASSERT_NE(box, nullptr);
    // Ten frames end within "Fall", which the next check confirms before the tap is made.
    Frames(10);
    EXPECT_EQ(Playing(box), "Fall");
    Tap(box->ContinueButton);
    box->Continue();  // as the sequence's own end would, while it fades out
    // Goes far beyond the fade, so a sequence still alive would have had time to leave "Fall" or
    // run the continuation again.
    Seconds(Fade() + 5.0);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Playing(box), "Fall");  // never went on to open
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(RewardBoxPopupTest, WithNoInputTheBoxFallsOpensIdlesOnceAndClosesAfterTheFade) {
    RewardBoxPopup* box = Open({next, std::string("Box_Green"), false});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentBoxAnim()->skin(), "Box_Green");
    // Lengths come from the loaded skeleton, so the checkpoints move with its animations.
    const double fall = Duration(box, "Fall"), open = Duration(box, "Open"),
                 idle = Duration(box, "Open_Idle");
    struct Step {
        double at;  // seconds after opening
        const char* playing;
        bool loop;
    };
    double elapsed = 0.0;
    for (const Step& s : {Step{0.05, "Fall", false}, Step{fall + 0.05, "Open", false},
                          Step{fall + open + 0.05, "Open_Idle", true}}) {
        SCOPED_TRACE(s.playing);
        // Seconds advances from the present moment, so time already spent is taken off. With a
        // fall of 0.5 the second step is at 0.55 and advances 0.5.
        Seconds(s.at - elapsed);
        elapsed = s.at;
        EXPECT_EQ(Playing(box), s.playing);
        EXPECT_EQ(box->currentBoxAnim()->loop(), s.loop);
    }
    // The loop stops 0.05 into the idle, so this lands 0.1 before the expected close. The 0.2
    // below then crosses it, which brackets the close from both sides.
    Seconds(fall + open + idle + Fade() - 0.1 - elapsed);
    EXPECT_EQ(ran, 0);
    EXPECT_NE(Box(), nullptr);
    Seconds(0.2);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(RewardBoxPopupTest, ReopeningFromTheContinuationStartsAtTheFallWithTheNewSkinAndBox) {
    // Pushes the popup again from inside its own closing. Only this second opening carries the
    // counter, so the count stays at 0 until the second box ends.
    std::function<void()> reopen = [this] { Open({next, std::string("Box_DAILY_TASK"), true}); };
    RewardBoxPopup* box = Open({reopen, std::string("Box_Green"), false});
    ASSERT_NE(box, nullptr);
    Seconds(1.0);  // into "Open"
    Tap(box->ContinueButton);
    Seconds(Fade() + 0.1);
    RewardBoxPopup* again = Box();
    ASSERT_EQ(again, box);  // the pooled popup, open again
    // The winter flag picks the other skeleton, and the one used before has to be hidden.
    EXPECT_EQ(again->currentBoxAnim(), again->BoxAnimNoel.get());
    EXPECT_FALSE(again->BoxAnim->gameObject().activeSelf());
    EXPECT_EQ(again->currentBoxAnim()->skin(), "Box_DAILY_TASK");
    EXPECT_EQ(Playing(again), "Fall");
    EXPECT_LT(again->currentBoxAnim()->trackTime(), Duration(again, "Fall"));
    Seconds(10.0);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(RewardBoxPopupTest, MissingOrMistypedValuesReadAsAbsent) {
    struct Case {
        const char* name;
        brume::InitParams params;
        int runs;
        const char* skin;
    };
    // Values are read by position. In the last row each slot holds a wrong type, yet the box still
    // plays and closes, with no skin and nothing to run.
    const std::vector<Case> cases = {
        {"none", {}, 0, ""},
        {"continuation only", {next}, 1, ""},
        {"no winter flag", {next, std::string("Box_Green")}, 1, "Box_Green"},
        {"wrong types", {std::string("x"), 7, std::string("yes")}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the fixture's counter.
        ran = 0;
        RewardBoxPopup* box = Open(c.params);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isEventNoel());
        EXPECT_EQ(box->currentBoxAnim(), box->BoxAnim.get());
        EXPECT_EQ(box->currentBoxAnim()->skin(), c.skin);
        Seconds(10.0);
        EXPECT_EQ(ran, c.runs);
        EXPECT_EQ(Box(), nullptr);
    }
}

TEST_F(RewardBoxPopupTest, TheBackKeyDoesNothing) {
    RewardBoxPopup* box = Open({next, std::string("Box_Yellow"), false});
    ASSERT_NE(box, nullptr);
    // Stops 0.1 into "Open", so the key is pressed while the sequence is running.
    Seconds(Duration(box, "Fall") + 0.1);
    PressBack();
    PressBack();
    EXPECT_EQ(Box(), box);
    EXPECT_EQ(Playing(box), "Open");
    EXPECT_EQ(ran, 0);
}

TEST_F(RewardBoxPopupTest, ABoxSkeletonWithoutTheIdleAnimationIsAContentErrorAtLoad) {
    auto& res = h().resources();
    // Has the first two animations but no "Open_Idle". Only the winter field uses it, so the error
    // must name that field.
    res.AddText("Skeletons/NoIdle", R"({"type": "SkeletonData", "fields": {"animations": [
        {"name": "Fall", "duration": 0.5}, {"name": "Open", "duration": 0.5}]}})");
    res.AddText("UI/Popup/BrokenBox", R"({"type": "Template",
        "components": {"RewardBoxPopup": {"BoxAnim": "BrokenBox/Box", "BoxAnimNoel": "BrokenBox/Noel"}},
        "children": [
            {"name": "Box", "components": {"SkeletonGraphic": {"skeletonDataAsset": "Skeletons/RewardBox"}}},
            {"name": "Noel", "components": {"SkeletonGraphic": {"skeletonDataAsset": "Skeletons/NoIdle"}}}]})");
    EXPECT_EQ(engine::Resources::TryLoad("UI/Popup/BrokenBox").error,
              "UI/Popup/BrokenBox.json: /components/RewardBoxPopup/BoxAnimNoel: the box's skeleton has no "
              "animation \"Open_Idle\"");
}

}  // namespace
}  // namespace game
