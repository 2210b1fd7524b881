#pragma once
// HTTP GET for the game: Get starts a request, GetFile a download into a file, Poll (once per
// frame, in the async-completions phase) makes finished ones done. Every request has a time-out.
// Requests go to one back end, the scripted fake by default or the real client (CurlWebBackend).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/WebBackend.h"
#include "engine/device/WebRequest.h"

namespace engine {

class FakeWebBackend;

struct WebRequestLogEntry {
    std::string url;
    // The frame the request was made in.
    int64_t frame = 0;
};

// Main thread only: the frame loop and the game call it; only the real back end uses workers.
class Web {
public:
    // Used when a caller gives no time-out, or one that is not a positive number of seconds.
    static constexpr double kDefaultTimeoutSeconds = 10.0;

    // The scripted fake: no request leaves the process.
    Web();
    explicit Web(std::unique_ptr<WebBackend> backend);
    ~Web();
    Web(const Web&) = delete;
    Web& operator=(const Web&) = delete;

    // Starts a GET. Only http and https addresses are sent; any other ends as a Network error at
    // the next Poll, like every other failure.
    std::shared_ptr<WebRequest> Get(std::string url, double timeoutSeconds = kDefaultTimeoutSeconds);
    // Starts a GET whose answer goes to `file`. A file already there is removed at once; the new
    // one appears whole, in the Poll that makes the request done, and only when it succeeded. A
    // failed or aborted download leaves no file.
    std::shared_ptr<WebRequest> GetFile(std::string url, std::filesystem::path file,
                                        double timeoutSeconds = kDefaultTimeoutSeconds);
    // Stops a request that is not done: the back end drops it, and it ends as a Network error
    // ("aborted") at the next Poll. A done request is left as it is.
    void Abort(const std::shared_ptr<WebRequest>& request);

    // Main thread, once per frame: the frame loop's count and unscaled time since start-up.
    void Poll(int64_t frameCount, double unscaledTime);

    // Requests made and not yet done.
    size_t pendingCount() const { return refused_.size() + backend_->pendingCount(); }
    // Every request made, oldest first.
    const std::vector<WebRequestLogEntry>& requestLog() const { return requestLog_; }

    WebBackend& backend() { return *backend_; }
    // The scripted fake, or null when the real client is in use.
    FakeWebBackend* fake();

private:
    std::unique_ptr<WebBackend> backend_;
    WebTime now_;
    std::vector<WebRequestLogEntry> requestLog_;
    std::shared_ptr<WebRequest> Start(std::shared_ptr<WebRequest> request);

    // Requests refused before reaching the back end, or aborted; they fail at the next Poll.
    std::vector<std::shared_ptr<WebRequest>> refused_;
};

}  // namespace engine
