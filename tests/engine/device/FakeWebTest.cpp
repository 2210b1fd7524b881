/*
 * Drives a Web and its FakeWebBackend through simulated frames and checks when a request ends and
 * with what result. A test scripts an answer for a URL, makes the request, then polls; requests
 * finish during a poll, so nothing arrives until a frame has passed. Time comes from the frame
 * counter and not from a clock, which makes the frame counts exact. The fixture holds the web, the
 * fake behind it and the current frame, and scripts stay in the fake until they are replaced or
 * cleared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/device/FakeWebBackend.h"
#include "engine/device/Web.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/testkit/TempFolder.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;
const std::string kUrl = "https://geo.example.com/region";

// A web polled the way the frame loop polls it: frame 1 first, 1/60 s of unscaled time a frame.
class FakeWebTest : public testing::Test {
protected:
    // Polls once before the test body, so requests are made in frame 1 at 1/60 s and not before
    // the web has seen a frame.
    void SetUp() override { NextFrame(); }

    void NextFrame() {
        ++frame_;
        web_.Poll(frame_, frame_ * kFrame);
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) NextFrame();
    }
    // Frames until the request is done, at most `limit`; -1 when it never was.
    int FramesUntilDone(const WebRequest& request, int limit = 2000) {
        // Polls before it looks, so the smallest result is 1, even for a request that was already
        // done. A result of 1 therefore means "done by the next poll".
        for (int frames = 1; frames <= limit; ++frames) {
            NextFrame();
            if (request.isDone()) return frames;
        }
        return -1;
    }

    Web web_;
    // Refers to the backend inside web_, so it must be declared after web_: members are
    // initialised in the order of their declaration.
    FakeWebBackend& fake_ = *web_.fake();
    int64_t frame_ = 0;
};

TEST_F(FakeWebTest, AScriptedAnswerArrivesOnTheNextFrame) {
    fake_.SetAnswer(kUrl, {.body = "CN"});
    const auto request = web_.Get(kUrl);
    EXPECT_FALSE(request->isDone()) << "no request may finish inside the call that made it";

    NextFrame();
    ASSERT_TRUE(request->isDone());
    EXPECT_FALSE(request->failed());
    EXPECT_EQ(request->errorKind(), WebErrorKind::None);
    EXPECT_EQ(request->statusCode(), 200);
    EXPECT_EQ(request->text(), "CN");
}

TEST_F(FakeWebTest, OutcomesMatchWhatTheRealWebWouldReport) {
    // A network failure reports status 0 and no text, even when the script holds a body such as
    // "x" or "root". A protocol error keeps both the status and the body the server sent.
    const struct {
        const char* name;
        std::string url;
        FakeWebAnswer answer;
        bool scripted;
        WebErrorKind kind;
        int status;
        const char* body;
    } cases[] = {
        {"unscripted URL", "https://nowhere.example.com/", {}, false, WebErrorKind::Network, 0, ""},
        {"error status",
         kUrl,
         {.statusCode = 404, .body = "gone"},
         true,
         WebErrorKind::Protocol,
         404,
         "gone"},
        {"network failure",
         kUrl,
         {.body = "x", .error = WebErrorKind::Network},
         true,
         WebErrorKind::Network,
         0,
         ""},
        {"not a web address", "file:///etc/passwd", {.body = "root"}, true, WebErrorKind::Network, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the script of the row before, since several rows share kUrl and an unscripted row
        // must find no answer.
        fake_.ClearAnswers();
        if (c.scripted) fake_.SetAnswer(c.url, c.answer);
        const auto request = web_.Get(c.url);
        ASSERT_EQ(FramesUntilDone(*request), 1);
        EXPECT_TRUE(request->failed());
        EXPECT_FALSE(request->error().empty());
        EXPECT_EQ(request->errorKind(), c.kind);
        EXPECT_EQ(request->statusCode(), c.status);
        EXPECT_EQ(request->text(), c.body);
    }
}

TEST_F(FakeWebTest, AnAnswerCanBeDelayedByFramesOrSeconds) {
    // Half a second is 30 frames because the request is made at 1/60 s and frame 31 comes at 31/60
    // s, which is 0.5 s later. A delay of zero still costs one poll.
    const struct {
        const char* name;
        FakeWebArrival arrival;
        int frames;
    } cases[] = {
        {"three frames", AnswerAfterFrames{3}, 3},
        {"zero frames still waits one", AnswerAfterFrames{0}, 1},
        {"half a second", AnswerAfterSeconds{0.5}, 30},
        {"no seconds still waits a frame", AnswerAfterSeconds{0.0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake_.SetAnswer(kUrl, {.body = "late", .arrival = c.arrival});
        const auto request = web_.Get(kUrl);
        EXPECT_EQ(FramesUntilDone(*request), c.frames);
        EXPECT_EQ(request->errorKind(), WebErrorKind::None);
        EXPECT_EQ(request->text(), "late");
    }
}

TEST_F(FakeWebTest, AnAnswerSlowerThanTheTimeOutEndsAsTimeoutAtTheTimeOut) {
    // Both finite delays lie beyond the limit of 12 frames: one second is 60 frames, and the other
    // is 100.
    const struct {
        const char* name;
        FakeWebArrival arrival;
    } cases[] = {
        {"never answers", AnswerNever{}},
        {"answers after a second", AnswerAfterSeconds{1.0}},
        {"answers after 100 frames", AnswerAfterFrames{100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake_.SetAnswer(kUrl, {.body = "late", .arrival = c.arrival});
        const auto request = web_.Get(kUrl, 0.2);
        EXPECT_EQ(FramesUntilDone(*request), 12);  // 0.2 s at 60 frames a second
        EXPECT_TRUE(request->failed());
        EXPECT_EQ(request->errorKind(), WebErrorKind::Timeout);
        EXPECT_EQ(request->text(), "");
        // A request that timed out must also leave the backend's pending list, or its late answer
        // would still be waiting there.
        EXPECT_EQ(fake_.pendingCount(), 0u);
    }
}

TEST_F(FakeWebTest, ATimeJumpPastBothTheAnswerAndTheTimeOutStillTimesOut) {
    fake_.SetAnswer(kUrl, {.body = "late", .arrival = AnswerAfterSeconds{1.0}});
    const auto request = web_.Get(kUrl, 0.5);
    // The clock leaps 5 s in a single poll, so the answer due after 1.0 s and the time-out at 0.5
    // s are both past. The time-out came first and must win, just as it would with small steps.
    web_.Poll(frame_ + 1, frame_ * kFrame + 5.0);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->errorKind(), WebErrorKind::Timeout);
}

TEST_F(FakeWebTest, ARequestWithoutAUsableTimeOutGetsTheDefault) {
    for (double timeout :
         {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(timeout);
        Log::ClearCapture();
        // With an answer that never comes, the time-out alone can end the request, so the frame
        // count measures the default: 600 frames at 60 a second are 10 s.
        fake_.SetAnswer(kUrl, {.body = "", .arrival = AnswerNever{}});
        const auto request = web_.Get(kUrl, timeout);
        EXPECT_EQ(request->timeoutSeconds(), Web::kDefaultTimeoutSeconds);
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "time-out"));
        EXPECT_EQ(FramesUntilDone(*request), 600);
        EXPECT_EQ(request->errorKind(), WebErrorKind::Timeout);
    }
}

TEST_F(FakeWebTest, ARequestKeepsTheAnswerScriptedWhenItWasMade) {
    fake_.SetAnswer(kUrl, {.body = "first", .arrival = AnswerAfterFrames{2}});
    const auto request = web_.Get(kUrl);
    // This script would answer on the next frame, before the first one is due after two. Seeing
    // "first" shows that the request took its answer when it was made.
    fake_.SetAnswer(kUrl, {.body = "second"});
    FramesUntilDone(*request);
    EXPECT_EQ(request->text(), "first");
}

TEST_F(FakeWebTest, TheRequestLogHoldsEveryUrlWithItsFrame) {
    const int64_t first = frame_;
    // The returned requests are dropped on purpose; the log must hold the calls anyway, including
    // the ftp address. With the fixture in frame 1, the logged frames are 1, 1 and 4.
    web_.Get(kUrl);
    web_.Get("ftp://files.example.com/");
    RunFrames(3);
    web_.Get("https://other.example.com/");

    const auto& log = web_.requestLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].url, kUrl);
    EXPECT_EQ(log[0].frame, first);
    EXPECT_EQ(log[1].url, "ftp://files.example.com/");
    EXPECT_EQ(log[1].frame, first);
    EXPECT_EQ(log[2].url, "https://other.example.com/");
    EXPECT_EQ(log[2].frame, first + 3);
}

TEST_F(FakeWebTest, ADownloadWritesItsWholeFileOnlyWhenItSucceeds) {
    const struct {
        const char* name;
        FakeWebAnswer answer;
        bool abort;
        bool written;
    } cases[] = {
        {"success", {.body = "video bytes"}, false, true},
        {"error status", {.statusCode = 404, .body = "not found"}, false, false},
        {"network failure", {.body = "", .error = WebErrorKind::Network}, false, false},
        {"aborted", {.body = "video bytes", .arrival = AnswerAfterFrames{5}}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TempFolder folder;
        const auto file = folder.path() / "media.temp";
        // An older file lies at the target, so a failed download that left it there would look
        // like a finished one. GetFile has to remove it within the call.
        ASSERT_TRUE(Files::WriteAll(file, "an older file"));
        fake_.SetAnswer(kUrl, c.answer);
        const auto request = web_.GetFile(kUrl, file);
        EXPECT_FALSE(Files::Exists(file)) << "the older file goes when the download starts";
        // The scripted answer is five frames away, so the abort comes well before it.
        if (c.abort) web_.Abort(request);
        ASSERT_EQ(FramesUntilDone(*request), 1);
        EXPECT_EQ(request->failed(), !c.written);
        EXPECT_EQ(Files::Exists(file), c.written);
        if (c.written) {
            EXPECT_EQ(Files::ReadAll(file), "video bytes");
            EXPECT_EQ(request->text(), "") << "a download keeps its body in the file only";
        }
        if (c.abort) {
            EXPECT_EQ(request->error(), "aborted");
        }
        // Ten more frames carry the aborted request past the fifth frame, when its answer would
        // have written the file.
        RunFrames(10);
        EXPECT_EQ(Files::Exists(file), c.written) << "an aborted answer must never arrive later";
    }
}

}  // namespace
}  // namespace engine
