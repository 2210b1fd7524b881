/*
 * Ties the type names used in content to the controller, animator, skeleton and skeleton graphic
 * classes.
 */
#include "engine/anim/RegisterAnimatorTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/res/AssetTypeRegistry.h"
#include "engine/res/RegisterComponent.h"

namespace engine {

void RegisterAnimatorTypes() {
    // A local static is initialised once, even when threads call together; if a registration
    // throws, the next call runs them again.
    static const bool registered = [] {
        RegisterAssetType<AnimatorController>("AnimatorController");
        RegisterComponent<Animator>("Animator");
        RegisterAssetType<SkeletonData>("SkeletonData");
        RegisterComponent<SkeletonGraphic>("SkeletonGraphic");
        return true;
    }();
    (void)registered;
}

}  // namespace engine
