#pragma once
// The animators of the engine context, advanced in the animator pass of every frame in creation
// order. An animator joins at its creation step; destroyed ones drop out on their own.

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/RuntimeModule.h"

namespace engine {

class Animator;

class AnimatorSystem : public RuntimeModule {
public:
    void Register(Animator& animator);
    void OnAnimatorPhase(double scaledDelta) override;

private:
    std::vector<Ref<Animator>> animators_;  // creation order
    std::vector<Ref<Animator>> pass_;       // the pass's own copy, kept so a frame allocates nothing
};

}  // namespace engine
