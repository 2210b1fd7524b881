/*
 * Registers the audio components by name inside the initialiser of a function-local static, which
 * C++ runs once even when several threads make the first call together.
 */
#include "game/shell/RegisterShellComponents.h"

#include "engine/media/RegisterMediaComponents.h"
#include "engine/res/RegisterComponent.h"
#include "game/shell/AudioHandle.h"
#include "game/shell/AudioManager.h"

namespace game {

void RegisterShellComponents() {
    static const bool registered = [] {
        engine::RegisterMediaComponents();
        engine::RegisterComponent<AudioManager>("AudioManager");
        engine::RegisterComponent<AudioHandle>("AudioHandle");
        return true;
    }();
    (void)registered;
}

}  // namespace game
