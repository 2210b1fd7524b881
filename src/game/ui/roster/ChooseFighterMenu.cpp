#include "game/ui/roster/ChooseFighterMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/StaticReset.h"

namespace game {

engine::Ref<ChangeFighterItem> ChooseFighterMenu::FighterAnimP1;
engine::Ref<ChangeFighterItem> ChooseFighterMenu::FighterAnimP2;

void ChooseFighterMenu::ChangeStatusFighterAnim(bool status) {
    for (const auto* preview : {&FighterAnimP1, &FighterAnimP2}) {
        if (ChangeFighterItem* item = preview->get()) item->gameObject().SetActive(status);
    }
}

ENGINE_STATIC_RESET([] {
    ChooseFighterMenu::FighterAnimP1 = {};
    ChooseFighterMenu::FighterAnimP2 = {};
});

}  // namespace game
