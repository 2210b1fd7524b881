#pragma once
// One step of the normal attack chain: its clip, the lunge given on entering it, its timed hit
// windows and what it fires, and the buffered press that leads to the next step.
//
// A press of attack counts once the step has run for delayToReturnStateIdle; it is then kept and
// taken as soon as the step is past its last hit window or its clip has ended. A hit that connects
// after the press throws the press away. The last step keeps no press.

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

    // Takes the step's data from the fighter's chain and works out its hit span and press delay.
    void LoadData() override;
    void EnterState() override;
    // Tests the attack box in each open window and fires what the step fires at its times.
    void ExcuseState() override;
    // An AtkReloadParam: the step's attack connected. Clears a buffered press.
    void ReloadState(const ReloadStateParam* param) override;
    void CheckNextState() override;

protected:
    bool IsLastStep() const;
    bool HasComboFire() const { return hasComboFire_; }
    // Spawns the step's combo-fire effects and projectiles whose time has come, on the opponent's
    // body when `onOpponent`, else on the attacker's.
    void SpawnComboFire(bool onOpponent);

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

private:
    bool hasComboFire_ = false;  // some hit event of the step fires rather than strikes
};

}  // namespace game
