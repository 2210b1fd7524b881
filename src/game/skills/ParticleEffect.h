#pragma once
// An effect shown by particles: the ordinary visual, or the winter one when the fighter it is
// started for wears a winter skin. It hides when its particle system stops playing, or after a
// fixed time when it names an effect object instead.

#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/skills/BaseEffect.h"

namespace game {

class ParticleEffect : public BaseEffect {
public:
    engine::Ref<engine::SceneObject> ParticalObj;       // the ordinary visual
    engine::Ref<engine::SceneObject> ParticalObj_Noel;  // the winter visual; optional
    engine::Ref<engine::ParticleSystem> particleObj;    // its end hides the effect
    engine::Ref<engine::ParticleSystem> particleObj_Noel;
    engine::Ref<engine::SceneObject> objEffect;  // set: hide after durationHideEffect instead
    float durationHideEffect = 0.0f;             // seconds

    ENGINE_REFLECT_DERIVED(BaseEffect, ParticalObj, ParticalObj_Noel, particleObj, particleObj_Noel,
                           objEffect, durationHideEffect)

    // `id` is the fighter whose saved skin decides between the winter and the ordinary visual.
    void StartEffect(int id) override;

private:
    // From the frame after the start, hides the effect in the first frame its system is not playing.
    engine::Routine HideWhenStopped(engine::Ref<engine::ParticleSystem> system);
};

}  // namespace game
