#pragma once
// One HTTP GET in flight. It is done (and, when it went wrong, failed, with error() describing the
// failure) only at a Web::Poll on the main thread, so a routine waiting on it always resumes in a
// frame's normal order.

#include <memory>
#include <string>

#include "engine/device/WebResult.h"
#include "engine/rt/AsyncOperation.h"

namespace engine {

class WebRequest final : public AsyncOperation {
public:
    WebRequest(std::string url, double timeoutSeconds)
        : url_(std::move(url)), timeoutSeconds_(timeoutSeconds) {}

    const std::string& url() const { return url_; }
    // Seconds of unscaled (real) time; always positive.
    double timeoutSeconds() const { return timeoutSeconds_; }

    // Meaningful once isDone().
    const WebResult& result() const { return result_; }
    int statusCode() const { return result_.statusCode; }
    const std::string& text() const { return result_.body; }
    WebErrorKind errorKind() const { return result_.error; }

private:
    friend class WebBackend;
    friend class Web;

    // Main thread only. Keeps the result consistent whatever a back end reports: an error status
    // is a Protocol error, and a request that got no answer has no status and no body. A second
    // finish is ignored, so a request can never change its result once done.
    void Finish(WebResult result, std::string errorText);

    std::string url_;
    double timeoutSeconds_;
    WebResult result_;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace engine
