/*
 * Runs the curl-based web client against a real HTTP server on the loopback address. SetUp gives
 * the server one route for each kind of answer: plain, missing, busy, redirected, cut off and held
 * back. Requests run on worker threads, and their results reach the test through Web::Poll, which
 * PollUntilDone calls in a loop as a game frame would. Tests that need a request to be under way
 * wait for the server to hold it, so they don't depend on lucky timing.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/device/CurlWebBackend.h"
#include "engine/device/Web.h"
#include "engine/io/Files.h"
#include "engine/testkit/TempFolder.h"
#include "support/LocalHttpServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testsupport::kPatience;

// A port on 127.0.0.1 that nothing listens on: bound once to learn a free number, then closed.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system to pick a free port; getsockname then reads back which one it chose.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port is stored in network byte order and must be turned round before it goes into a URL.
    return ntohs(address.sin_port);
}

// A local server on 127.0.0.1 and a Web using the real client, polled as the frame loop would.
class CurlWebTest : public testing::Test {
protected:
    // All routes are set up before Start, so the server is not changed from here while its own
    // threads read them.
    void SetUp() override {
        server_.Answer("/hello", "hello world");
        server_.Answer("/missing", "no such page", 404);
        server_.routes().Get("/busy", [](const httplib::Request&, httplib::Response& res) {
            res.status = 429;
            res.set_header("Retry-After", "120");
            res.set_content("slow down", "text/plain");
        });
        // The target is a path on the same server, so a client that follows redirects ends with
        // the answer of /hello.
        server_.routes().Get(
            "/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // Leads from http to a file address, which the client must refuse to follow; the network
        // error test expects a failure with no status.
        server_.routes().Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        // Promises more than it sends, then drops the connection.
        server_.routes().Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Announces 1000 bytes, sends 18 at offset 0, and returns false when asked for more,
            // which ends the answer early.
            res.set_content_provider(1000, "video/mp4", [](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;
                sink.write("only the beginning", 18);
                return true;
            });
        });
        // Holds its answer until the test ends, far beyond any time-out used here.
        server_.Hold("/slow", "too late");
        server_.Start();
    }

    // The web goes first: its workers may still be talking to the server.
    void TearDown() override { web_.reset(); }

    std::string Url(const char* path) const { return server_.Url(path); }

    // Polls as the frame loop would until the request is done; false when it never is.
    bool PollUntilDone(const WebRequest& request) {
        // Gives up after kPatience, so a request that hangs fails its test and does not block the
        // whole run.
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < kPatience) {
            ++frame_;
            // The frame number keeps rising over a test, but the seconds start again near 0 with
            // each call of PollUntilDone.
            web_->Poll(frame_,
                       std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (request.isDone()) return true;
            // A short sleep leaves the processor to the worker and server threads.
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    testsupport::LocalHttpServer server_;
    // Declared after server_, so it is also destroyed first, the same order TearDown keeps.
    std::unique_ptr<Web> web_ = std::make_unique<Web>(std::make_unique<CurlWebBackend>());
    int64_t frame_ = 0;
};

TEST_F(CurlWebTest, AnswersCarryTheirStatusAndBody) {
    const struct {
        const char* path;
        WebErrorKind kind;
        int status;
        const char* body;
    } cases[] = {
        {"/hello", WebErrorKind::None, 200, "hello world"},
        {"/missing", WebErrorKind::Protocol, 404, "no such page"},
        {"/moved", WebErrorKind::None, 200, "hello world"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto request = web_->Get(Url(c.path), 30.0);
        ASSERT_TRUE(PollUntilDone(*request));
        EXPECT_EQ(request->errorKind(), c.kind);
        // A 404 counts as failed even though a full answer came; its status and body must still be
        // readable.
        EXPECT_EQ(request->failed(), c.kind != WebErrorKind::None);
        EXPECT_EQ(request->statusCode(), c.status);
        EXPECT_EQ(request->text(), c.body);
    }
}

TEST_F(CurlWebTest, AnAnswerCarriesItsHeaderFieldsFoundWithoutRegardToCase) {
    const auto request = web_->Get(Url("/busy"), 5.0);
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_EQ(request->statusCode(), 429);
    const std::string* retryAfter = request->result().Header("retry-after");
    ASSERT_NE(retryAfter, nullptr);
    EXPECT_EQ(*retryAfter, "120");
    // A field the server did not send gives a null pointer, so callers must check before they read
    // it.
    EXPECT_EQ(request->result().Header("X-Missing"), nullptr);
}

TEST_F(CurlWebTest, AServerSlowerThanTheTimeOutEndsAsTimeout) {
    // The server holds its answer until the test ends, so only the time-out can end the request.
    const auto request = web_->Get(Url("/slow"), 0.2);
    ASSERT_TRUE(PollUntilDone(*request)) << "the time-out did not cut the request short";
    EXPECT_EQ(request->errorKind(), WebErrorKind::Timeout);
    EXPECT_TRUE(request->failed());
    EXPECT_EQ(request->text(), "");
}

TEST_F(CurlWebTest, FailuresToReachAnAnswerAreNetworkErrors) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    // One address refuses the connection, the other answers with a redirect the client won't
    // follow. Both must look the same to the caller: failed, with a message and status 0.
    for (const std::string& url : {refused, Url("/to-file")}) {
        SCOPED_TRACE(url);
        const auto request = web_->Get(url, 30.0);
        ASSERT_TRUE(PollUntilDone(*request));
        EXPECT_EQ(request->errorKind(), WebErrorKind::Network);
        EXPECT_TRUE(request->failed());
        EXPECT_FALSE(request->error().empty());
        EXPECT_EQ(request->statusCode(), 0);
    }
}

TEST_F(CurlWebTest, AResultBecomesVisibleOnlyInPoll) {
    const auto request = web_->Get(Url("/hello"), 30.0);
    // The worker has the answer, yet the request stays undone until the main thread polls.
    auto& backend = static_cast<CurlWebBackend&>(web_->backend());
    // Waits on the backend itself, without polling, until the answer has arrived; otherwise the
    // check that follows could pass merely because the server was slow.
    ASSERT_TRUE(backend.WaitForAnswers(1, kPatience));
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_EQ(request->text(), "hello world");
}

TEST_F(CurlWebTest, DestroyingTheWebAbortsARunningRequest) {
    const auto request = web_->Get(Url("/slow"), 60.0);
    // Makes sure the request has reached the server, so the reset below interrupts a transfer that
    // is really running.
    ASSERT_TRUE(server_.WaitForHeldRequests(1));
    // TearDown resets web_ again, which does nothing on an empty pointer.
    web_.reset();
    // The test still holds the request after its Web is gone, so destruction must have finished it
    // with an error.
    ASSERT_TRUE(request->isDone()) << "a request must not be left waiting for ever";
    EXPECT_EQ(request->errorKind(), WebErrorKind::Network);
}

TEST_F(CurlWebTest, ADownloadLeavesAFileOnlyWhenTheWholeAnswerCame) {
    const struct {
        const char* path;
        bool written;
    } cases[] = {{"/hello", true}, {"/missing", false}, {"/cut", false}};
    testkit::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // All cases share one path and /hello comes first, so /missing also shows that a failed
        // download does not leave an older file standing there.
        const auto file = folder.path() / "download.temp";
        const auto request = web_->GetFile(Url(c.path), file, 30.0);
        ASSERT_TRUE(PollUntilDone(*request));
        // For /cut the status line was fine and some bytes came, but an answer shorter than
        // announced still counts as a failure.
        EXPECT_EQ(request->failed(), !c.written);
        EXPECT_EQ(Files::Exists(file), c.written);
        if (c.written) {
            EXPECT_EQ(Files::ReadAll(file), "hello world");
        }
    }
}

TEST_F(CurlWebTest, AnAbortedDownloadEndsAtTheNextPollAndNeverWritesItsFile) {
    testkit::TempFolder folder;
    const auto file = folder.path() / "download.temp";
    const auto request = web_->GetFile(Url("/slow"), file, 60.0);
    ASSERT_TRUE(server_.WaitForHeldRequests(1));
    web_->Abort(request);
    // Abort only marks the request; like any other result, its end becomes visible in the next
    // Poll.
    EXPECT_FALSE(request->isDone());
    web_->Poll(++frame_, 0.0);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->errorKind(), WebErrorKind::Network);
    EXPECT_EQ(request->error(), "aborted");
    // Even once the server answers, the answer is dropped.
    server_.ReleaseHeld();
    auto& backend = static_cast<CurlWebBackend&>(web_->backend());
    // The worker finishes on its own after the abort, so wait for its late answer before polling;
    // else the checks below would run too early to prove anything.
    ASSERT_TRUE(backend.WaitForAnswers(1, kPatience));
    web_->Poll(++frame_, 0.0);
    // The late answer has been taken in and discarded, so no entry is left behind for the aborted
    // request.
    EXPECT_EQ(backend.pendingCount(), 0u);
    EXPECT_FALSE(Files::Exists(file));
}

}  // namespace
}  // namespace engine
