#pragma once
// GoogleTest predicates over the harness's recorders, for test binaries only (the engine library
// itself never includes this header). Each one explains a failure with what was actually recorded:
//
//   EXPECT_TRUE(Logged(LogLevel::Error, "Scene 7"));
//   EXPECT_TRUE(NotLogged(LogLevel::Warning));         // no warning and no error at all
//   EXPECT_TRUE(Recorded(events, {"click()", "gold(120)"}));

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Log.h"
#include "engine/testkit/EventRecorder.h"

namespace engine::testkit {

inline std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

// The captured log, one "[level] message" a line, for failure messages.
inline std::string CapturedLogText() {
    std::string out;
    for (const LogLine& line : Log::Captured()) {
        out += "  [" + std::string(LevelName(line.level)) + "] " + line.message + "\n";
    }
    return out.empty() ? "  (nothing logged)\n" : out;
}

// A line of exactly this level holds the fragment.
inline ::testing::AssertionResult Logged(LogLevel level, std::string_view fragment) {
    if (Log::Contains(level, fragment)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no " << LevelName(level) << " line holds \"" << fragment << "\"; captured:\n"
           << CapturedLogText();
}

// No line of this level or above holds the fragment (an empty fragment matches every line).
inline ::testing::AssertionResult NotLogged(LogLevel minimum, std::string_view fragment = {}) {
    for (const LogLine& line : Log::Captured()) {
        if (line.level >= minimum && line.message.find(fragment) != std::string::npos) {
            return ::testing::AssertionFailure()
                   << "unexpected [" << LevelName(line.level) << "] " << line.message << "\ncaptured:\n"
                   << CapturedLogText();
        }
    }
    return ::testing::AssertionSuccess();
}

// The recorder holds exactly these events (each as "name(arg, arg)"), in this order.
inline ::testing::AssertionResult Recorded(const EventRecorder& recorder,
                                           const std::vector<std::string>& expected) {
    const std::string mismatch = recorder.Mismatch(expected);
    if (mismatch.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << mismatch;
}

}  // namespace engine::testkit
