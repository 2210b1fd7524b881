#pragma once
// Makes the touch-controls kit known to templates and scenes by name ("TouchRig", "TouchButton",
// "TouchJoystick", "TouchStickRegion"), with the fields they declare. Call it before the first
// template loads; calling it again changes nothing.

namespace engine {

void RegisterInputComponents();

}  // namespace engine
