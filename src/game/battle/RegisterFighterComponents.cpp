/*
 * Registers the components that fighters, their skills and their effects are built from, under the
 * names content uses for them. As with the battle components, a function-local static makes the
 * first call do the work and later calls skip it. Where a second type is given, it is the
 * component's base class.
 */
#include "game/battle/RegisterFighterComponents.h"

#include "engine/physics/LayerMaskContent.h"
#include "engine/res/RegisterComponent.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/PooledObject.h"
#include "game/battle/AIControl.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/FighterPhysicController.h"
#include "game/battle/InputNormalSkill.h"
#include "game/battle/InputUltimate.h"
#include "game/battle/NpcControl.h"
#include "game/battle/PlayerControl.h"
#include "game/battle/UpdatePosIndicatorArrow.h"
#include "game/skills/BaseControlSkill.h"
#include "game/skills/BaseEffect.h"
#include "game/skills/BaseSkill.h"
#include "game/skills/EffectDameHit.h"
#include "game/skills/HitboxArea.h"

namespace game {

void RegisterFighterComponents() {
    static const bool registered = [] {
        // Registered ahead of PlayerControl and NpcControl, which name it as their base; a new
        // fighter type belongs below it in the same form.
        engine::RegisterComponent<BaseCharacter>("BaseCharacter");
        engine::RegisterComponent<PlayerControl, BaseCharacter>("PlayerControl");
        engine::RegisterComponent<NpcControl, BaseCharacter>("NpcControl");
        engine::RegisterComponent<FighterPhysicController>("FighterPhysicController");
        engine::RegisterComponent<AIControl>("AIControl");
        engine::RegisterComponent<UpdatePosIndicatorArrow>("UpdatePosIndicatorArrow");
        // InputButtonRigBase, the base of both skill buttons, is registered by
        // RegisterBattleComponents and not here.
        engine::RegisterComponent<InputNormalSkill, InputButtonRigBase>("InputNormalSkill");
        engine::RegisterComponent<InputUltimate, InputButtonRigBase>("InputUltimate");
        engine::RegisterComponent<HitboxArea>("HitboxArea");
        // Skills and effects both build on the framework's PooledObject. Within each family the
        // base comes before what derives from it: BaseSkill before BaseControlSkill, BaseEffect
        // before EffectDameHit.
        engine::RegisterComponent<BaseSkill, brume::PooledObject>("BaseSkill");
        engine::RegisterComponent<BaseControlSkill, BaseSkill>("BaseControlSkill");
        engine::RegisterComponent<BaseEffect, brume::PooledObject>("BaseEffect");
        engine::RegisterComponent<EffectDameHit, BaseEffect>("EffectDameHit");
        return true;
    }();
    (void)registered;
}

}  // namespace game
