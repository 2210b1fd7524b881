// Utility: the time functions and the delayed call.

#include <cmath>
#include <limits>

#include "engine/rt/TextForms.h"
#include "engine/time/Time.h"
#include "framework/core/Utility.h"

namespace brume {
namespace {

// The ceiling as a 32-bit integer; values beyond the range stop at its ends and NaN gives 0.
std::int32_t CeilToInt32(float seconds) {
    const double up = std::ceil(static_cast<double>(seconds));
    if (std::isnan(up)) return 0;
    if (up <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (up >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(up);
}

}  // namespace

engine::DateTime Utility::GetCurrentTime() {
    return engine::DateTime::FromTicks(engine::Time::utcNowTicks());
}

engine::DateTime Utility::GetCurrentDate() { return GetCurrentTime().date(); }

double Utility::GetCurrentTimeSecond() {
    return static_cast<double>(GetCurrentTime().ticks()) / engine::DateTime::kTicksPerSecond;
}

double Utility::GetCurrentTimeMillisecond() {
    return static_cast<double>(GetCurrentTime().ticks()) / engine::DateTime::kTicksPerMillisecond;
}

std::string Utility::TimeFormat(float seconds) {
    const std::int32_t n = CeilToInt32(seconds);
    // Truncating divisions: a negative count gives negative parts ("-01").
    const std::int32_t hours = n / 3600;
    const std::int32_t rest = n - hours * 3600;
    const std::int32_t minutes = rest / 60;
    const std::int32_t secs = rest - minutes * 60;
    return engine::PadZeros(hours, 2) + ":" + engine::PadZeros(minutes, 2) + ":" + engine::PadZeros(secs, 2);
}

engine::Routine Utility::CRDelayFunction(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    if (action) action();
}

}  // namespace brume
