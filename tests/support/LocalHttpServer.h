#pragma once
// A web server on 127.0.0.1 for the tests of the real HTTP client. It listens on a free port, on a
// thread of its own, from Start() until it goes; routes are added before Start().
//
//   testsupport::LocalHttpServer server;
//   server.Answer("/hello", "hello world");
//   server.Hold("/slow", "too late");    // answers only once the server goes (or ReleaseHeld)
//   server.Start();
//   auto request = web.Get(server.Url("/slow"), 0.2);
//   ASSERT_TRUE(server.WaitForHeldRequests(1));

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "support/Patience.h"

namespace testsupport {

class LocalHttpServer {
public:
    LocalHttpServer() = default;
    // Lets every held answer go, then stops listening and joins the listener.
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // A fixed answer for GET `path`.
    void Answer(const std::string& path, std::string body, int status = 200,
                std::string contentType = "text/plain");
    // GET `path` is answered `body` only once held answers are let go.
    void Hold(const std::string& path, std::string body, std::string contentType = "text/plain");
    // Any other route, with httplib's own handlers; a handler may call HoldUntilReleased.
    httplib::Server& routes() { return server_; }

    // Binds to a free port and starts listening; throws std::runtime_error when it cannot.
    void Start();
    std::string Url(std::string_view path) const;

    // Inside a handler: counts the request as held and waits until held answers are let go.
    void HoldUntilReleased();
    // Waits until `count` requests are held at once; false when that takes longer than kPatience.
    bool WaitForHeldRequests(int count);
    void ReleaseHeld();

private:
    httplib::Server server_;
    std::thread listener_;
    int port_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    int held_ = 0;           // guarded by mutex_
    bool released_ = false;  // guarded by mutex_
};

}  // namespace testsupport
