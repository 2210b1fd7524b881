#include "game/ui/roster/ChooseFighterMenu.h"

#include "engine/scene/StaticReset.h"

namespace game {

engine::Ref<ChangeFighterItem> ChooseFighterMenu::FighterAnimP1;
engine::Ref<ChangeFighterItem> ChooseFighterMenu::FighterAnimP2;

ENGINE_STATIC_RESET([] {
    ChooseFighterMenu::FighterAnimP1 = {};
    ChooseFighterMenu::FighterAnimP2 = {};
});

}  // namespace game
