#pragma once
// Small helpers shared by the main menu's source files (ChooseFighterMenu*.cpp).

#include <functional>
#include <utility>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/shell/AudioManager.h"

namespace game::menu_parts {

// Shows or hides the object that holds the button.
inline void ShowParent(const engine::Ref<engine::Button>& button, bool shown) {
    engine::Button* found = button.get();
    if (found == nullptr) return;
    if (engine::SceneObject* parent = found->gameObject().parent()) parent->SetActive(shown);
}

inline void Bind(const engine::Ref<engine::Button>& button, const void* owner,
                 std::function<void()> handler) {
    if (engine::Button* found = button.get()) found->onClick.AddListener(owner, std::move(handler));
}

inline void PlayClick() { AudioManager::I()->PlaySound(MenuSoundIndex::CLICK); }

}  // namespace game::menu_parts
