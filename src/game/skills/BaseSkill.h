#pragma once
// The base of everything a fighter fires that can hit: projectiles, skill hit boxes and whole
// ultimates. A skill is a pooled object: started for its owner, it runs until it hides, then goes
// back into its pool (or is destroyed when it has none). Its casts aim at the owner's opponent.

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "framework/core/PooledObject.h"

namespace game {

class BaseCharacter;

class BaseSkill : public brume::PooledObject {
public:
    ENGINE_REFLECT_DERIVED(brume::PooledObject)

    // Starts the skill for `owner`, which fired it.
    virtual void StartSkill(BaseCharacter* owner);
    // Ends the skill: back into its pool, or destroyed without one.
    virtual void HideSkill();

    engine::LayerMask targetMask() const { return _targetMask; }
    bool IsStarted() const { return _isStarted; }
    BaseCharacter* owner() const { return _owner.get(); }

protected:
    // Gathers every 2D collider of the object and its descendants, once.
    void Awake() override;
    // A skill switched off by any means stops its work.
    void OnDisable() override;

    engine::LayerMask _targetMask;
    bool _isStarted = false;
    engine::Ref<BaseCharacter> _owner;
    std::vector<engine::Ref<engine::Collider2D>> allCollider2D;
};

}  // namespace game
