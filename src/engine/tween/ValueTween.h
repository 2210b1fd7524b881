#pragma once
// The tween of one value reached through a getter and a setter: the adapter every simple kind is
// made of (an alpha, a fill, a position, a scale, a counter). The getter runs once, when the start
// is captured after the delay; the setter runs on every advance. The engine's own kinds keep their
// getter and setter lambdas in the tween itself; the std::function defaults serve everyone else.

#include <cmath>
#include <functional>
#include <utility>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
inline double TweenDistance(float change) { return std::fabs(change); }
inline double TweenDistance(double change) { return std::fabs(change); }
inline double TweenDistance(Vector2 change) { return change.magnitude(); }
inline double TweenDistance(Vector3 change) { return change.magnitude(); }

inline float ScaleBy(float v, double f) { return static_cast<float>(v * f); }
inline double ScaleBy(double v, double f) { return v * f; }
inline Vector2 ScaleBy(Vector2 v, double f) { return v * static_cast<float>(f); }
inline Vector3 ScaleBy(Vector3 v, double f) { return v * static_cast<float>(f); }
}  // namespace detail

template <class V, class Getter = std::function<V()>, class Setter = std::function<void(V)>>
class ValueTween : public Tween {
public:
    ValueTween(TweenTarget target, Getter get, Setter set, V end, double duration)
        : Tween(std::move(target), duration), get_(std::move(get)), set_(std::move(set)), given_(end) {}

protected:
    std::optional<double> CaptureStart(bool relative) override {
        start_ = get_();
        end_ = relative ? start_ + given_ : given_;
        change_ = end_ - start_;
        return detail::TweenDistance(change_);
    }

    void Apply(double t, int increments) override {
        const double e = Eased(t);
        // The exact ends where the curve reaches them, so a finished tween shows its end value
        // exactly rather than start + (end - start).
        if (e == 1.0) {
            set_(increments == 0 ? end_ : end_ + detail::ScaleBy(change_, increments));
        } else if (e == 0.0 && increments == 0) {
            set_(start_);
        } else {
            set_(start_ + detail::ScaleBy(change_, increments + e));
        }
    }

private:
    Getter get_;
    Setter set_;
    V given_;
    V start_{};
    V end_{};
    V change_{};
};

}  // namespace engine
