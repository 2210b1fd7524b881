#pragma once
// The win screen at "Popup/WinPopup". In this form it is only the screen at that path, which
// leaving a fight asks about to report its result; the rewards, the offers and the way back arrive
// with the battle screens.

#include "framework/ui/BaseUIMenu.h"

namespace game {

class WinPopup : public brume::BaseUIMenu {
public:
    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu)
};

}  // namespace game
