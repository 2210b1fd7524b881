#pragma once
// Plays the player's side of a headless fight through the touch controls, as a thumb would: it
// reads the fight and presses the kit's stick and buttons, so the player's fighter runs through its
// real input path. The policy is small and fixed (no randomness): walk in, strike with the combo
// when in reach (resting a moment after each chain), hold the guard once the opponent has been attacking
// close by for a human's reaction time, fire the ultimate whenever the energy allows and the normal skill
// from afar.
//
//   ScriptedInputDriver driver(*player, *opponent);
//   while (fighting) { driver.Step(); runtime.Tick(frame); }
//
// Presses made by Step are taken by the kit at the next frame's input sample.

#include "engine/scene/Ref.h"

namespace game {
class BaseCharacter;
}

namespace duel {

class ScriptedInputDriver {
public:
    // The stick the kit moves the player with.
    static constexpr const char* kStick = "Joystick";

    ScriptedInputDriver(game::BaseCharacter& player, game::BaseCharacter& opponent);

    // Decides this frame's presses from the fight as it stands.
    void Step();

private:
    // The reach of the player's first combo step: how far in front its attack box ends.
    static float ReachOf(const game::BaseCharacter& fighter);
    bool OpponentAttacksClose(float distance) const;
    void Guard(bool on);
    void Walk(float direction);
    void LetGo();

    engine::Ref<game::BaseCharacter> player_;
    engine::Ref<game::BaseCharacter> opponent_;
    float reach_ = 1.0f;      // world units from the player's centre
    int frame_ = 0;           // frames driven
    int attackedFrames_ = 0;  // frames the opponent has been attacking close by
    int stuckFrames_ = 0;     // frames walking in without getting closer
    int restFrames_ = 0;      // frames left without striking, after a combo
    bool wasInCombo_ = false;
    float lastDistance_ = 0.0f;
    bool guarding_ = false;
    bool walking_ = false;
};

}  // namespace duel
