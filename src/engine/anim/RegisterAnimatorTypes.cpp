#include "engine/anim/RegisterAnimatorTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/res/AssetTypeRegistry.h"
#include "engine/res/RegisterComponent.h"

namespace engine {

void RegisterAnimatorTypes() {
    static const bool registered = [] {
        RegisterAssetType<AnimatorController>("AnimatorController");
        RegisterComponent<Animator>("Animator");
        return true;
    }();
    (void)registered;
}

}  // namespace engine
