#include "game/skills/RegisterScriptedSkillComponents.h"

#include "engine/res/RegisterComponent.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/core/ObjectPool.h"
#include "game/battle/BaseCharacter.h"
#include "game/skills/PhaseSkillControl.h"

namespace game {

void RegisterScriptedSkillComponents() {
    static const bool registered = [] {
        auto& registry = engine::ComponentRegistry::Instance();
        engine::RegisterComponent<PhaseSkillControl, BaseControlSkill>("PhaseSkillControl");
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
