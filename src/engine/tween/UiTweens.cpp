/*
 * Builds value tweens for UI components out of a getter, a setter and an end value. Each public
 * function hands its lambdas to AddValue, which wraps them around a handle to the component and
 * has the current manager create the tween. Nothing is written to the component here: the tween
 * stays pending until a later pass, so the caller can still chain settings on the returned handle.
 */
#include "engine/tween/UiTweens.h"

#include <memory>
#include <string>

#include "engine/rt/Rounding.h"
#include "engine/rt/TextForms.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// The tween is bound to `component`, so its getter and setter only run while it is alive; the
// handle still guards against a use after destruction.
template <class V, class C, class Get, class Set>
TweenHandle AddValue(C& component, Get get, Set set, V end, float duration) {
    const Ref<C> c(&component);
    auto getter = [c, get] { return get(*c); };
    auto setter = [c, set](V v) { set(*c, v); };
    return TweenManager::Current().Make<ValueTween<V, decltype(getter), decltype(setter)>>(
        TweenTarget(component), std::move(getter), std::move(setter), end, duration);
}

}  // namespace

TweenHandle TweenFade(CanvasGroup& group, float end, float duration) {
    return AddValue<float>(
        group, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); }, end,
        duration);
}

TweenHandle TweenFade(Graphic& graphic, float end, float duration) {
    return AddValue<float>(
        graphic, [](Graphic& g) { return g.alpha(); }, [](Graphic& g, float a) { g.SetAlpha(a); }, end,
        duration);
}

// When speed-based, `duration` is fill per second: from 0.2 to 1 at 0.5, the distance 0.8 takes
// 1.6 seconds.
TweenHandle TweenFillAmount(Image& image, float end, float duration) {
    return AddValue<float>(
        image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float f) { i.SetFillAmount(f); }, end,
        duration);
}

TweenHandle TweenCounter(Label& label, int from, int to, float duration, CounterFormat format) {
    // Doubles, so counts beyond a float's 24 bits of whole numbers still step one by one.
    return AddValue<double>(
        label, [from](Label&) { return static_cast<double>(from); },
        [format](Label& l, double v) {
            // Counting from 0 to 5, a linear ease is at 2.5 halfway and shows 2. The value is not
            // clamped, so an ease that overshoots shows numbers past `to` before it settles.
            const int shown = RoundToInt(v);
            l.SetText(format == CounterFormat::GroupedThousands ? FormatN0(shown) : std::to_string(shown));
        },
        static_cast<double>(to), duration);
}

// When relative, `end` is an offset from the position at the captured start: 0.25 with an end of
// 0.5 scrolls to 0.75.
TweenHandle TweenVerticalNormalizedPosition(ScrollRect& scroll, float end, float duration) {
    return AddValue<float>(
        scroll, [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
        [](ScrollRect& s, float p) { s.SetVerticalNormalizedPosition(p); }, end, duration);
}

TweenHandle TweenHorizontalNormalizedPosition(ScrollRect& scroll, float end, float duration) {
    return AddValue<float>(
        scroll, [](ScrollRect& s) { return s.horizontalNormalizedPosition(); },
        [](ScrollRect& s, float p) { s.SetHorizontalNormalizedPosition(p); }, end, duration);
}

}  // namespace engine
