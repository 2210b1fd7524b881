/*
 * Registers the engine's UI and animator types, then the framework widgets under their string
 * names. A one-time static initializer holds the whole sequence, so its order is fixed and a
 * second call skips all of it.
 */
#include "framework/ui/RegisterFrameworkWidgets.h"

#include "engine/anim/RegisterAnimatorTypes.h"
#include "engine/res/RegisterComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiComponents.h"
#include "framework/ui/AutoRotate.h"
#include "framework/ui/BruBaseAnimator.h"
#include "framework/ui/BruModelAnimator.h"
#include "framework/ui/BruSkeletonAutoAnim.h"
#include "framework/ui/ButtonEventRotateObj.h"
#include "framework/ui/CutoutMaskUI.h"
#include "framework/ui/HoldToScaleButton.h"
#include "framework/ui/HoldToTriggerButton.h"
#include "framework/ui/NotificationEffect.h"
#include "framework/ui/TextHyperlink.h"

namespace brume {

void RegisterFrameworkWidgets() {
    static const bool registered = [] {
        // The engine types go first because entries below build on them: ButtonEventRotateObj
        // names Button as its base, and CutoutMaskUI names Image.
        engine::RegisterUiComponents();
        engine::RegisterAnimatorTypes();
        engine::RegisterComponent<NotificationEffect>("NotificationEffect");
        engine::RegisterComponent<AutoRotate>("AutoRotate");
        engine::RegisterComponent<ButtonEventRotateObj, engine::Button>("ButtonEventRotateObj");
        engine::RegisterComponent<HoldToScaleButton>("HoldToScaleButton");
        engine::RegisterComponent<HoldToTriggerButton>("HoldToTriggerButton");
        engine::RegisterComponent<TextHyperlink>("TextHyperlink");
        engine::RegisterComponent<CutoutMaskUI, engine::Image>("CutoutMaskUI");
        engine::RegisterComponent<BruSkeletonAutoAnim>("BruSkeletonAutoAnim");
        engine::RegisterComponent<BruBaseAnimator>("BruBaseAnimator");
        // Stays after the BruBaseAnimator entry, so the base is registered before the type that
        // names it.
        engine::RegisterComponent<BruModelAnimator, BruBaseAnimator>("BruModelAnimator");
        // The value carries no result; it only gives the static something to be initialized with.
        return true;
    }();
    (void)registered;
}

}  // namespace brume
