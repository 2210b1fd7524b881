/*
 * Turns the simulated backend's event list into text lines that a test can compare. A log holds no
 * events itself, just an index into the current context's list, so after a switch to a new context
 * an old mark must be cleared with Reset, or new events below that index are skipped.
 */
#include "support/AnalyticsLog.h"

#include <type_traits>
#include <variant>

#include "engine/sdk/Sdk.h"

namespace testsupport {
namespace {

std::string ValueText(const engine::VariantValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                // Tested before the numeric branch, where std::to_string would turn true into "1".
                return v ? "true" : "false";
            } else {
                return std::to_string(v);
            }
        },
        value);
}

bool IsHubIdentifier(const std::string& key) { return key == "appsflyer_id" || key == "af_firebase_id"; }

}  // namespace

void AnalyticsLog::Mark() { seen_ = engine::Sdk::Current().simulatedBackend().events().size(); }

std::vector<std::string> AnalyticsLog::Lines() const {
    std::vector<std::string> lines;
    const auto& events = engine::Sdk::Current().simulatedBackend().events();
    for (std::size_t i = seen_; i < events.size(); ++i) {
        std::string line = events[i].name + "(";
        bool first = true;
        for (const auto& [key, value] : events[i].parameters) {
            if (IsHubIdentifier(key)) continue;
            line += (first ? "" : ", ") + key + "=" + ValueText(value);
            first = false;
        }
        lines.push_back(line + ")");
    }
    return lines;
}

std::vector<std::string> AnalyticsLog::Lines(std::string_view name) const {
    std::vector<std::string> lines;
    // The bracket keeps a search for "MENU" from also matching a longer name such as "MENU_OPEN(".
    const std::string prefix = std::string(name) + "(";
    for (std::string& line : Lines()) {
        if (line.starts_with(prefix)) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace testsupport
