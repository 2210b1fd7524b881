#pragma once
// One HTTP GET in flight. It is done (and, when it went wrong, failed, with error() describing the
// failure) only at a Web::Poll on the main thread, so a routine waiting on it always resumes in a
// frame's normal order.
//
// A download into a file (Web::GetFile) writes the whole answer to its file in the Poll that makes
// it done, and only when it succeeded; its text() is then empty. A file that cannot be written
// fails the request as a Network error.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/device/WebResult.h"
#include "engine/rt/AsyncOperation.h"

namespace engine {

class WebRequest final : public AsyncOperation {
public:
    WebRequest(std::string url, double timeoutSeconds,
               std::optional<std::filesystem::path> file = std::nullopt)
        : url_(std::move(url)), timeoutSeconds_(timeoutSeconds), file_(std::move(file)) {}

    const std::string& url() const { return url_; }
    // Seconds of unscaled (real) time; always positive.
    double timeoutSeconds() const { return timeoutSeconds_; }
    // The file a download writes, or none for a request of text.
    const std::optional<std::filesystem::path>& file() const { return file_; }
    // Abort was asked for; the request ends as a Network error at the next Poll.
    bool aborted() const { return aborted_; }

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
    // Writes a successful download's body to its file; the error text when that fails.
    std::optional<std::string> WriteFile();

    std::string url_;
    double timeoutSeconds_;
    std::optional<std::filesystem::path> file_;
    bool aborted_ = false;
    WebResult result_;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace engine
