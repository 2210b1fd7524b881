#pragma once
// The pause popup at "Popup/PausePopup", opened by the battle screen's pause button. In this form it
// is only the screen at that path; resuming, the settings, the help and leaving the fight arrive
// with the popups of the fight's end.

#include "framework/ui/BaseUIMenu.h"

namespace game {

class PausePopup : public brume::BaseUIMenu {
public:
    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu)
};

}  // namespace game
