#pragma once
// One step of the normal attack chain: its clip, its timed hit windows and what it fires, and the
// buffered press that leads to the next step.

#include <vector>

#include "engine/math/Vector.h"
#include "game/battle/AnimationHitData.h"
#include "game/battle/BasicState.h"
#include "game/battle/ComboFireData.h"

namespace game {

class CharacterAtkComboState : public BasicState {
public:
    CharacterAtkComboState(BaseCharacter& parent, int comboIndex)
        : BasicState(StateID::AtkComboStateID, parent), _comboIndex(comboIndex) {}

    int comboIndex() const { return _comboIndex; }

protected:
    int _comboIndex;
    float _runStateTime = 0.0f;  // seconds in the step
    AnimationHitData stateData;
    ComboFireData stateDataComboFire;
    std::vector<bool> isSpawnEffect;
    std::vector<bool> isSpawnProjectile;
    bool _isHitOP = false;
    bool _isHitBlock = false;
    engine::Vector2 _atkDirection;
    BasicState* _nextState = nullptr;  // the buffered next step, or none
    float minHitTime = 0.0f;           // seconds
    float maxHitTime = 0.0f;
    std::vector<bool> hitEventTriggered;
    float delayToReturnStateIdle = 0.0f;  // seconds
};

}  // namespace game
