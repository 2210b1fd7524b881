#pragma once
// The analytics events the simulated mobile backend of the current engine context received, read
// as plain texts from a mark on, so a test compares them with a list:
//
//   testsupport::AnalyticsLog analytics;
//   analytics.Mark();
//   ...                                      // the code under test reports a screen
//   EXPECT_EQ(analytics.Lines("MENU"), (std::vector<std::string>{"MENU(name=Shop, time=1.500000)"}));

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class AnalyticsLog {
public:
    // Events received before now are no longer read.
    void Mark();
    // Reads every event again, as after a fresh launch (each engine context has its own backend).
    void Reset() { seen_ = 0; }

    // Events since the mark, oldest first, as "name(key=value, ...)" with the parameters in the
    // order they were added; texts as they are, flags as true or false. The identifiers that the
    // analytics hub adds to every ordinary event ("appsflyer_id", "af_firebase_id") are left out.
    std::vector<std::string> Lines() const;
    // Only the events called `name`.
    std::vector<std::string> Lines(std::string_view name) const;

private:
    std::size_t seen_ = 0;
};

}  // namespace testsupport
