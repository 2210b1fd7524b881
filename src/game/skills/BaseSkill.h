#pragma once
// The base of everything a fighter fires that can hit: projectiles, skill hit boxes and whole
// ultimates. A skill is a pooled object: started for its owner, it runs until it hides, then goes
// back into its pool (or is destroyed when it has none).
//
// Starting puts the skill and every collider below it on its side's skill layer ("PLAYER-SKILL"
// for the player's fighter, "NPC-SKILL" for the opponent's) and aims its casts at the other side's
// skills and the opponent's body, so a skill never hits its own fighter or its own side's skills.
//
// Hiding is idempotent: a skill already hidden (inactive, back in its pool, or waiting to be
// destroyed) is left alone, so paths that hide twice in one frame never list a pooled copy twice.
// Subclasses stop their frame's work once the skill is hidden (check IsStarted after each step).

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

    // Starts the skill for `owner`, which fired it: layers, target mask, started.
    virtual void StartSkill(BaseCharacter* owner);
    // Ends the skill: back into its pool, or destroyed without one. Nothing when already hidden.
    virtual void HideSkill();

    engine::LayerMask targetMask() const { return _targetMask; }
    bool IsStarted() const { return _isStarted; }
    BaseCharacter* owner() const { return _owner.get(); }
    // Switched off (back in a pool) or waiting to be destroyed.
    bool IsHidden() const;

    // The skill layers of the two sides; -1 when the project lacks them.
    static int PlayerSkillLayer();
    static int NpcSkillLayer();

protected:
    // Gathers every 2D collider of the object and its descendants, once.
    void Awake() override;
    // A skill switched off by any means stops its work.
    void OnDisable() override;

    // A running skill whose owner is gone (its arena was unloaded under it) hides; answers whether
    // it did. Per-frame steps call it first.
    bool HideWhenOwnerGone();

    engine::LayerMask _targetMask;
    bool _isStarted = false;
    engine::Ref<BaseCharacter> _owner;
    std::vector<engine::Ref<engine::Collider2D>> allCollider2D;

private:
    void TakeSideLayers(const BaseCharacter& owner);
};

}  // namespace game
