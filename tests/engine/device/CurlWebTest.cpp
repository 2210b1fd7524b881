#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/device/CurlWebBackend.h"
#include "engine/device/Web.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A port on 127.0.0.1 that nothing listens on: bound once to learn a free number, then closed.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// A local server on 127.0.0.1 and a Web using the real client, polled as the frame loop would.
class CurlWebTest : public testing::Test {
protected:
    void SetUp() override {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/busy", [](const httplib::Request&, httplib::Response& res) {
            res.status = 429;
            res.set_header("Retry-After", "120");
            res.set_content("slow down", "text/plain");
        });
        server_.Get("/moved",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        // Holds its answer until the test ends (or 5 s pass), far beyond any time-out used here.
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            slowArrived_ = true;
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, 5s, [this] { return release_; });
            res.set_content("too late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        listener_ = std::thread([this] { server_.listen_after_bind(); });
    }

    void TearDown() override {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        web_.reset();
        server_.stop();
        listener_.join();
    }

    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Polls once a few milliseconds until the request is done, for at most a few seconds.
    bool PollUntilDone(const WebRequest& request) {
        const auto start = Clock::now();
        while (Clock::now() - start < 5s) {
            ++frame_;
            web_->Poll(frame_, std::chrono::duration<double>(Clock::now() - start).count());
            if (request.isDone()) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    void WaitForSlowRequest() const {
        const auto start = Clock::now();
        while (!slowArrived_ && Clock::now() - start < 5s) std::this_thread::sleep_for(5ms);
        ASSERT_TRUE(slowArrived_);
    }

    httplib::Server server_;
    std::thread listener_;
    int port_ = 0;
    std::unique_ptr<Web> web_ = std::make_unique<Web>(std::make_unique<CurlWebBackend>());
    int64_t frame_ = 0;

    std::atomic<bool> slowArrived_{false};
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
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
        const auto request = web_->Get(Url(c.path), 5.0);
        ASSERT_TRUE(PollUntilDone(*request));
        EXPECT_EQ(request->errorKind(), c.kind);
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
    EXPECT_EQ(request->result().Header("X-Missing"), nullptr);
}

TEST_F(CurlWebTest, WaitingForAnswersEndsWhenEveryTransferHasHandedItsOver) {
    auto& curl = static_cast<CurlWebBackend&>(web_->backend());
    const auto hello = web_->Get(Url("/hello"), 5.0);
    const auto busy = web_->Get(Url("/busy"), 5.0);
    ASSERT_TRUE(curl.WaitUntilAnswered(10.0));
    EXPECT_FALSE(hello->isDone()) << "waiting makes nothing done; the next poll does";
    web_->Poll(++frame_, 0.0);
    EXPECT_TRUE(hello->isDone());
    EXPECT_TRUE(busy->isDone());
    EXPECT_EQ(web_->pendingCount(), 0u);

    web_->Get(Url("/slow"), 10.0);
    EXPECT_FALSE(curl.WaitUntilAnswered(0.05)) << "a silent server keeps its transfer running";
}

TEST_F(CurlWebTest, AServerSlowerThanTheTimeOutEndsAsTimeout) {
    const auto start = Clock::now();
    const auto request = web_->Get(Url("/slow"), 0.2);
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_EQ(request->errorKind(), WebErrorKind::Timeout);
    EXPECT_TRUE(request->failed());
    EXPECT_EQ(request->text(), "");
    EXPECT_LT(Clock::now() - start, 3s) << "the time-out did not cut the request short";
}

TEST_F(CurlWebTest, FailuresToReachAnAnswerAreNetworkErrors) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    for (const std::string& url : {refused, Url("/to-file")}) {
        SCOPED_TRACE(url);
        const auto request = web_->Get(url, 5.0);
        ASSERT_TRUE(PollUntilDone(*request));
        EXPECT_EQ(request->errorKind(), WebErrorKind::Network);
        EXPECT_TRUE(request->failed());
        EXPECT_FALSE(request->error().empty());
        EXPECT_EQ(request->statusCode(), 0);
    }
}

TEST_F(CurlWebTest, AResultBecomesVisibleOnlyInPoll) {
    const auto request = web_->Get(Url("/hello"), 5.0);
    // However long the worker has had, the request stays undone until the main thread polls.
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_EQ(request->text(), "hello world");
}

TEST_F(CurlWebTest, DestroyingTheWebAbortsARunningRequest) {
    const auto request = web_->Get(Url("/slow"), 10.0);
    WaitForSlowRequest();
    web_.reset();
    ASSERT_TRUE(request->isDone()) << "a request must not be left waiting for ever";
    EXPECT_EQ(request->errorKind(), WebErrorKind::Network);
}

}  // namespace
}  // namespace engine
