#pragma once
// The real HTTP client: each request runs on its own worker thread with its own libcurl easy
// handle. Workers never touch the request: they hand their result over under a mutex, and Poll
// finishes the request on the main thread. Destroying the back end aborts running transfers and
// joins every worker.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/device/WebBackend.h"

namespace engine {

class CurlWebBackend final : public WebBackend {
public:
    // Reaching the server may take at most this long, within the request's own time-out.
    static constexpr double kConnectTimeoutSeconds = 5.0;
    // Redirects followed, each to http or https only.
    static constexpr long kMaxRedirects = 5;
    // A larger answer is cut off as a Network error rather than allowed to exhaust memory.
    static constexpr size_t kMaxBodyBytes = size_t{64} << 20;

    CurlWebBackend();
    ~CurlWebBackend() override;
    CurlWebBackend(const CurlWebBackend&) = delete;
    CurlWebBackend& operator=(const CurlWebBackend&) = delete;

    void Start(std::shared_ptr<WebRequest> request, WebTime now) override;
    void Poll(WebTime now) override;
    void Abort(const WebRequest& request) override;

    // Transfers started and not yet finished by a Poll.
    size_t pendingCount() const override { return transfers_.size(); }

    // Waits, finishing nothing, until at least `count` transfers have handed their result over for
    // the next Poll; false when `timeout` passes first. Lets a caller on the main thread wait for
    // the network instead of sleeping.
    bool WaitForAnswers(size_t count, std::chrono::steady_clock::duration timeout);

private:
    struct Transfer;
    struct Outcome;

    void Run(Transfer& transfer);
    void Hand(Transfer& transfer, WebResult result, std::string errorText);
    void FinishHandedOver();

    // Read by every worker's progress callback: set once, when the back end goes away.
    std::atomic<bool> stopping_{false};
    // Main thread only.
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::mutex mutex_;
    std::condition_variable handed_;
    std::vector<Outcome> handedOver_;  // guarded by mutex_
};

}  // namespace engine
