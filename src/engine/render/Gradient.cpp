#include "engine/render/Gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Blends the values of the keys on either side of t; `value` and `time` read a key.
template <class Key, class Value, class GetValue>
Value Blend(const std::vector<Key>& keys, float t, Value fallback, GetValue value) {
    const Key* below = nullptr;  // the latest key at or before t
    const Key* above = nullptr;  // the earliest key at or after t
    for (const Key& k : keys) {
        if (k.time <= t && (!below || k.time >= below->time)) below = &k;
        if (k.time >= t && (!above || k.time < above->time)) above = &k;
    }
    if (!below && !above) return fallback;
    if (!below) return value(*above);
    if (!above || above->time == below->time) return value(*below);
    const float f = (t - below->time) / (above->time - below->time);
    return Value::Lerp(value(*below), value(*above), f);
}

struct Scalar {
    float v;
    static Scalar Lerp(Scalar a, Scalar b, float f) { return {a.v + (b.v - a.v) * f}; }
};

}  // namespace

Color Gradient::Evaluate(float t) const {
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    const Color rgb = Blend(colorKeys_, t, Color::white(), [](const GradientColorKey& k) { return k.color; });
    const Scalar alpha =
        Blend(alphaKeys_, t, Scalar{1.0f}, [](const GradientAlphaKey& k) { return Scalar{k.alpha}; });
    return {rgb.r, rgb.g, rgb.b, alpha.v};
}

}  // namespace engine
