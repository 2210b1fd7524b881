#pragma once
// The outcome of a web request, as the game reads it once the request is done.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class WebErrorKind {
    None,
    // No answer: the host could not be resolved or reached, the connection broke, the address was
    // refused (only http and https are spoken), or the web was shut down.
    Network,
    // The server answered with an error status (400 or above); status and body are kept.
    Protocol,
    // The request's time-out passed before the answer was complete.
    Timeout,
};

struct WebResult {
    // The HTTP status; 0 when no answer came (Network, Timeout).
    int statusCode = 0;
    std::string body;
    WebErrorKind error = WebErrorKind::None;
    // The answer's header fields in the order they came, names as the server wrote them; empty
    // when no answer came.
    std::vector<std::pair<std::string, std::string>> headers{};

    // The value of the first header field of that name (ASCII case ignored), or null.
    const std::string* Header(std::string_view name) const;
};

const char* ToString(WebErrorKind kind);

}  // namespace engine
