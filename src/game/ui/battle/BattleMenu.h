#pragma once
// The battle screen at "Menu/BattleMenu". In this form it carries the battle-wide events and flags
// that the fight raises and reads; the panels, the start and end sequences and the controls arrive
// with the battle screens.
//
//   BattleMenu::EventUpdateBlackSceenP1.Add(this, [this](bool on, engine::Transform* body) { ... });
//   BattleMenu::IsUltimateP2   // the opponent's ultimate is running
//
// Each is a static of the class: class defaults at every launch, subscribers removed.

#include "engine/rt/MulticastDelegate.h"
#include "framework/ui/BaseUIMenu.h"

namespace engine {
class Transform;
}

namespace game {

class BattleMenu : public brume::BaseUIMenu {
public:
    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu)

    // The fight begins.
    static engine::MulticastDelegate<> EventUpdateStartBattle;
    // A fighter's health reached zero (raised by its panel).
    static engine::MulticastDelegate<> EventUpdateEndBattle;
    // Double damage switched on.
    static engine::MulticastDelegate<> EventUpdateX2Damge;
    // The player's (P1) or the opponent's (P2) ultimate starts (true) or ends (false); the body
    // transform of that fighter.
    static engine::MulticastDelegate<bool, engine::Transform*> EventUpdateBlackSceenP1;
    static engine::MulticastDelegate<bool, engine::Transform*> EventUpdateBlackSceenP2;
    // That side's ultimate is running.
    static bool IsUltimateP1;
    static bool IsUltimateP2;
};

}  // namespace game
