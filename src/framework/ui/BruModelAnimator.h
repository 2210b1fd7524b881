#pragma once
// The animator of a fighter's model: BruBaseAnimator over the engine's animator on the same object,
// taken when the component is created. Play by name plays by the state-name hash; with force it
// restarts the state at time 0, without force a state already playing keeps its time. Looping is a
// property of the state, so the loop argument is not used. Without an engine animator it answers
// as the base does.

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BruBaseAnimator.h"

namespace brume {

class BruModelAnimator : public BruBaseAnimator {
public:
    float normalizedTime() const override;
    float GetAnimDuration(std::string_view name) const override;
    bool status() const override;
    void SetStatus(bool status) override;
    float playSpeed() const override;
    void SetPlaySpeed(float speed) override;
    void Play(std::string_view animationName, bool loop, bool force) override;
    void Play(int animationId, bool loop, bool force) override;

    // The engine's animator of the model, for skills that drive it directly; null without one.
    engine::Animator* animator() const { return mAnimator.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> mAnimator;
};

}  // namespace brume
