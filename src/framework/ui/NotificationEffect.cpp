/*
 * Starts the scale sequence on enable and kills it on disable, so a hidden badge keeps no pulse
 * running.
 */
#include "framework/ui/NotificationEffect.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace brume {

void NotificationEffect::OnEnable() {
    transform().SetLocalScale(ScaleFrom);
    mEffect = engine::TweenScaleSequence(transform(), ScaleTo, ScaleTime, ScaleFrom, ScaleTime);
}

void NotificationEffect::OnDisable() { mEffect.Kill(); }

}  // namespace brume
