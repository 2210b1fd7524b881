/*
 * Turns a tween's time fraction into an eased fraction through stateless curve functions, and
 * converts eases to and from their names. EvaluateEase picks the curve by enumerator and hands t
 * on without clamping it, so callers keep it in [0, 1]. The in-out curves all pass through 0.5 at
 * t = 0.5, where their two halves meet. The name table is indexed by the enumerator's integer
 * value, which ties its order to that of Ease.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/io/Log.h"

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
// Elastic curves: amplitude 1, period 0.3 of the duration; the in-out curve stretches the period
// by 1.5 as the classic formulas do, so each half rings like the one-sided curves.
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticInOutPeriod = kElasticPeriod * 1.5;
// Flash curves run three up-and-down flashes over the duration.
constexpr int kFlashCount = 3;

// Index equals enumerator value: InSine is 2 and stands at index 2. The size comes from Ease::End,
// so an ease added without a name leaves an empty last entry, while a surplus name does not
// compile.
constexpr std::array<std::string_view, static_cast<size_t>(Ease::End)> kNames = {
    "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
    "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
    "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash"};

// Power curves: in = t^n, out mirrors it, in-out joins the two halves. Small whole powers by
// multiplication: these run for every tween on every frame.
double Pow(double x, int n) {
    // Starts from x and multiplies n - 1 times, so n must be at least 1; an n of 0 would give x,
    // not 1.
    double r = x;
    for (int i = 1; i < n; ++i) r *= x;
    return r;
}
double InPow(double t, int n) { return Pow(t, n); }
double OutPow(double t, int n) { return 1.0 - Pow(1.0 - t, n); }
double InOutPow(double t, int n) {
    // The factor 2^(n-1) makes the first half end at 0.5. For n = 3, t = 0.25 gives 4 * 0.015625 =
    // 0.0625, and t = 0.75 gives the mirror value 1 - 0.125 / 2 = 0.9375.
    return t < 0.5 ? Pow(2.0, n - 1) * Pow(t, n) : 1.0 - Pow(-2.0 * t + 2.0, n) / 2.0;
}

// The power alone would give 2^-10, about 0.001, at t = 0; the test makes the curve start at
// exactly 0. OutExpo does the same for its end.
double InExpo(double t) { return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0); }
double OutExpo(double t) { return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t); }
double InOutExpo(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
}

// A quarter circle: t beyond 1 would put a negative number under the root and yield NaN.
double InCirc(double t) { return 1.0 - std::sqrt(1.0 - t * t); }
double OutCirc(double t) { return std::sqrt(1.0 - (t - 1.0) * (t - 1.0)); }
double InOutCirc(double t) {
    return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                   : (std::sqrt(1.0 - (-2.0 * t + 2.0) * (-2.0 * t + 2.0)) + 1.0) / 2.0;
}

// With amplitude 1 the phase shift is a quarter period, so the curve leaves 0 without a jump.
double InElastic(double t, double period) {
    if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
    const double s = period / 4.0;
    // At t = 1 the sine's argument is minus a quarter turn, so the sine is -1, the power is 1 and
    // the result reaches 1 smoothly.
    return -std::pow(2.0, 10.0 * (t - 1.0)) * std::sin((t - 1.0 - s) * 2.0 * kPi / period);
}
double OutElastic(double t, double period) {
    if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
    const double s = period / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * 2.0 * kPi / period) + 1.0;
}
double InOutElastic(double t) {
    return t < 0.5 ? InElastic(2.0 * t, kElasticInOutPeriod) / 2.0
                   : 0.5 + OutElastic(2.0 * t - 1.0, kElasticInOutPeriod) / 2.0;
}

double InBack(double t) {
    const double s = kBackOvershoot;
    // Below t = s / (s + 1), about 0.63, the bracket is negative and the value lies under 0; at t
    // = 1 the bracket is exactly 1.
    return t * t * ((s + 1.0) * t - s);
}
double OutBack(double t) {
    const double s = kBackOvershoot;
    const double u = t - 1.0;
    return 1.0 + u * u * ((s + 1.0) * u + s);
}
double InOutBack(double t) {
    const double s = kBackOvershoot * 1.525;
    // At t = 0.5 the bracket is 1, which gives 0.5; the second half starts from u = -1 and gives
    // 0.5 as well.
    if (t < 0.5) return (2.0 * t) * (2.0 * t) * ((s + 1.0) * 2.0 * t - s) / 2.0;
    const double u = 2.0 * t - 2.0;
    return (u * u * ((s + 1.0) * u + s) + 2.0) / 2.0;
}

// Four parabolas of equal steepness that touch 1 where they meet. Since n is d squared, the first
// reaches 1 at t = 1/d; the next three have their low points at 0.75, 0.9375 and 0.984375, and the
// last ends at 1 when t = 1.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double InBounce(double t) { return 1.0 - OutBounce(1.0 - t); }
double InOutBounce(double t) {
    return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
}

// A saw-tooth that rises on even flashes and falls on odd ones; the last flash is odd-numbered
// only when it ends at 1, which is why Flash(1) is 1.
double FlashCurve(double t) {
    // At t = 0.4, u is 1.2, so flash 1 is falling and gives 1 - 0.2 = 0.8. At t = 1, u is 3 with
    // nothing left over, and odd flash 3 gives 1.
    const double u = kFlashCount * t;
    const double i = std::floor(u);
    const double f = u - i;
    return static_cast<long long>(i) % 2 == 0 ? f : 1.0 - f;
}
// Scaling by t lets the peaks grow: the first, at t = 1/3, reaches only 1/3.
double InFlash(double t) { return t * FlashCurve(t); }
// The distance from 1 is scaled by 1 - t, so the dips get shallower: at t = 2/3 the curve falls
// back to 2/3, not to 0.
double OutFlash(double t) { return 1.0 - (1.0 - t) * (1.0 - FlashCurve(t)); }
double InOutFlash(double t) { return t < 0.5 ? InFlash(2.0 * t) / 2.0 : 0.5 + OutFlash(2.0 * t - 1.0) / 2.0; }

}  // namespace

double EvaluateEase(Ease ease, double t) {
    switch (ease) {
        case Ease::Unset:
            // Recurses once, which holds only while kDefaultEase is not Unset itself.
            return EvaluateEase(kDefaultEase, t);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return OutCirc(t);
        case Ease::InOutCirc:
            return InOutCirc(t);
        case Ease::InElastic:
            return InElastic(t, kElasticPeriod);
        case Ease::OutElastic:
            return OutElastic(t, kElasticPeriod);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return OutBack(t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutBounce(t);
        case Ease::Flash:
            return FlashCurve(t);
        case Ease::InFlash:
            return InFlash(t);
        case Ease::OutFlash:
            return OutFlash(t);
        case Ease::InOutFlash:
            return InOutFlash(t);
        case Ease::End:
            break;
    }
    // Reached by End and by integers without an enumerator, such as a bad value in stored content,
    // since the switch has no default.
    Log::Once(LogLevel::Warning,
              "Ease value " + std::to_string(static_cast<int>(ease)) + " is unknown; using Linear");
    return t;
}

Ease EaseFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Ease>(i);
    }
    Log::Warning("Ease name '" + std::string(name) + "' is unknown; using Linear");
    return Ease::Linear;
}

std::string_view EaseName(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    // A negative ease becomes a huge size_t, so this one comparison rejects both ends of the
    // range; End equals the table size and is rejected too.
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace engine
