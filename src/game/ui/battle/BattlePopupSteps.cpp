/*
 * Each helper tolerates the absence of what it works on, so popups can call them without checks of
 * their own.
 */
#include "game/ui/battle/BattlePopupSteps.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/AudioManager.h"

namespace game {

void FadePanel(engine::CanvasGroup* panel, bool shown, std::function<void()> then) {
    if (panel == nullptr) {
        if (then) then();
        return;
    }
    GlobalInfo::I()->AnimFadePopup(panel, !shown, std::move(then));
}

void PlayMenuSound(MenuSoundIndex sound) {
    if (AudioManager::IsInstanceValid()) AudioManager::I()->PlaySound(sound);
}

void ShowObject(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->SetActive(shown);
}

// Keeps the digits and drops everything else: "1,250" becomes "1250" and gives 1250, but "-5"
// gives 5 and "1.5" gives 15. A number too large for 32 bits gives 0, since from_chars then leaves
// the value untouched.
std::int32_t ShownNumber(const engine::Label& label) {
    std::string digits;
    for (const char c : label.text()) {
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    std::int32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace game
