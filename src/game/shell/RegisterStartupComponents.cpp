/*
 * Registers the two start-up components under their class names, once per process, through the
 * initialiser of a function-local static.
 */
#include "game/shell/RegisterStartupComponents.h"

#include "engine/res/RegisterComponent.h"
#include "game/shell/BrPlayerFilter.h"
#include "game/shell/GameManager.h"

namespace game {

void RegisterStartupComponents() {
    static const bool registered = [] {
        engine::RegisterComponent<BrPlayerFilter>("BrPlayerFilter");
        engine::RegisterComponent<GameManager>("GameManager");
        return true;
    }();
    (void)registered;
}

}  // namespace game
