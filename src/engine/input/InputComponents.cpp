/*
 * Registers the touch controls under the text names given here. The button, joystick and stick
 * region also pass TouchControl as a second type, the base whose fields TouchButton reflects
 * before its own.
 */
#include "engine/input/InputComponents.h"

#include "engine/input/TouchButton.h"
#include "engine/input/TouchJoystick.h"
#include "engine/input/TouchRig.h"
#include "engine/input/TouchStickRegion.h"
#include "engine/res/RegisterComponent.h"

namespace engine {

void RegisterInputComponents() {
    RegisterComponent<TouchRig>("TouchRig");
    RegisterComponent<TouchControl>("TouchControl");
    RegisterComponent<TouchButton, TouchControl>("TouchButton");
    RegisterComponent<TouchJoystick, TouchControl>("TouchJoystick");
    RegisterComponent<TouchStickRegion, TouchControl>("TouchStickRegion");
}

}  // namespace engine
