/*
 * Turns what a back end reports into one consistent result, then completes or fails the request.
 * Finish settles the error kind first, writes a download's file next and signals the end last, so
 * the file is in place before the request completes.
 */
#include "engine/device/WebRequest.h"

#include <cmath>

#include "engine/io/Files.h"
#include "engine/rt/TextForms.h"

namespace engine {
namespace {

std::string DefaultErrorText(const WebResult& result, double timeoutSeconds) {
    switch (result.error) {
        case WebErrorKind::None:
            return {};
        case WebErrorKind::Network:
            return "network error";
        case WebErrorKind::Protocol:
            return "HTTP " + std::to_string(result.statusCode);
        case WebErrorKind::Timeout:
            // Rounded to whole milliseconds: 1.5 s gives "timed out after 1500 ms".
            return "timed out after " + std::to_string(std::lround(timeoutSeconds * 1000)) + " ms";
    }
    return {};
}

}  // namespace

const char* ToString(WebErrorKind kind) {
    switch (kind) {
        case WebErrorKind::None:
            return "None";
        case WebErrorKind::Network:
            return "Network";
        case WebErrorKind::Protocol:
            return "Protocol";
        case WebErrorKind::Timeout:
            return "Timeout";
    }
    return "?";
}

// The pointer leads into headers, so it holds only while this result is neither changed nor
// destroyed.
const std::string* WebResult::Header(std::string_view name) const {
    const std::string wanted = ToLower(name);
    for (const auto& [field, value] : headers) {
        if (ToLower(field) == wanted) return &value;
    }
    return nullptr;
}

void WebRequest::Finish(WebResult result, std::string errorText) {
    if (isDone()) return;
    // A 404 reported without an error becomes Protocol here, which also keeps its error page out
    // of a download's file below.
    if (result.error == WebErrorKind::None && result.statusCode >= 400) {
        result.error = WebErrorKind::Protocol;
    }
    if (result.error == WebErrorKind::Network || result.error == WebErrorKind::Timeout) {
        result.statusCode = 0;
        result.body.clear();
        result.headers.clear();
    }
    result_ = std::move(result);
    if (result_.error == WebErrorKind::None && file_) {
        if (std::optional<std::string> failure = WriteFile()) {
            // The answer's status and headers go too, so a failed write looks like a request that
            // got no answer; the text tells the cause.
            result_ = {0, {}, WebErrorKind::Network};
            errorText = std::move(*failure);
        }
    }
    if (result_.error == WebErrorKind::None) {
        Complete();
        return;
    }
    if (errorText.empty()) errorText = DefaultErrorText(result_, timeoutSeconds_);
    Fail(std::move(errorText));
}

std::optional<std::string> WebRequest::WriteFile() {
    std::error_code error;
    const bool written = Files::WriteAtomic(*file_, result_.body, &error);
    result_.body.clear();
    // Clearing alone may keep the memory of a large download, so the string is also asked to give
    // it back.
    result_.body.shrink_to_fit();
    if (written) return std::nullopt;
    return "cannot write " + file_->string() + (error ? ": " + error.message() : std::string());
}

}  // namespace engine
