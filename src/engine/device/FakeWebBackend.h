#pragma once
// The scripted web: each URL gets the answer a test gives it, after a delay in frames or in
// unscaled seconds, or never. An unscripted URL gets a Network error on the next frame. A request
// whose answer would come after its time-out ends as Timeout at the time-out instead.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/device/WebBackend.h"

namespace engine {

// The answer arrives this many frames after the frame of the request (at least one).
struct AnswerAfterFrames {
    int64_t frames = 1;
};
// The answer arrives once this much unscaled time has passed since the request, and never in the
// frame of the request.
struct AnswerAfterSeconds {
    double seconds = 0.0;
};
// The server never answers: the request ends at its time-out.
struct AnswerNever {};

using FakeWebArrival = std::variant<AnswerAfterFrames, AnswerAfterSeconds, AnswerNever>;

struct FakeWebAnswer {
    int statusCode = 200;
    std::string body;
    WebErrorKind error = WebErrorKind::None;
    FakeWebArrival arrival = AnswerAfterFrames{1};
    std::vector<std::pair<std::string, std::string>> headers{};
};

class FakeWebBackend final : public WebBackend {
public:
    // Replaces the answer for exactly this URL; requests already made keep the answer they got.
    void SetAnswer(std::string url, FakeWebAnswer answer);
    void ClearAnswers();

    void Start(std::shared_ptr<WebRequest> request, WebTime now) override;
    void Poll(WebTime now) override;
    void Abort(const WebRequest& request) override;

    // Requests still waiting for their answer or time-out.
    size_t pendingCount() const override { return pending_.size(); }

private:
    struct Pending {
        std::shared_ptr<WebRequest> request;
        FakeWebAnswer answer;
        WebTime start;
    };

    static bool HasArrived(const Pending& pending, WebTime now);
    static bool HasTimedOut(const Pending& pending, WebTime now);

    std::map<std::string, FakeWebAnswer, std::less<>> answers_;
    std::vector<Pending> pending_;
};

}  // namespace engine
