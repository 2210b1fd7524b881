/*
 * Renders the recorded events as text and compares them with an expected list. Mismatch works on
 * the output of lines(), so two events with equal text count as equal.
 */
#include "engine/testkit/EventRecorder.h"

#include <algorithm>

namespace engine::testkit {
namespace {

void AppendList(std::string& out, std::string_view title, const std::vector<std::string>& lines) {
    out += title;
    out += lines.empty() ? " (nothing)\n" : ":\n";
    for (size_t i = 0; i < lines.size(); ++i) out += "  #" + std::to_string(i) + " " + lines[i] + "\n";
}

}  // namespace

std::string RecordedEvent::Text() const {
    std::string text = name + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ", ";
        text += args[i];
    }
    return text + ")";
}

std::vector<std::string> EventRecorder::lines() const {
    std::vector<std::string> out;
    out.reserve(events_->size());
    for (const auto& e : *events_) out.push_back(e.Text());
    return out;
}

size_t EventRecorder::Count(std::string_view name) const {
    return static_cast<size_t>(std::count_if(events_->begin(), events_->end(),
                                             [name](const RecordedEvent& e) { return e.name == name; }));
}

// An empty return means a match, and Recorded relies on that to report success.
std::string EventRecorder::Mismatch(const std::vector<std::string>& expected) const {
    const std::vector<std::string> recorded = lines();
    if (recorded == expected) return {};
    // The four-iterator form stops at the end of the shorter list, so either iterator may be at
    // its end and is tested before being read. With "click()" recorded and "click()", "gold(120)"
    // expected, at is 1 and the text says: recorded nothing more, expected "gold(120)".
    const auto [r, e] = std::mismatch(recorded.begin(), recorded.end(), expected.begin(), expected.end());
    const size_t at = static_cast<size_t>(r - recorded.begin());
    std::string out = "first difference at #" + std::to_string(at) + ": recorded ";
    out += r == recorded.end() ? "nothing more" : "\"" + *r + "\"";
    out += ", expected ";
    out += e == expected.end() ? "nothing more" : "\"" + *e + "\"";
    out += "\n";
    AppendList(out, "recorded", recorded);
    AppendList(out, "expected", expected);
    return out;
}

}  // namespace engine::testkit
