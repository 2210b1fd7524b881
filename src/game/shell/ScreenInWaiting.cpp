/*
 * Init starts a coroutine that waits one frame, pops this screen and then pushes returnPath if it
 * is set.
 */
#include "game/shell/ScreenInWaiting.h"

#include "engine/routine/Routine.h"
#include "framework/ui/CanvasManager.h"

namespace game {

void ScreenInWaiting::Init(const brume::InitParams& initParams) {
    BaseUIMenu::Init(initParams);
    StartCoroutine(Leave());
}

engine::Routine ScreenInWaiting::Leave() {
    co_await engine::NextFrame{};
    Pop();
    if (!returnPath.empty()) brume::CanvasManager::Push(returnPath);
}

}  // namespace game
