/*
 * Puts the input back to neutral, with both axes centred and buttons released.
 */
#include "game/battle/Controller.h"

namespace game {

void Controller::ResetInput() {
    moveX = 0.0f;
    moveY = 0.0f;
    attack = false;
    charge = false;
    blockPress = false;
    blockHold = false;
    ki = false;
    screenTab = false;
}

}  // namespace game
