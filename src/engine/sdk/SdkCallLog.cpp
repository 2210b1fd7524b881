/*
 * Stamps a call with the current frame as it is recorded, and later gives the calls back as text
 * or counts them by method name.
 */
#include "engine/sdk/SdkCallLog.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

// Method "Show" with the arguments "a" and "b" gives "Show(a, b)"; with none it gives "Show()".
std::string SdkCall::Text() const {
    std::string out = method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += ", ";
        out += args[i];
    }
    return out + ")";
}

void SdkCallLog::Record(std::string method, std::vector<std::string> args) {
    calls_.push_back({Time::frameCount(), std::move(method), std::move(args)});
}

std::vector<std::string> SdkCallLog::lines() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const SdkCall& call : calls_) out.push_back(call.Text());
    return out;
}

// Compares the whole name, case included, and ignores the arguments.
size_t SdkCallLog::Count(std::string_view method) const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const SdkCall& c) { return c.method == method; }));
}

}  // namespace engine
