#pragma once
// The marker over a fighter, shown when both fighters are the same character: it keeps its height
// above its target (the fighter's hips) while keeping its own x and z.

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class UpdatePosIndicatorArrow : public engine::Behaviour {
public:
    // Set by the battle screen; the arrow does nothing without one.
    engine::Transform* Target() const;
    void SetTarget(engine::Transform* target);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::SceneObject> mTarget;
    float mBackupPosY = 0.0f;  // height above the target: 0.75 x the arrow's world y when created
};

}  // namespace game
