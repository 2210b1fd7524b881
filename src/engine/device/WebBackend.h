#pragma once
// Where a Web sends its requests: the scripted fake (FakeWebBackend) or the real HTTP client
// (CurlWebBackend). Both are driven from the main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/device/WebRequest.h"

namespace engine {

// The frame a call happens in, as the frame loop counts it.
struct WebTime {
    int64_t frameCount = 0;
    // Seconds since start-up, unaffected by the time scale.
    double unscaledTime = 0.0;
};

class WebBackend {
public:
    virtual ~WebBackend() = default;

    // Takes over a request made in frame `now`. It must not finish inside Start: a request becomes
    // done only in a later Poll.
    virtual void Start(std::shared_ptr<WebRequest> request, WebTime now) = 0;
    // Called once per frame: finishes every request whose answer (or time-out) is in.
    virtual void Poll(WebTime now) = 0;
    // Forgets a request that was aborted: its answer, when one still comes, is dropped.
    virtual void Abort(const WebRequest& request) = 0;
    // Requests taken over and not yet finished.
    virtual size_t pendingCount() const = 0;

protected:
    static void Finish(WebRequest& request, WebResult result, std::string errorText = {}) {
        request.Finish(std::move(result), std::move(errorText));
    }
};

}  // namespace engine
