#pragma once
// The main menu at "Menu/ChooseFighterMenu". In this form it only holds the two fighter previews
// that the drag-to-turn areas bind to when they are created (player one's and the opponent's), and
// shows or hides them; the roster, the opponent choice and the offers arrive with the roster
// screens.

#include "engine/scene/Ref.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/ui/roster/ChangeFighterItem.h"

namespace game {

class ChooseFighterMenu : public brume::BaseUIMenu {
public:
    // Set by the main menu; empty at every launch.
    static engine::Ref<ChangeFighterItem> FighterAnimP1;
    static engine::Ref<ChangeFighterItem> FighterAnimP2;

    // Shows or hides both fighter previews (the pre-battle screen hides them before the fight).
    static void ChangeStatusFighterAnim(bool status);
};

}  // namespace game
