#include "game/ui/battle/BattleMenu.h"

#include "engine/scene/StaticReset.h"

namespace game {

engine::MulticastDelegate<> BattleMenu::EventUpdateStartBattle;
engine::MulticastDelegate<> BattleMenu::EventUpdateEndBattle;
engine::MulticastDelegate<> BattleMenu::EventUpdateX2Damge;
engine::MulticastDelegate<bool, engine::Transform*> BattleMenu::EventUpdateBlackSceenP1;
engine::MulticastDelegate<bool, engine::Transform*> BattleMenu::EventUpdateBlackSceenP2;
bool BattleMenu::IsUltimateP1 = false;
bool BattleMenu::IsUltimateP2 = false;

ENGINE_STATIC_RESET([] {
    BattleMenu::EventUpdateStartBattle = {};
    BattleMenu::EventUpdateEndBattle = {};
    BattleMenu::EventUpdateX2Damge = {};
    BattleMenu::EventUpdateBlackSceenP1 = {};
    BattleMenu::EventUpdateBlackSceenP2 = {};
    BattleMenu::IsUltimateP1 = false;
    BattleMenu::IsUltimateP2 = false;
});

}  // namespace game
