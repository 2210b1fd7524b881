/*
 * Plays the knock-out sound on entry alone, while each later step asks for the clip again.
 */
#include "game/battle/CharacterDeadState.h"

#include "game/battle/BaseCharacter.h"

namespace game {

void CharacterDeadState::EnterState() {
    PlaySound(SoundIndex::DEAD);
    PlayClip(info().DeadAnim, false, false);
}

void CharacterDeadState::ExcuseState() { PlayClip(info().DeadAnim, false, false); }

}  // namespace game
