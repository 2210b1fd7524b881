/*
 * Shakes a rotation by walking through a list of Euler offsets around the rotation held at the
 * start. CaptureStart draws the whole list once, when the tween begins to run, and Apply only
 * interpolates in it, so every loop replays the same shake. The list begins and ends with a zero
 * offset, which brings the rotation home.
 */
#include "engine/tween/ShakeTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

Vector3 RandomDirection(Random& random) {
    // Rejection keeps the direction uniform; a draw at the very centre falls back to up.
    for (int i = 0; i < 8; ++i) {
        const auto p = random.InsideUnitSphere();
        const Vector3 v{p[0], p[1], p[2]};
        // The limit is on the squared length, so draws within 0.01 of the centre are rejected; up
        // is returned only after eight such draws.
        if (v.sqrMagnitude() > 1e-4f) return v.normalized();
    }
    return Vector3::up();
}

class ShakeRotationTween : public Tween {
public:
    ShakeRotationTween(Transform& transform, double duration, Vector3 strength, int vibrato, float randomness,
                       bool fadeOut, Random& random)
        : Tween(TweenTarget(transform), std::max(duration, 0.0)),
          object_(&transform.gameObject()),
          strength_(strength),
          points_(std::max(2, static_cast<int>(std::lround(std::max(vibrato, 0) * std::max(duration, 0.0))))),
          randomness_(std::clamp(randomness, 0.0f, 180.0f)),
          fadeOut_(fadeOut),
          random_(&random) {}

protected:
    std::optional<double> CaptureStart(bool /*relative*/) override {
        start_ = object_->transform().localRotation();
        offsets_.assign(1, Vector3::zero());
        Vector3 direction = RandomDirection(*random_);
        for (int k = 0; k < points_; ++k) {
            if (k > 0) {
                // Swing back the other way, turned by up to `randomness` about a random axis.
                const float turn = random_->Range(-randomness_, randomness_);
                // The turn is drawn in its own statement before the axis, which fixes the order of
                // draws that a seeded source must repeat.
                direction = (Quaternion::AngleAxis(turn, RandomDirection(*random_)) * (direction * -1.0f))
                                .normalized();
            }
            // With 10 points the factors run 1.0, 0.9, down to 0.1; the closing zero is added
            // separately.
            const float fade = fadeOut_ ? 1.0f - static_cast<float>(k) / static_cast<float>(points_) : 1.0f;
            offsets_.push_back(
                Vector3{direction.x * strength_.x, direction.y * strength_.y, direction.z * strength_.z} *
                fade);
        }
        offsets_.push_back(Vector3::zero());
        // With no distance to report, a speed-based setting leaves the duration unchanged.
        return std::nullopt;
    }

    void Apply(double t, int /*increments*/) override {
        // Eases that overshoot would index outside the list, hence the clamp. Ten points make 12
        // entries and 11 segments, so an eased 0.5 gives u = 5.5, halfway from entry 5 to entry 6.
        const double u = std::clamp(Eased(t), 0.0, 1.0) * static_cast<double>(offsets_.size() - 1);
        // At an eased 1, u equals the last index; stopping one short keeps i + 1 valid.
        const size_t i = std::min(static_cast<size_t>(u), offsets_.size() - 2);
        const float f = static_cast<float>(u - static_cast<double>(i));
        const Vector3 offset = offsets_[i] + (offsets_[i + 1] - offsets_[i]) * f;
        Transform& placed = object_->transform();
        if (t >= 1.0 || offset == Vector3::zero()) {
            placed.SetLocalRotation(start_);  // back exactly where the shake began
        } else {
            placed.SetLocalRotation(start_ * Quaternion::Euler(offset));
        }
    }

private:
    Ref<SceneObject> object_;
    Vector3 strength_;
    int points_;
    float randomness_;
    bool fadeOut_;
    Random* random_;  // the runtime's, which outlives its tweens
    Quaternion start_;
    std::vector<Vector3> offsets_;  // start, the shake's points, start again
};

}  // namespace

TweenHandle TweenShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                               float randomness, bool fadeOut, Random& random) {
    return TweenManager::Current().Add(std::make_shared<ShakeRotationTween>(
        transform, duration, strength, vibrato, randomness, fadeOut, random));
}

}  // namespace engine
