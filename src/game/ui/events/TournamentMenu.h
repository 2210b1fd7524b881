#pragma once
// The tournament screen at "Menu/TournamentMenu". In this form it is the screen at that path and
// the two flags a fight's end leaves for it: whether the fight just left was a tournament fight and
// whether the player won it. The bracket, its rounds and its prize arrive with the tournament.

#include "framework/ui/BaseUIMenu.h"

namespace game {

class TournamentMenu : public brume::BaseUIMenu {
public:
    static bool IsCheckFighterEndBattle;  // the screen opens after a tournament fight
    static bool IsPlayerWin;              // and the player won it

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu)
};

}  // namespace game
