#include "game/skills/EffectDameHit.h"

namespace game {

void EffectDameHit::SetData(int dame) {
    if (engine::Label* label = DameText.get()) label->SetText(std::to_string(dame));
}

}  // namespace game
