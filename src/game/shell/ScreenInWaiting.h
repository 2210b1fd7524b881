#pragma once
// A screen whose own work is not in the game yet. Opened, it leaves again on the next frame: it
// closes itself and, when `returnPath` is set, opens that screen instead. It lets the screens that
// open it be built and tested before it exists; each screen that uses it replaces it with its own
// component and template.

#include <string>

#include "engine/routine/Routine.h"
#include "framework/ui/BaseUIMenu.h"

namespace game {

class ScreenInWaiting : public brume::BaseUIMenu {
public:
    std::string returnPath;  // opened when this screen leaves; empty: only close

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, returnPath)

    void Init(const brume::InitParams& initParams) override;

private:
    engine::Routine Leave();
};

}  // namespace game
