/*
 * Copies the scale of the owner's body onto a placed projectile, leaving it alone without a body
 * transform.
 */
#include "game/skills/NormalSkillNew.h"

#include "game/battle/BaseCharacter.h"
#include "game/skills/UltimateSkillBulletNew.h"

namespace game {

void NormalSkillNew::OnProjectilePlaced(UltimateSkillBulletNew& bullet) {
    if (const engine::Transform* body = owner()->bodyTrans())
        bullet.transform().SetLocalScale(body->localScale());
}

}  // namespace game
