#pragma once
// Tweens of UI components, each bound to the component it changes (so KillTweens(image) stops the
// image's fades and fills). Durations are seconds per loop (a speed when speed-based).

#include "engine/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Label;
class ScrollRect;

// The group's alpha.
TweenHandle TweenFade(CanvasGroup& group, float end, float duration);
// The alpha of an image's or a label's colour; the colour itself stays as it is at each step.
TweenHandle TweenFade(Graphic& graphic, float end, float duration);
TweenHandle TweenFillAmount(Image& image, float end, float duration);

enum class CounterFormat {
    Plain,             // 1234567
    GroupedThousands,  // 1,234,567
};
// Counts from `from` to `to` in the label's text; each step shows the nearest whole number (a half
// goes to the even one). The start is `from`, not the label's text, even after a delay.
TweenHandle TweenCounter(Label& label, int from, int to, float duration, CounterFormat format);

// A scroll view's normalised position: vertical 1 is the top, horizontal 0 the left edge.
TweenHandle TweenVerticalNormalizedPosition(ScrollRect& scroll, float end, float duration);
TweenHandle TweenHorizontalNormalizedPosition(ScrollRect& scroll, float end, float duration);

}  // namespace engine
