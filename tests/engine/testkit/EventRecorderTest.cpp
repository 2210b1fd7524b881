/*
 * Checks the helpers that other tests use to explain their failures. A recorder turns each call
 * into text such as "reward(120, gold)", whether it was made directly, through a watched delegate
 * or through a handler, and keeps them all in one ordered list to compare with the expected one.
 * The log predicates are held to the same standard: a failed one must quote the captured lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/rt/MulticastDelegate.h"
#include "engine/testkit/EventRecorder.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"

namespace engine::testkit {
namespace {

using ::testing::HasSubstr;

// Has no stream operator, so the recorder writes the underlying number: Reward::Gold appears as 3.
enum class Reward { Gold = 3 };

struct Point {
    int x, y;
    friend std::ostream& operator<<(std::ostream& out, const Point& p) { return out << p.x << ":" << p.y; }
};

TEST(EventRecorderTest, ArgumentsAreWrittenAsStableText) {
    EventRecorder events;
    events.Record("none");
    // Each value guards a way of losing the number: 4000000000 does not fit a signed 32-bit int,
    // and 0.1f widened to double would show extra digits if written in full.
    events.Record("numbers", 7, -2LL, 4000000000u, 0.1f, 2.5, 1e-7);
    events.Record("other", true, false, "text", std::string("owned"), Reward::Gold, Point{1, 2});
    EXPECT_TRUE(Recorded(events, {"none()", "numbers(7, -2, 4000000000, 0.1, 2.5, 1e-07)",
                                  "other(true, false, text, owned, 3, 1:2)"}));
    EXPECT_EQ(events.events()[2].args.size(), 6u);
    EXPECT_EQ(events.Count("numbers"), 1u);
}

TEST(EventRecorderTest, WatchedDelegatesAndHandlersRecordEveryCallInOrder) {
    EventRecorder events;
    MulticastDelegate<int, std::string> onReward;
    // The delegate and the plain handler below feed the same recorder, so the order between the
    // two sources can be checked as well.
    const SubscriptionToken token = events.Watch(onReward, "reward");
    std::function<void(bool)> onClose = events.Handler<bool>("close");

    onReward(120, "gold");
    onClose(true);
    onReward(5, "gem");
    onReward -= token;
    onReward(1, "ignored");

    EXPECT_TRUE(Recorded(events, {"reward(120, gold)", "close(true)", "reward(5, gem)"}));
}

TEST(EventRecorderTest, AHandlerThatOutlivesItsRecorderRecordsNothing) {
    MulticastDelegate<int> onTick;
    // Declared outside the block so that it can still be called after the recorder it came from is
    // destroyed.
    std::function<void()> late;
    {
        EventRecorder events;
        events.Watch(onTick, "tick");
        late = events.Handler<>("late");
    }
    onTick(1);  // would write into freed memory if the subscription held the recorder itself
    late();
    SUCCEED();
}

TEST(EventRecorderTest, MismatchNamesTheFirstDifferenceAndBothLists) {
    EventRecorder events;
    events.Record("open", 1);
    events.Record("close", 1);
    // An empty text means the lists match, so a caller can use the result directly as the failure
    // message.
    EXPECT_EQ(events.Mismatch({"open(1)", "close(1)"}), "");

    const std::string wrong = events.Mismatch({"open(1)", "close(2)"});
    EXPECT_THAT(wrong, HasSubstr("at #1: recorded \"close(1)\", expected \"close(2)\""));
    EXPECT_THAT(wrong, HasSubstr("#0 open(1)"));

    // One list being a prefix of the other is a mismatch too. The position reported is the first
    // index that only one side has, counted from zero: #2 here, #1 in the case below.
    EXPECT_THAT(events.Mismatch({"open(1)", "close(1)", "open(2)"}),
                HasSubstr("at #2: recorded nothing more, expected \"open(2)\""));
    EXPECT_THAT(events.Mismatch({"open(1)"}),
                HasSubstr("at #1: recorded \"close(1)\", expected nothing more"));
}

TEST(LogExpectTest, LogPredicatesExplainAFailureWithTheCapturedLines) {
    Harness h;  // a fresh context starts with an empty capture
    Log::Warning("table ConfigFighter has 3 rows");
    Log::Error("save failed: disk full");

    EXPECT_TRUE(Logged(LogLevel::Error, "disk full"));
    EXPECT_FALSE(Logged(LogLevel::Warning, "disk full"));  // the level must match too
    // The text was logged, but as a warning, so it does not count against the Error level.
    EXPECT_TRUE(NotLogged(LogLevel::Error, "ConfigFighter"));

    // The result is kept instead of being passed to EXPECT_TRUE because the failure is wanted
    // here: its message is what is tested.
    const auto missing = Logged(LogLevel::Error, "network");
    EXPECT_THAT(missing.message(), HasSubstr("[warning] table ConfigFighter has 3 rows"));
    // Without a text, a single line of that level is enough to fail the predicate.
    const auto unexpected = NotLogged(LogLevel::Warning);
    EXPECT_FALSE(unexpected);
    EXPECT_THAT(unexpected.message(), HasSubstr("unexpected [warning] table ConfigFighter"));
}

}  // namespace
}  // namespace engine::testkit
