#pragma once
// The normal skill: it costs energy, plays its clip phases in order and fires its effects and
// projectiles at their times. It ends once the last projectile has been fired and the clip has
// run out, unless a returning projectile holds it open (the current phase is then kept).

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

    void LoadData() override;
    // Enough energy for the skill.
    bool CanEnterState() override;
    // Pays the energy and starts the first phase.
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    // Hides the projectiles that must not outlive the skill.
    void ExitState() override;

    // False from the state's entry until it is left; the death wait of the opponent waits for it.
    bool IsEndSkill = true;

protected:
    // The last projectile has been fired, the clip has run out and no projectile is on its way back.
    bool IsSkillDone() const;
    void SpawnDueEffects();
    void SpawnDueProjectiles();
    void AdvancePhase();

    float _runStateTime = 0.0f;
    SpecialAtkData stateData;
    std::vector<bool> isSpawnEffect;
    std::vector<bool> isSpawnProjectile;
    float maxSpawnTime = -1.0f;
    float _runAnimTime = 0.0f;
    std::vector<float> durationAnims;  // seconds of each clip phase
    int cachePhase = 0;
    std::vector<engine::Ref<BaseSkill>> mListSkill;  // projectiles hidden when the state is left

private:
    bool durationsKnown_ = false;
};

}  // namespace game
