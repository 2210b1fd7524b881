/*
 * Enters skill classes in the component registry under string names, each paired with the class it
 * extends, then adds the member functions that data looks up by name. The strings are the contract
 * with that data: renaming a C++ class or method here leaves it working, while changing a string
 * breaks whatever refers to it.
 */
#include "game/skills/RegisterScriptedSkillComponents.h"

#include "engine/res/RegisterComponent.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/core/ObjectPool.h"
#include "game/battle/BaseCharacter.h"
#include "game/skills/BullControlSkill.h"
#include "game/skills/CloneArmyUltimateSkill.h"
#include "game/skills/GroundBombSkill.h"
#include "game/skills/MultihitSkill.h"
#include "game/skills/PhaseSkillControl.h"
#include "game/skills/PunchChainSkill.h"
#include "game/skills/SpawnBulletSkill.h"

namespace game {

void RegisterScriptedSkillComponents() {
    // A function-local static runs its initializer on the first call only, and C++ makes
    // concurrent first callers wait until it finishes, so no caller returns with the registrations
    // half done.
    static const bool registered = [] {
        auto& registry = engine::ComponentRegistry::Instance();
        engine::RegisterComponent<MultihitSkill, BaseSkill>("MultihitSkill");
        engine::RegisterComponent<GroundBombSkill, BaseSkill>("GroundBombSkill");
        engine::RegisterComponent<SpawnBulletSkill, BaseControlSkill>("SpawnBulletSkill");
        engine::RegisterComponent<SnapSpawnBulletSkill, SpawnBulletSkill>("SnapSpawnBulletSkill");
        engine::RegisterComponent<PhaseSkillControl, BaseControlSkill>("PhaseSkillControl");
        engine::RegisterComponent<HitPunchControlSkill, BaseSkill>("HitPunchControlSkill");
        engine::RegisterComponent<UltimateHitPunchControlSkill, PhaseSkillControl>("UltimateHitPunchControlSkill");
        engine::RegisterComponent<BullControlSkill, BaseControlSkill>("BullControlSkill");
        engine::RegisterComponent<BullForwardSkill, BullControlSkill>("BullForwardSkill");
        engine::RegisterComponent<CloneArmyUltimateSkill, BaseControlSkill>("CloneArmyUltimateSkill");
        // Keyed by class as well as by name: NormalSkillNew and others register their own
        // ReloadState under the same string.
        registry.AddMethod<CloneArmyUltimateSkill>("ReloadState", &CloneArmyUltimateSkill::ReloadState);
        // Scripted actions name these as event and time-out callbacks.
        registry.AddMethod<PhaseSkillControl>("OnNextPhase", &PhaseSkillControl::OnNextPhase);
        registry.AddMethod<PhaseSkillControl>("OnEndSkill", &PhaseSkillControl::OnEndSkill);
        registry.AddMethod<PhaseSkillControl>("OnMiss", &PhaseSkillControl::OnMiss);
        registry.AddMethod<PhaseSkillControl>("ResetAllAction", &PhaseSkillControl::ResetAllAction);
        return true;
    }();
    (void)registered;
}

}  // namespace game
