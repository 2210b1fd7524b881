#pragma once
// The normal skill: its clip phases in order and the projectiles and effects it fires.

#include <vector>

#include "engine/scene/Ref.h"
#include "game/battle/BasicState.h"
#include "game/battle/SpecialAtkData.h"

namespace game {

class BaseSkill;

class CharacterNormalSkillState : public BasicState {
public:
    explicit CharacterNormalSkillState(BaseCharacter& parent)
        : BasicState(StateID::NormalSkillStateID, parent) {}

    // False from the state's entry until it is left; the death wait of the opponent waits for it.
    bool IsEndSkill = true;

protected:
    float _runStateTime = 0.0f;
    SpecialAtkData stateData;
    std::vector<bool> isSpawnEffect;
    std::vector<bool> isSpawnProjectile;
    float maxSpawnTime = -1.0f;
    float _runAnimTime = 0.0f;
    std::vector<float> durationAnims;  // seconds of each clip phase
    int cachePhase = 0;
    std::vector<engine::Ref<BaseSkill>> mListSkill;  // projectiles hidden when the state is left
};

}  // namespace game
