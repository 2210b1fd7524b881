#pragma once
// The calls a simulated service received, in order, each with the frame it came in and its
// arguments as text, so tests can assert what the game asked of the service.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SdkCall {
    std::int64_t frame = 0;
    std::string method;
    std::vector<std::string> args;

    // "method(arg, arg)"
    std::string Text() const;
};

class SdkCallLog {
public:
    void Record(std::string method, std::vector<std::string> args = {});

    const std::vector<SdkCall>& calls() const { return calls_; }
    // Every call as its Text(), in order.
    std::vector<std::string> lines() const;
    size_t Count(std::string_view method) const;
    void Clear() { calls_.clear(); }

private:
    std::vector<SdkCall> calls_;
};

}  // namespace engine
