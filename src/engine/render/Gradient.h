#pragma once
// A colour gradient: colour keys and alpha keys, each at a time in [0, 1], evaluated separately and
// blended linearly between the neighbouring keys of t. Before the first key and after the last the
// nearest key holds. Without colour keys the colour is white; without alpha keys the alpha is 1.
// Keys may come in any order (content files list them as designers wrote them).

#include <vector>

#include "engine/math/Color.h"
#include "engine/rt/Reflect.h"

namespace engine {

struct GradientColorKey {
    Color color;  // its alpha is ignored: alpha comes from the alpha keys
    float time = 0.0f;

    bool operator==(const GradientColorKey&) const = default;
    ENGINE_REFLECT(color, time)
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    bool operator==(const GradientAlphaKey&) const = default;
    ENGINE_REFLECT(alpha, time)
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
        : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)) {}

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
        colorKeys_ = std::move(colorKeys);
        alphaKeys_ = std::move(alphaKeys);
    }

    // t is clamped to [0, 1].
    Color Evaluate(float t) const;

    bool operator==(const Gradient&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("colorKeys", colorKeys_);
        v("alphaKeys", alphaKeys_);
    }

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
