#pragma once
// The device's UTC wall clock, as 100-ns ticks since 0001-01-01T00:00:00Z. Every time-of-day read
// of the game goes through it, so tests can freeze it, jump it across midnight, or let it follow
// the frames.

#include <cmath>
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t UtcNowTicks() const = 0;
    // Called at the start of each frame with the unscaled frame length.
    virtual void OnFrame(double /*unscaledSeconds*/) {}

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // Ticks between 0001-01-01 and the Unix epoch.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
};

class SystemClock final : public Clock {
public:
    int64_t UtcNowTicks() const override;
};

class FakeClock final : public Clock {
public:
    explicit FakeClock(int64_t ticks = kUnixEpochTicks + 1'700'000'000LL * kTicksPerSecond) : ticks_(ticks) {}

    int64_t UtcNowTicks() const override { return ticks_; }
    void OnFrame(double unscaledSeconds) override {
        if (follow_) Advance(unscaledSeconds);
    }

    void Set(int64_t ticks) {
        ticks_ = ticks;
        carry_ = 0.0;
    }
    void SetUnixSeconds(int64_t seconds) { ticks_ = kUnixEpochTicks + seconds * kTicksPerSecond; }
    void Advance(double seconds) {
        // Carry the fraction of a tick, so that following 1/60 s frames never drifts.
        const double exact = seconds * kTicksPerSecond + carry_;
        const auto whole = static_cast<int64_t>(std::floor(exact));
        carry_ = exact - static_cast<double>(whole);
        ticks_ += whole;
    }
    // Frozen (the default) or advancing with unscaled frame time.
    void SetFollow(bool follow) { follow_ = follow; }

private:
    int64_t ticks_;
    double carry_ = 0.0;
    bool follow_ = false;
};

}  // namespace engine
