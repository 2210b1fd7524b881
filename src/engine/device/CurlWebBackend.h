#pragma once
// The real HTTP client: each request runs on its own worker thread with its own libcurl easy
// handle. Workers never touch the request: they hand their result over under a mutex, and Poll
// finishes the request on the main thread. Destroying the back end aborts running transfers and
// joins every worker.

#include <atomic>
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

    // Transfers started and not yet finished by a Poll.
    size_t pendingCount() const override { return transfers_.size(); }
    // Main thread: blocks until every transfer started so far has its answer (or failure) in, ready
    // for the next Poll, or until `seconds` of real time have passed; returns whether all are in.
    // For drivers that step frames faster than real time and must not outrun the network.
    bool WaitUntilAnswered(double seconds);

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
    std::vector<Outcome> handedOver_;  // guarded by mutex_
    std::condition_variable handed_;
};

}  // namespace engine
