#include "engine/device/CurlWebBackend.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>
#include <system_error>
#include <thread>

namespace engine {

namespace {

// What stops a transfer early: the back end going away, or an abort of its request.
struct StopFlags {
    const std::atomic<bool>* stopping = nullptr;
    std::atomic<bool> aborted{false};
};

}  // namespace

struct CurlWebBackend::Transfer {
    std::shared_ptr<WebRequest> request;
    // Copies the worker reads, so it never touches the request itself.
    std::string url;
    long timeoutMs = 0;
    std::thread thread;
    // Set by the main thread; read by the worker's progress callback.
    StopFlags stop;
};

struct CurlWebBackend::Outcome {
    Transfer* transfer;
    WebResult result;
    std::string errorText;
};

namespace {

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;

// Must run before any worker exists: global set-up is not safe to race with transfers.
void InitialiseCurlOnce() {
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)code;
}

long ToMilliseconds(double seconds) {
    constexpr double kMaxMs = 2147483647.0;  // what a 32-bit long can hold
    return static_cast<long>(std::clamp(std::ceil(seconds * 1000.0), 1.0, kMaxMs));
}

struct Sink {
    std::string body;
    bool tooLarge = false;
    std::vector<std::pair<std::string, std::string>> headers;
    size_t headerBytes = 0;
};

// Header fields past this many bytes are not kept; the answer itself still counts.
constexpr size_t kMaxHeaderBytes = size_t{64} << 10;

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// libcurl hands over one header line per call, the status line of every answer first; after a
// redirect only the last answer's fields are kept.
size_t AppendHeader(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    const size_t bytes = size * count;
    const std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        sink.headers.clear();
        sink.headerBytes = 0;
        return bytes;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || sink.headerBytes + bytes > kMaxHeaderBytes) return bytes;
    sink.headerBytes += bytes;
    sink.headers.emplace_back(std::string(TrimBlanks(line.substr(0, colon))),
                              std::string(TrimBlanks(line.substr(colon + 1))));
    return bytes;
}

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink.body.size() + bytes > CurlWebBackend::kMaxBodyBytes) {
        sink.tooLarge = true;
        return 0;  // anything but `bytes` makes libcurl stop with a write error
    }
    sink.body.append(data, bytes);
    return bytes;
}

// libcurl calls this often during a transfer (and at least about once a second while waiting);
// a non-zero return aborts the transfer, which is how shutting down or an abort stops a slow
// request.
int AbortWhenStopping(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& stop = *static_cast<const StopFlags*>(user);
    const bool stopped =
        stop.stopping->load(std::memory_order_relaxed) || stop.aborted.load(std::memory_order_relaxed);
    return stopped ? 1 : 0;
}

void Configure(CURL* easy, const std::string& url, long timeoutMs, Sink& sink, StopFlags& stop,
               char* errorBuffer) {
    const long connectMs = std::min(timeoutMs, ToMilliseconds(CurlWebBackend::kConnectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Signals would be delivered to whichever thread the process picks.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, CurlWebBackend::kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &AppendHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &AbortWhenStopping);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &stop);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
}

std::string DescribeFailure(CURLcode code, const char* errorBuffer) {
    if (errorBuffer[0] != '\0') return errorBuffer;
    return curl_easy_strerror(code);
}

}  // namespace

CurlWebBackend::CurlWebBackend() { InitialiseCurlOnce(); }

CurlWebBackend::~CurlWebBackend() {
    stopping_.store(true);
    for (auto& transfer : transfers_) {
        if (transfer->thread.joinable()) transfer->thread.join();
    }
    // Every worker handed its outcome over before it ended, so no request is left undone.
    FinishHandedOver();
}

void CurlWebBackend::Start(std::shared_ptr<WebRequest> request, WebTime) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = request->url();
    transfer->timeoutMs = ToMilliseconds(request->timeoutSeconds());
    transfer->stop.stopping = &stopping_;
    transfer->request = std::move(request);
    Transfer& started = *transfer;
    transfers_.push_back(std::move(transfer));
    try {
        started.thread = std::thread([this, &started] { Run(started); });
    } catch (const std::system_error& e) {
        Hand(started, {0, {}, WebErrorKind::Network}, std::string("cannot start a web worker: ") + e.what());
    }
}

void CurlWebBackend::Run(Transfer& transfer) {
    EasyHandle easy(curl_easy_init());
    if (!easy) {
        Hand(transfer, {0, {}, WebErrorKind::Network}, "cannot create an HTTP transfer");
        return;
    }
    Sink sink;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Configure(easy.get(), transfer.url, transfer.timeoutMs, sink, transfer.stop, errorBuffer);
    const CURLcode code = curl_easy_perform(easy.get());

    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        Hand(transfer,
             {static_cast<int>(status), std::move(sink.body), WebErrorKind::None, std::move(sink.headers)},
             {});
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        Hand(transfer, {0, {}, WebErrorKind::Timeout}, DescribeFailure(code, errorBuffer));
    } else if (sink.tooLarge) {
        Hand(transfer, {0, {}, WebErrorKind::Network},
             "answer larger than " + std::to_string(kMaxBodyBytes) + " bytes");
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        Hand(transfer, {0, {}, WebErrorKind::Network},
             transfer.stop.aborted.load() ? "aborted" : "aborted: the web was shut down");
    } else {
        Hand(transfer, {0, {}, WebErrorKind::Network}, DescribeFailure(code, errorBuffer));
    }
}

void CurlWebBackend::Hand(Transfer& transfer, WebResult result, std::string errorText) {
    {
        std::lock_guard lock(mutex_);
        handedOver_.push_back({&transfer, std::move(result), std::move(errorText)});
    }
    handed_.notify_all();
}

bool CurlWebBackend::WaitForAnswers(size_t count, std::chrono::steady_clock::duration timeout) {
    std::unique_lock lock(mutex_);
    return handed_.wait_for(lock, timeout, [this, count] { return handedOver_.size() >= count; });
}

void CurlWebBackend::Poll(WebTime) { FinishHandedOver(); }

// The worker stops at its next progress call and hands over as usual; the request is already done
// by then, so what it hands over is dropped.
void CurlWebBackend::Abort(const WebRequest& request) {
    for (auto& transfer : transfers_) {
        if (transfer->request.get() == &request) transfer->stop.aborted.store(true);
    }
}

void CurlWebBackend::FinishHandedOver() {
    std::vector<Outcome> outcomes;
    {
        std::lock_guard lock(mutex_);
        outcomes.swap(handedOver_);
    }
    for (auto& outcome : outcomes) {
        Transfer& transfer = *outcome.transfer;
        // The worker's last act was the hand-over, so this join is immediate.
        if (transfer.thread.joinable()) transfer.thread.join();
        Finish(*transfer.request, std::move(outcome.result), std::move(outcome.errorText));
        std::erase_if(transfers_, [&](const auto& t) { return t.get() == &transfer; });
    }
}

}  // namespace engine
