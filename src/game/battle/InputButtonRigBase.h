#pragma once
// The base of the battle screen's skill buttons. In this form it only names the type that
// GlobalInfo's designer-set list holds; the buttons' energy display and presses arrive with the
// player's input.

#include "framework/ui/BaseUIComp.h"

namespace game {

class InputButtonRigBase : public brume::BaseUIComp {};

}  // namespace game
