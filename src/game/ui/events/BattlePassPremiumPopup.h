#pragma once
// The premium battle-pass offer at "Popup/BattlePassPremiumPopup".
// In this form it only fades in, and its close button or the back key fades it out, closes it and
// runs its continuation; the offer itself arrives with the screen's own work.

#include "game/shell/ContinuationPopup.h"

namespace game {

class BattlePassPremiumPopup : public ContinuationPopup {};

}  // namespace game
