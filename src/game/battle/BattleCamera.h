#pragma once
// The arena's camera rig, one per arena scene. In this form it only takes the shake that a hard
// blow of an ultimate asks for; following the fighters, the clamps, the backdrops and the shake
// itself arrive with the arena.

#include "framework/core/SingletonMono.h"

namespace game {

class BattleCamera : public brume::SingletonMono<BattleCamera> {
public:
    // Shakes the view by `amplitude` world units for `duration` seconds.
    void ShakeCamera(float amplitude, float duration);
};

}  // namespace game
