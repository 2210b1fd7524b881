#include "game/battle/NpcControl.h"

namespace game {

void NpcControl::InitFighter(int id, std::shared_ptr<CharacterInfo> anim,
                             std::shared_ptr<CharacterPower> power) {
    aiControl = GetComponent<AIControl>();
    BaseCharacter::InitFighter(id, std::move(anim), std::move(power));
    if (AIControl* ai = aiControl.get()) ai->InitData();
    SetInputCtr(std::make_unique<Controller>());
}

void NpcControl::MakeFSM() { BaseCharacter::MakeFSM(); }

}  // namespace game
