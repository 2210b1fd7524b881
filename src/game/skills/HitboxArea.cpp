#include "game/skills/HitboxArea.h"

#include "game/battle/BaseCharacter.h"

namespace game {

void HitboxArea::Awake() { _parent = GetComponentInParent<BaseCharacter>(); }

}  // namespace game
