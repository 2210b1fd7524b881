#pragma once
// Marks objects that the iOS build removes; on this platform it does nothing.

#include "engine/scene/Component.h"

namespace brume {

class CheckDestroyOnIOS : public engine::Behaviour {
protected:
    void Start() override {}
};

}  // namespace brume
