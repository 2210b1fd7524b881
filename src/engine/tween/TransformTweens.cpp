/*
 * Builds the tweens that move, scale and rotate a transform and hands them to the current
 * TweenManager. Simple cases are a getter and a setter wrapped in a ValueTween; scale sequences,
 * jumps and z rotation have classes of their own. In those classes CaptureStart or the getter
 * reads the starting state once, and each later step computes the value from it, so rounding does
 * not build up from frame to frame.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// Every call below runs only while the tween's target (the object) is alive: the tween checks it
// before each advance, and destruction waits for the end of the tween pass.
Ref<SceneObject> ObjectOf(Transform& transform) { return Ref<SceneObject>(&transform.gameObject()); }

// Returns b itself at the end because a + (b - a) can round: in floats, from 1e8 to 1 the
// difference rounds to -1e8 and the sum would be 0.
Vector3 LerpExact(Vector3 a, Vector3 b, double e) {
    if (e == 1.0) return b;
    return a + (b - a) * static_cast<float>(e);
}

// V is named by the caller while Get and Set are deduced, since lambda types cannot be written
// out.
template <class V, class Get, class Set>
TweenHandle AddValue(Transform& transform, Get get, Set set, V end, float duration) {
    return TweenManager::Current().Make<ValueTween<V, Get, Set>>(TweenTarget(transform), std::move(get),
                                                                 std::move(set), end, duration);
}

// One tween covers both steps: Apply turns the loop fraction into seconds and finds the step it
// falls in. With steps of 0.2 and 0.3 s, t = 0.7 is 0.35 s, halfway through the second. The two
// lengths only set the split, so a SetDuration before the start changes the loop's length but
// keeps the proportions.
class ScaleSequenceTween : public Tween {
public:
    ScaleSequenceTween(Transform& transform, Vector3 first, double firstDuration, Vector3 second,
                       double secondDuration)
        : Tween(TweenTarget(transform), std::max(firstDuration, 0.0) + std::max(secondDuration, 0.0)),
          object_(ObjectOf(transform)),
          first_(first),
          second_(second),
          firstDuration_(std::max(firstDuration, 0.0)),
          secondDuration_(std::max(secondDuration, 0.0)) {}

protected:
    std::optional<double> CaptureStart(bool /*relative*/) override {
        start_ = object_->transform().localScale();
        return std::nullopt;
    }

    void Apply(double t, int /*increments*/) override {
        const double s = t * (firstDuration_ + secondDuration_);
        // Stays the result when the second step has no length and the first is over; a first step
        // of no length starts the loop at first_.
        Vector3 value = second_;
        if (firstDuration_ > 0 && s < firstDuration_) {
            value = LerpExact(start_, first_, Eased(s / firstDuration_));
        } else if (secondDuration_ > 0) {
            // The min absorbs rounding that could carry the quotient just past 1.
            value = LerpExact(first_, second_, Eased(std::min(1.0, (s - firstDuration_) / secondDuration_)));
        }
        object_->transform().SetLocalScale(value);
    }

private:
    Ref<SceneObject> object_;
    Vector3 start_;
    Vector3 first_;
    Vector3 second_;
    double firstDuration_;
    double secondDuration_;
};

class LocalJumpTween : public Tween {
public:
    LocalJumpTween(Transform& transform, Vector3 end, float power, int jumps, double duration)
        : Tween(TweenTarget(transform), duration),
          object_(ObjectOf(transform)),
          given_(end),
          power_(power),
          jumps_(std::max(jumps, 1)) {}

protected:
    std::optional<double> CaptureStart(bool relative) override {
        start_ = object_->transform().localPosition();
        // given_ is kept apart from end_ because whether it is an offset or a target is known only
        // at the start.
        end_ = relative ? start_ + given_ : given_;
        // The distance lets a speed-based jump work out its duration: 6 units at speed 3 take 2 s.
        // It is the straight distance, without the height of the hops.
        return Vector3::Distance(start_, end_);
    }

