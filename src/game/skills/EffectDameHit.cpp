#include "game/skills/EffectDameHit.h"

#include "engine/scene/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"

namespace game {

engine::TweenHandle EffectDameHit::WithTiming(engine::TweenHandle tween) const {
    return tween.SetEase(valueDame.ease)
        .SetDelay(valueDame.Delay)
        .SetSpeedBased(valueDame.IsSpeedBased)
        .SetRelative(valueDame.IsRelative);
}

void EffectDameHit::SetData(int dame) {
    engine::Label* label = DameText.get();
    if (label == nullptr) return;
    label->SetText(std::to_string(dame));
    label->SetAlpha(0.0f);
    // An earlier fade of the label ends; the moves of its rectangle run on.
    engine::KillTweens(*label);

    brume::TweenPreset fade = valueDame;
    fade.Duration = valueDame.Duration * 0.5f;
    fade.Apply(engine::TweenFade(*label, 1.0f, fade.Duration));

    engine::Transform& rect = label->transform();
    const engine::Vector3 end = valueDame.V3End;
    WithTiming(engine::TweenScale(rect, end, valueDame.Duration));

    engine::Random& random = engine::Runtime::Current().cosmeticRandom();
    const float power = random.Range(minMaxRandomPowerJump.x, minMaxRandomPowerJump.y);
    const float x = random.Range(-end.x, end.x);
    const float y = random.Range(-end.y, end.z);
    WithTiming(engine::TweenLocalJump(rect, {x, y, 0.0f}, power, valueDame.IntEnd, valueDame.Duration))
        .OnComplete([this] { HideEffect(); });
}

}  // namespace game
