#pragma once
// A banner of the battle screen (READY, FIGHT, KO): it plays its animation each time it is shown
// and, when the animation has run for `duration` seconds of game time, tells the battle screen
// above it (BattleMenu::OnCompleteAnim). Hiding the banner before then drops the call.

#include "engine/routine/Routine.h"
#include "engine/rt/Reflect.h"
#include "framework/ui/BaseUIComp.h"

namespace game {

class BannerAnim : public brume::BaseUIComp {
public:
    float duration = 1.0f;  // seconds of game time the animation lasts

    ENGINE_REFLECT(duration)

protected:
    void OnEnable() override;

private:
    engine::Routine PlayAnim();
};

}  // namespace game
