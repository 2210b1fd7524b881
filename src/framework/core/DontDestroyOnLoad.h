#pragma once
// Placed on a root object by designers: when created, the object is marked to survive scene changes
// and this component removes itself (the object stays).

#include "engine/scene/Component.h"

namespace brume {

class DontDestroyOnLoad : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace brume
