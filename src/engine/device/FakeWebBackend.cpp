/*
 * Answers web requests from a table of scripted answers, without any network. Start copies the
 * answer for the URL into a pending entry with the start time, so later changes to the table leave
 * it alone. Each Poll takes the due entries out of the list and finishes them. Both due tests
 * measure from the start time and refuse the frame of the request itself.
 */
#include "engine/device/FakeWebBackend.h"

#include <algorithm>
#include <type_traits>

namespace engine {
namespace {

// Accumulated frame times must not cost a frame to rounding.
constexpr double kTimeEpsilon = 1e-6;

double Elapsed(WebTime start, WebTime now) { return now.unscaledTime - start.unscaledTime; }

// The arrival keeps its default of one frame, so this error shows at the first Poll of a later
// frame.
FakeWebAnswer UnscriptedAnswer() {
    FakeWebAnswer answer;
    answer.statusCode = 0;
    answer.error = WebErrorKind::Network;
    return answer;
}

}  // namespace

void FakeWebBackend::SetAnswer(std::string url, FakeWebAnswer answer) {
    answers_.insert_or_assign(std::move(url), std::move(answer));
}

void FakeWebBackend::ClearAnswers() { answers_.clear(); }

void FakeWebBackend::Start(std::shared_ptr<WebRequest> request, WebTime now) {
    const auto scripted = answers_.find(request->url());
    auto answer = scripted != answers_.end() ? scripted->second : UnscriptedAnswer();
    pending_.push_back({std::move(request), std::move(answer), now});
}

bool FakeWebBackend::HasArrived(const Pending& pending, WebTime now) {
    if (now.frameCount <= pending.start.frameCount) return false;
    const double timeout = pending.request->timeoutSeconds();
    return std::visit(
        [&](const auto& arrival) {
            using Arrival = std::decay_t<decltype(arrival)>;
            if constexpr (std::is_same_v<Arrival, AnswerAfterFrames>) {
                // A count of 0 or less is raised to 1. A request of frame 10 with 3 frames is due
                // at frame 13.
                return now.frameCount >= pending.start.frameCount + std::max<int64_t>(1, arrival.frames);
            } else if constexpr (std::is_same_v<Arrival, AnswerAfterSeconds>) {
                // An answer slower than the time-out never arrives, however far time jumps.
                return arrival.seconds <= timeout &&
                       Elapsed(pending.start, now) >= arrival.seconds - kTimeEpsilon;
            } else {
                return false;
            }
        },
        pending.answer.arrival);
}

bool FakeWebBackend::HasTimedOut(const Pending& pending, WebTime now) {
    return now.frameCount > pending.start.frameCount &&
           Elapsed(pending.start, now) >= pending.request->timeoutSeconds() - kTimeEpsilon;
}

void FakeWebBackend::Abort(const WebRequest& request) {
    // Requests are matched by address, so another request for the same URL stays. Nothing is
    // finished here: the caller has to end the aborted request.
    std::erase_if(pending_, [&request](const Pending& pending) { return pending.request.get() == &request; });
}

void FakeWebBackend::Poll(WebTime now) {
    // The due requests leave the list before any finishes, so the walk never sees a change.
    std::vector<Pending> due;
    std::vector<Pending> waiting;
    for (auto& pending : pending_) {
        const bool isDue = HasArrived(pending, now) || HasTimedOut(pending, now);
        (isDue ? due : waiting).push_back(std::move(pending));
    }
    pending_ = std::move(waiting);
    for (auto& pending : due) {
        // Arrival is asked before the time-out, so when both fall due in the same Poll the answer
        // wins.
        if (HasArrived(pending, now)) {
            const auto& answer = pending.answer;
            Finish(*pending.request, {answer.statusCode, answer.body, answer.error, answer.headers});
        } else {
            Finish(*pending.request, {0, {}, WebErrorKind::Timeout});
        }
    }
}

}  // namespace engine
