/*
 * Registers the screen components under their string names, giving the base type as well for
 * BaseUIMenu and SystemLoadingPopup.
 */
#include "framework/ui/RegisterFrameworkUiComponents.h"

#include "engine/res/RegisterComponent.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/SystemLoadingPopup.h"

namespace brume {

void RegisterFrameworkUiComponents() {
    // The static's initializer runs on the first call only, so later calls register nothing twice.
    static const bool registered = [] {
        engine::RegisterComponent<BaseUIComp>("BaseUIComp");
        engine::RegisterComponent<BaseUIMenu, BaseUIComp>("BaseUIMenu");
        engine::RegisterComponent<SystemLoadingPopup, BaseUIMenu>("SystemLoadingPopup");
        engine::RegisterComponent<CanvasManager>("CanvasManager");
        return true;
    }();
    (void)registered;
}

}  // namespace brume
