#pragma once
// Easing curves: a tween's fraction of time in [0, 1] becomes a fraction of its way from start to
// end. Content stores eases as integers in this order, and scripted actions name them exactly as
// written here (case-sensitive), so neither the order nor the spelling may change.

#include <string_view>

namespace engine {

enum class Ease : int {
    Unset = 0,  // no ease chosen: behaves as OutQuad
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    End  // not an ease: one past the last
};

// The ease a tween gets when nobody chooses one, and what Unset stands for.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for a time fraction t in [0, 1]. Elastic and back curves leave [0, 1] on the
// way; every curve gives 0 at t = 0 and 1 at t = 1. A value outside the enumeration is linear.
double EvaluateEase(Ease ease, double t);

// The ease named exactly `name` (case-sensitive); an unknown name is Linear and logged.
Ease EaseFromName(std::string_view name);
// The name of an ease as designers write it; "" for a value outside the enumeration.
std::string_view EaseName(Ease ease);

}  // namespace engine
