#pragma once
// The engine's log: information, warning and error lines, echoed through spdlog and captured so
// tests can assert what was logged. Safe to call from any thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string message;
};

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Logs a message only the first time this exact text is seen (since the last Reset).
    static void Once(LogLevel level, std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Captured lines, oldest first (the capture keeps the newest kCaptureLimit lines).
    static std::vector<LogLine> Captured();
    static bool Contains(LogLevel level, std::string_view fragment);
    static void ClearCapture();
    // Errors and warnings logged since the engine context started (clearing the capture leaves
    // them alone), so a test can say "this logged no error" however long the run.
    static std::int64_t ErrorCount();
    static std::int64_t WarningCount();
    // Clears the capture, the counts and the log-once memory: a fresh engine context starts with
    // all of them empty.
    static void Reset();
    // Whether lines are also printed (through spdlog) or only captured.
    static void SetEcho(bool echo);
    static void SetEchoLevel(LogLevel minimum);

    static constexpr size_t kCaptureLimit = 10000;
};

}  // namespace engine
