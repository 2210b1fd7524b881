#pragma once
// The hurt box of a fighter: on the fighter's body collider, it tells a skill whose collider it
// hit. A collider without one is never taken for a fighter.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class BaseCharacter;

class HitboxArea : public engine::Behaviour {
public:
    // The nearest fighter on this object or above it, found when the component is created.
    BaseCharacter* parent() const { return _parent.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<BaseCharacter> _parent;
};

}  // namespace game
