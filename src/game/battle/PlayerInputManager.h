#pragma once
// The player's input snapshot, filled from the on-screen touch controls.

#include "game/battle/Controller.h"

namespace game {

class PlayerInputManager : public Controller {};

}  // namespace game
