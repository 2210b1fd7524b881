#include "game/battle/CharacterBlockState.h"

#include "game/battle/BaseCharacter.h"
#include "game/skills/BaseEffect.h"

namespace game {
namespace {

// Units per second, slowed by 80 per second per second from 0.1 s after the block.
const ForceInfo kBlockPush(FighterForceMode::OneTime, {8.0f, 0.0f}, 80.0f, 0.1f, 9999.0f);

}  // namespace

void CharacterBlockState::EnterState() { PlayClip(info().blockAnim, false, false); }

void CharacterBlockState::CheckNextState() {
    if (!input().blockHold) _parent->ChangeState(_parent->idleState.get());
}

void CharacterBlockState::ReloadState(const ReloadStateParam* /*param*/) {
    PlaySound(SoundIndex::BLOCK);
    _parent->UpdateFacingEnemy();
    const EffectData& guard = info().blockEffect;
    // A fighter designed without a guard effect shows none.
    if (guard.prefab) {
        if (BaseEffect* effect = _parent->SpawnFX(guard)) {
            effect->StartEffect(_parent->CharacterId());
            effect->transform().SetParent(_parent->bodyTrans(), true);
        }
    }
    if (FighterPhysicController* mover = _parent->physicHandler())
        mover->SetForce(-_parent->GetAtkDirection(true), kBlockPush, true);
}

}  // namespace game
