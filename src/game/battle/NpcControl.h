#pragma once
// The computer opponent's fighter ("Characters/NPC"): its decisions come from the AIControl on
// the same object, and its input snapshot is written by its own states, never refreshed.

#include "engine/scene/Ref.h"
#include "game/battle/AIControl.h"
#include "game/battle/BaseCharacter.h"

namespace game {

class NpcControl : public BaseCharacter {
public:
    ENGINE_REFLECT_DERIVED(BaseCharacter)

    // Takes the object's AIControl, runs the fighter's set-up, readies the AI and gives the fighter
    // a plain input snapshot.
    void InitFighter(int id, std::shared_ptr<CharacterInfo> anim,
                     std::shared_ptr<CharacterPower> power) override;
    // The opponent's states, whose transition tests ask the AI; the hit and dead states are the
    // player's.
    void MakeFSM() override;

    AIControl* GetAIControl() const { return aiControl.get(); }
    bool IsOpponentSide() const override { return true; }

private:
    engine::Ref<AIControl> aiControl;
};

}  // namespace game
