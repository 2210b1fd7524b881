#pragma once
// Moves a fighter without rigid-body dynamics. States and skills queue displacements (Move) and
// install force programs (SetForce); once per physics step the controller turns the program into a
// velocity, applies ground friction and gravity, adds the queued displacement and resolves the
// result against the arena's floor ("bottom" on layer "MAP"), its side walls ("left" and "right"
// on layer "WALL") and the opponent's body, with at most four ray casts. It keeps stepping while
// its fighter is paused or dead, so pushes and falls finish; only switching it off stops it.
//
// Friction and gravity change the velocity once per step, not scaled by the step's length.
//
// Each frame it also scales and places the optional blob shadow under the fighter.

#include <optional>

#include "engine/math/Vector.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/ForceInfo.h"

namespace game {

class BaseCharacter;
class BattleManager;

class FighterPhysicController : public engine::Behaviour {
public:
    engine::LayerMask mOpponentLayerMask;           // the opponent's body layers
    engine::Ref<engine::SceneObject> shadowObject;  // optional
    float maxHighShadow = 2.0f;                     // height above the floor where the shadow is gone
    float shadowMaxScale = 1.0f;                    // the shadow's scale on the floor

    ENGINE_REFLECT(mOpponentLayerMask, shadowObject, maxHighShadow, shadowMaxScale)

    // Installs a copy of `force` with its own clock. A direction pointing left (x below 0) mirrors
    // the copy's force and friction; only the sign of direction.x counts.
    void SetForce(engine::Vector2 direction, const ForceInfo& force, bool resetCurrentForce);
    // Queues a displacement for the next physics step.
    void Move(engine::Vector2 movement) { m_NextMovement += movement; }

    bool IsGrounded() const { return mIsGrounded; }
    bool IsHitWall() const { return mIsHitWall; }
    // The fighter landed during the last physics step.
    bool BecameGroundedThisFrame() const { return mBecameGroundedThisFrame; }
    engine::Vector2 CurrentForce() const { return m_Force; }  // units per second
    engine::CapsuleCollider2D* PhysicCollider() const { return m_Capsule.get(); }
    // The running force program, if any.
    const std::optional<ForceInfo>& forceProgram() const { return m_ForceInfo; }
    engine::Vector2 previousPosition() const { return m_PreviousPosition; }
    engine::Vector2 nextMovement() const { return m_NextMovement; }

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    // The position the queued movement reaches once floor, walls and opponent have had their say.
    engine::Vector2 UpdatePosition(engine::Vector2 movement);
    // The target x after the opponent test (the target's x when nothing is in the way).
    float StopAtOpponent(engine::Vector2 movement, float targetX, const engine::Bounds& body) const;
    // The knock-back of a hard hit bounces off the walls and ignores the opponent.
    bool IsReelingFromHardHit() const;
    void PlaceShadow();

    engine::Ref<engine::CapsuleCollider2D> m_Capsule;
    engine::Vector2 m_PreviousPosition;
    engine::Vector2 m_CurrentPosition;
    engine::Vector2 m_NextMovement;
    std::optional<ForceInfo> m_ForceInfo;
    engine::Vector2 m_Force;
    bool mIsGrounded = false;
    bool mIsHitWall = false;
    bool mBecameGroundedThisFrame = false;
    engine::Ref<BaseCharacter> mCharacter;
    engine::Ref<BattleManager> mBattleManager;  // the fighter's owner, for the arena floor
    int mMapMask = 0;
    int mWallMask = 0;
};

}  // namespace game
