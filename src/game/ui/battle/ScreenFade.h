#pragma once
// The battle's popups fade their panel in and out with the shared popup fade; a popup whose template
// has no panel goes on at once instead of waiting for a fade that never comes.

#include <functional>

namespace engine {
class CanvasGroup;
}

namespace game {

void FadePanel(engine::CanvasGroup* panel, bool shown, std::function<void()> then = {});

}  // namespace game
