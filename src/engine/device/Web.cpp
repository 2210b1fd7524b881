/*
 * Checks and logs each GET, then passes http and https addresses to the back end and puts the
 * others in refused_. Poll stores the frame's time in now_, fails what refused_ holds and then
 * lets the back end finish its own requests. Requests made between two polls carry the time of the
 * earlier one, so Poll has to run every frame for delays to be measured correctly.
 */
#include "engine/device/Web.h"

#include <cmath>

#include "engine/device/FakeWebBackend.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool IsHttpAddress(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

// A request without a time-out could wait for ever, so none is ever made.
double UsableTimeout(double timeoutSeconds, const std::string& url) {
    // The finite test also turns away NaN and infinity, which could never be reached as a
    // time-out.
    if (std::isfinite(timeoutSeconds) && timeoutSeconds > 0.0) return timeoutSeconds;
    Log::Warning("Web: a request to " + url + " had no usable time-out; using " +
                 std::to_string(static_cast<int>(Web::kDefaultTimeoutSeconds)) + " s");
    return Web::kDefaultTimeoutSeconds;
}

}  // namespace

Web::Web() : Web(std::make_unique<FakeWebBackend>()) {}

Web::Web(std::unique_ptr<WebBackend> backend) : backend_(std::move(backend)) {}

Web::~Web() = default;

std::shared_ptr<WebRequest> Web::Get(std::string url, double timeoutSeconds) {
    const double timeout = UsableTimeout(timeoutSeconds, url);
    return Start(std::make_shared<WebRequest>(std::move(url), timeout));
}

std::shared_ptr<WebRequest> Web::GetFile(std::string url, std::filesystem::path file, double timeoutSeconds) {
    // Worked out before the URL is moved away, because the warning quotes it.
    const double timeout = UsableTimeout(timeoutSeconds, url);
    Files::Delete(file);
    return Start(std::make_shared<WebRequest>(std::move(url), timeout, std::move(file)));
}

std::shared_ptr<WebRequest> Web::Start(std::shared_ptr<WebRequest> request) {
    requestLog_.push_back({request->url(), now_.frameCount});
    if (IsHttpAddress(request->url())) {
        backend_->Start(request, now_);
    } else {
        refused_.push_back(request);
    }
    return request;
}

void Web::Abort(const std::shared_ptr<WebRequest>& request) {
    // Without the aborted_ test, a second abort would list the same request in refused_ twice.
    if (!request || request->isDone() || request->aborted_) return;
    request->aborted_ = true;
    backend_->Abort(*request);
    refused_.push_back(request);
}

void Web::Poll(int64_t frameCount, double unscaledTime) {
    now_ = {frameCount, unscaledTime};
    for (auto& request : refused_) {
        request->Finish({0, {}, WebErrorKind::Network},
                        request->aborted_ ? "aborted" : "only http and https addresses are allowed");
    }
    refused_.clear();
    backend_->Poll(now_);
}

FakeWebBackend* Web::fake() { return dynamic_cast<FakeWebBackend*>(backend_.get()); }

}  // namespace engine
