#pragma once
// The battle tutorial at "Menu/TutorialBattleMenu", which the battle screen opens at FIGHT until
// the tutorial is done. In this form it is only the screen at that path: the fight goes on without
// double damage, and the steps that teach the controls arrive with the tutorial itself.

#include "framework/ui/BaseUIMenu.h"

namespace game {

class TutorialBattleMenu : public brume::BaseUIMenu {
public:
    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu)
};

}  // namespace game
