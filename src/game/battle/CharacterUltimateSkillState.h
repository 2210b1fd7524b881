#pragma once
// The ultimate: a fresh skill object runs it, and reports back with the run's identifier.

#include "engine/res/AssetRef.h"
#include "engine/scene/Ref.h"
// Template.h uses SceneObject without including it.
// clang-format off
#include "engine/scene/SceneObject.h"
#include "engine/res/Template.h"
// clang-format on
#include "game/battle/BasicState.h"

namespace game {

class BaseSkill;

class CharacterUltimateSkillState : public BasicState {
public:
    explicit CharacterUltimateSkillState(BaseCharacter& parent)
        : BasicState(StateID::UltimateSkillStateID, parent) {}

    // The ultimate run now going on; a report with another identifier is stale.
    int skillId() const { return _skillId; }
    // False from the state's entry until the run ends; the death wait of the opponent waits for it.
    bool IsEndSkill = true;

protected:
    int _skillId = 0;
    float _runStateTime = 0.0f;
    engine::AssetRef<engine::Template> stateData;  // the ultimate's template (a BaseControlSkill)
    engine::Ref<BaseSkill> spawnedSkill;
};

}  // namespace game
