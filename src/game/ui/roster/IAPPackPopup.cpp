#include "game/ui/roster/IAPPackPopup.h"

#include <any>

namespace game {

void IAPPackPopup::Init(const brume::InitParams& initParams) {
    const std::string* pack = initParams.empty() ? nullptr : std::any_cast<std::string>(&initParams[0]);
    mPackName = pack ? *pack : std::string();
    Open(initParams, 1);
}

}  // namespace game
