/*
 * Supplies the screens' default behaviour; Pop passes false so that PopSelf pools the screen.
 */
#include "framework/ui/BaseUIMenu.h"

#include "framework/ui/CanvasManager.h"

namespace brume {

void BaseUIMenu::Init(const InitParams& /*initParams*/) {}

void BaseUIMenu::Pop() { CanvasManager::PopSelf(this, false); }

void BaseUIMenu::HandleSafeChoice() {}

}  // namespace brume
