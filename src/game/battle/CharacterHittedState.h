#pragma once
// Reeling from a hit: the reaction clip (from the attacker's lists), the stun and the knock-back,
// and the wake-up clip after a hard or custom hit. A hit landing while the fighter reels is applied
// again without leaving the state. An ultimate's holding hit keeps the fighter here for as long as
// the attacker stays in its ultimate.

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/battle/BasicState.h"
#include "game/battle/HitData.h"
#include "game/data/CharacterPower.h"

namespace game {

class CharacterHittedState : public BasicState {
public:
    explicit CharacterHittedState(BaseCharacter& parent) : BasicState(StateID::HittedStateID, parent) {}

    // Takes the hit to apply. A direction with x 0 (a hit from straight above or below) is
    // replaced by the way from the opponent to the fighter; a hard or custom hit needs a wake-up.
    void SetHit(engine::Vector2 direction, const HitData& hit);
    // A scripted reaction: its clip (none when empty) and stun, without changing state. Until the
    // state is left only hard hits play their own reaction.
    void SetCustomHit(const std::string& animName, float stunTime);
    // No hit to apply: the state entered next (a scripted action forcing it after a blocked hit)
    // skips the hit's stun, reaction clip and knock-back, until SetHit gives it one again.
    void ClearHit() { hasHit = false; }

    // Both apply the hit given last: sound, stun, turn, reaction clip, knock-back.
    void EnterState() override;
    void ReloadState(const ReloadStateParam* param) override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

    const HitData& hitData() const { return _hitData; }
    engine::Vector2 hitDirection() const { return _hitDirection; }

protected:
    void ApplyHit();
    void PlayReaction();
    void PlayRandomClip(const std::vector<std::string>& clips);
    // Held by an ultimate's holding hit while the attacker is still in its ultimate.
    bool HeldByUltimate() const;
    void PlayHitSound() const;

    HitData _hitData;
    const HitPowerConfigRecord* hitPower = nullptr;  // the attacker's row; tables live for the run
    engine::Vector2 _hitDirection;
    bool waitForWake = false;
    bool customHit = false;
    bool hasHit = false;
    float _runStateTime = 0.0f;
    float _stunTime = 0.0f;
};

}  // namespace game
