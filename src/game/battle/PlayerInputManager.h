#pragma once
// The player's input snapshot, filled once per frame from the on-screen touch controls: the stick's
// "Horizontal" and "Vertical" axes, and the buttons "ATK", "KI", "ULTIMATE" and "SCREEN_TAB" as
// pressed this frame, "CHARGE" as held, "BLOCK" as both. The kit samples its controls once per
// frame before any fighter runs, so every read of a frame agrees.
//
// Only the snapshot of the battle's player fighter reads the kit; any other (the fighter of an
// earlier battle, a preview) is cleared instead, keeping only ultimate, jump and jumpPress.

#include "game/battle/Controller.h"

namespace game {

class PlayerInputManager : public Controller {
public:
    // This snapshot belongs to the player fighter of the battle now loaded.
    bool IsFocus() const;
    void UpdateInput() override;
};

}  // namespace game
