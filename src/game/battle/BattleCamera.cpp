#include "game/battle/BattleCamera.h"

namespace game {

void BattleCamera::ShakeCamera(float /*amplitude*/, float /*duration*/) {}

}  // namespace game
