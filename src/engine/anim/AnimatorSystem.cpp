#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace engine {

void AnimatorSystem::Register(Animator& animator) {
    // Creation steps do not come in creation order (an object may be activated long after it was
    // made), so keep the list sorted by creation.
    std::erase_if(animators_, [](const Ref<Animator>& a) { return a == nullptr; });
    const auto at = std::upper_bound(
        animators_.begin(), animators_.end(), animator.creationSerial(),
        [](uint64_t serial, const Ref<Animator>& other) { return serial < other->creationSerial(); });
    animators_.insert(at, Ref<Animator>(&animator));
}

void AnimatorSystem::OnAnimatorPhase(double scaledDelta) {
    // Event handlers may create animators; those wait for the next pass.
    pass_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& ref : pass_) {
        Animator* a = ref.get();
        if (a && a->isActiveAndEnabled()) a->Advance(scaledDelta);
    }
    pass_.clear();
    std::erase_if(animators_, [](const Ref<Animator>& a) { return a == nullptr; });
}

}  // namespace engine
