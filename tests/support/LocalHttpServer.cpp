/*
 * Serves fixed answers over HTTP on a loopback port the system picks, from a thread of its own. A
 * held path blocks its request on the condition variable until ReleaseHeld, so a test can wait for
 * requests to arrive, look at the state in between, then let them go.
 */
#include "support/LocalHttpServer.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace testsupport {

LocalHttpServer::~LocalHttpServer() {
    // Held handlers wait for released_, so stopping and joining first would wait on requests that
    // never finish. If no listener was started, the rest is skipped.
    ReleaseHeld();
    if (listener_.joinable()) {
        server_.stop();
        listener_.join();
    }
}

void LocalHttpServer::Answer(const std::string& path, std::string body, int status, std::string contentType) {
    server_.Get(path, [body = std::move(body), status, contentType = std::move(contentType)](
                          const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, contentType.c_str());
    });
}

void LocalHttpServer::Hold(const std::string& path, std::string body, std::string contentType) {
    server_.Get(path, [this, body = std::move(body), contentType = std::move(contentType)](
                          const httplib::Request&, httplib::Response& res) {
        HoldUntilReleased();
        res.set_content(body, contentType.c_str());
    });
}

void LocalHttpServer::Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the local HTTP server cannot bind a port on 127.0.0.1");
    listener_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the listener runs would be missed, and the listener would then never end.
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (!server_.is_running()) {
        if (std::chrono::steady_clock::now() > until) {
            throw std::runtime_error("the local HTTP server did not start listening");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string LocalHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LocalHttpServer::HoldUntilReleased() {
    std::unique_lock lock(mutex_);
    ++held_;
    changed_.notify_all();
    // Nothing here sets the flag back, so requests to held paths after a release pass straight
    // through.
    changed_.wait(lock, [this] { return released_; });
    --held_;
}

bool LocalHttpServer::WaitForHeldRequests(int count) {
    std::unique_lock lock(mutex_);
    // Gives false if the count is not reached within kPatience.
    return changed_.wait_for(lock, kPatience, [this, count] { return held_ >= count; });
}

void LocalHttpServer::ReleaseHeld() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so a waiter cannot miss it between testing the flag and going to
        // sleep.
        released_ = true;
    }
    changed_.notify_all();
}

}  // namespace testsupport
