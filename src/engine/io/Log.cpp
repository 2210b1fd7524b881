/*
 * Keeps one process-wide log state behind a single mutex and passes lines on to spdlog. Lines go
 * through Write, which counts warnings and errors, adds the line to a bounded queue and then
 * prints it if the echo settings allow. The query functions take the same mutex, so they can run
 * while other threads log.
 */
#include "engine/io/Log.h"

#include <spdlog/spdlog.h>

#include <deque>
#include <mutex>
#include <unordered_set>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<LogLine> captured;
    std::unordered_set<std::string> seen;
    std::int64_t errors = 0;
    std::int64_t warnings = 0;
    bool echo = true;
    LogLevel echoLevel = LogLevel::Info;
};

// Built on first use, so logging also works from another file's static initialiser.
LogState& State() {
    static LogState state;
    return state;
}

void Echo(LogLevel level, std::string_view message) {
    switch (level) {
        // The message is passed as an argument, not as the format, so braces in it print as they
        // are.
        case LogLevel::Info: spdlog::info("{}", message); break;
        case LogLevel::Warning: spdlog::warn("{}", message); break;
        case LogLevel::Error: spdlog::error("{}", message); break;
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    bool echo;
    {
        std::lock_guard lock(s.mutex);
        if (level == LogLevel::Error) ++s.errors;
        if (level == LogLevel::Warning) ++s.warnings;
        s.captured.push_back({level, std::string(message)});
        // One line is added per call, so dropping one is enough to stay at the limit.
        if (s.captured.size() > kCaptureLimit) s.captured.pop_front();
        // Decided under the lock, printed after it, so slow output does not hold up other threads.
        // The comparison relies on LogLevel running from Info up to Error.
        echo = s.echo && level >= s.echoLevel;
    }
    if (echo) Echo(level, message);
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

// The text alone is the key: the same message at another level is also held back.
void Log::Once(LogLevel level, std::string_view message) {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.seen.emplace(message).second) return;
    }
    // The inner block has released the mutex by here; Write locks it again, and std::mutex is not
    // recursive.
    Write(level, message);
}

std::vector<LogLine> Log::Captured() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return {s.captured.begin(), s.captured.end()};
}

bool Log::Contains(LogLevel level, std::string_view fragment) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (const auto& line : s.captured) {
        if (line.level == level && line.message.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void Log::ClearCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.captured.clear();
}

std::int64_t Log::ErrorCount() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.errors;
}

std::int64_t Log::WarningCount() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.warnings;
}

// The echo switch and echo level are left as they were set.
void Log::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.captured.clear();
    s.seen.clear();
    s.errors = 0;
    s.warnings = 0;
}

void Log::SetEcho(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

void Log::SetEchoLevel(LogLevel minimum) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echoLevel = minimum;
}

}  // namespace engine