    void Apply(double t, int increments) override {
        const double e = Eased(t);
        const Vector3 change = end_ - start_;
        // Incremental loops shift the whole path by the finished loops: from 0 to 5, the third
        // loop has increments = 2 and runs from 10 to 15.
        Vector3 value = LerpExact(start_, end_, e) + change * static_cast<float>(increments);
        // Each hop is a parabola over its share of the time, 0 at both ends and `power` halfway.
        const double hops = std::clamp(e, 0.0, 1.0) * jumps_;
        // With 3 jumps, an eased 0.5 gives hops = 1.5 and f = 0.5, the top of the second hop; at
        // 1, hops is 3 and f is 0, so the jump lands with no height left.
        const double f = hops - std::floor(hops);
        value.y += static_cast<float>(4.0 * f * (1.0 - f) * power_);
        object_->transform().SetLocalPosition(value);
    }

private:
    Ref<SceneObject> object_;
    Vector3 given_;
    Vector3 start_;
    Vector3 end_;
    float power_;
    int jumps_;
};

// The lambdas capture this and use object_ and base_, which are initialised after the base class,
// so they may run only once construction is over. Writing the held x and y avoids reading Euler
// angles back each step, which can return a different but equivalent set.
class LocalRotateZTween : public ValueTween<float> {
public:
    LocalRotateZTween(Transform& transform, float endZ, double duration)
        : ValueTween<float>(
              TweenTarget(transform), [this] { return CaptureAngles(); },
              [this](float z) {
                  object_->transform().SetLocalEulerAngles({base_.x, base_.y, z});
              },
              endZ, duration),
          object_(ObjectOf(transform)) {}

private:
    // Runs once, at the start: x and y are held from here on, z is the tween's start value.
    float CaptureAngles() {
        base_ = object_->transform().localEulerAngles();
        return base_.z;
    }

    Ref<SceneObject> object_;
    Vector3 base_;
};

}  // namespace

TweenHandle TweenLocalMove(Transform& transform, Vector3 end, float duration) {
    // The lambdas hold this Ref by value because they outlive the call, and look the transform up
    // through it at each step.
    const Ref<SceneObject> o = ObjectOf(transform);
    return AddValue<Vector3>(
        transform, [o] { return o->transform().localPosition(); },
        [o](Vector3 p) { o->transform().SetLocalPosition(p); }, end, duration);
}

TweenHandle TweenLocalMoveX(Transform& transform, float endX, float duration) {
    const Ref<SceneObject> o = ObjectOf(transform);
    return AddValue<float>(
        transform, [o] { return o->transform().localPosition().x; },
        [o](float x) {
            // Reads the position afresh at each step so that changes to y and z made meanwhile
            // survive; an x and a y tween can therefore run on one object together.
            Vector3 p = o->transform().localPosition();
            p.x = x;
            o->transform().SetLocalPosition(p);
        },
        endX, duration);
}

TweenHandle TweenLocalMoveY(Transform& transform, float endY, float duration) {
    const Ref<SceneObject> o = ObjectOf(transform);
    return AddValue<float>(
        transform, [o] { return o->transform().localPosition().y; },
        [o](float y) {
            // As for x, only this axis is replaced in the current position.
            Vector3 p = o->transform().localPosition();
            p.y = y;
            o->transform().SetLocalPosition(p);
        },
        endY, duration);
}

TweenHandle TweenMove(Transform& transform, Vector3 end, float duration) {
    const Ref<SceneObject> o = ObjectOf(transform);
    return AddValue<Vector3>(
        transform, [o] { return o->transform().position(); },
        [o](Vector3 p) { o->transform().SetPosition(p); }, end, duration);
}

TweenHandle TweenScale(Transform& transform, Vector3 end, float duration) {
    const Ref<SceneObject> o = ObjectOf(transform);
    return AddValue<Vector3>(
        transform, [o] { return o->transform().localScale(); },
        [o](Vector3 s) { o->transform().SetLocalScale(s); }, end, duration);
}

TweenHandle TweenScale(Transform& transform, float end, float duration) {
    return TweenScale(transform, Vector3(end, end, end), duration);
}

// With -1 loops RunLoops never reaches Complete, so OnComplete does not fire; the tween runs until
// it is killed or its object is gone. If both durations are zero, it does one loop per pass.
TweenHandle TweenScaleSequence(Transform& transform, Vector3 first, float firstDuration, Vector3 second,
                               float secondDuration) {
    return TweenManager::Current()
        .Make<ScaleSequenceTween>(transform, first, firstDuration, second, secondDuration)
        .SetLoops(-1, LoopType::Restart);
}

TweenHandle TweenLocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration) {
    return TweenManager::Current().Make<LocalJumpTween>(transform, end, power, jumps, duration);
}

TweenHandle TweenLocalRotateZ(Transform& transform, float endZ, float duration) {
    return TweenManager::Current().Make<LocalRotateZTween>(transform, endZ, duration);
}

}  // namespace engine
