/*
 * Integrates one velocity, m_Force, that survives from step to step, and spends the queued
 * m_NextMovement once per step. FixedUpdate settles the velocity first, then has UpdatePosition
 * correct the resulting move, and only afterwards cancels falling speed, because the downward pull
 * is what makes the floor test run. UpdatePosition also feeds back into the next step through the
 * grounded flag and, after a wall bounce, through the force program itself. Update touches nothing
 * but the shadow.
 */
#include "game/battle/FighterPhysicController.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Runtime.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CharacterHittedState.h"

namespace game {
namespace {

bool NameStartsWith(const engine::Collider2D& collider, std::string_view prefix) {
    return collider.gameObject().name().starts_with(prefix);
}

// Zero stays zero, so friction leaves a resting fighter at rest.
float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

}  // namespace

void FighterPhysicController::Awake() {
    m_Capsule = gameObject().GetComponentInChildren<engine::CapsuleCollider2D>(true);
    const engine::Vector3 p = transform().position();
    m_CurrentPosition = m_PreviousPosition = {p.x, p.y};
    mCharacter = GetComponent<BaseCharacter>();
    mBattleManager = GetComponentInParent<BattleManager>();
    mMapMask = engine::LayerMask::GetMask("MAP");
    mWallMask = engine::LayerMask::GetMask("WALL");
}

// A displacement queued before the fighter was switched off is dropped here. Velocity and force
// program are kept, and the next floor contact counts as a fresh landing.
void FighterPhysicController::OnEnable() {
    m_NextMovement = engine::Vector2::zero();
    mIsGrounded = false;
}

void FighterPhysicController::SetForce(engine::Vector2 direction, const ForceInfo& force,
                                       bool resetCurrentForce) {
    m_ForceInfo = force.Clone();
    // Friction must carry the same sign as the force, or UseForce would take the push for
    // finished. A force of 6 with friction 12 becomes -6 with -12, which climbs back to 0 after
    // half a second.
    if (direction.x < 0.0f) {
        m_ForceInfo->force.x = -m_ForceInfo->force.x;
        m_ForceInfo->friction = -m_ForceInfo->friction;
    }
    // Without the reset, the old velocity stays in each axis until the program gives a non-zero
    // value for it.
    if (resetCurrentForce) m_Force = engine::Vector2::zero();
}

void FighterPhysicController::FixedUpdate() {
    const float dt = static_cast<float>(engine::Runtime::Current().time().fixedDeltaTime());
    mBecameGroundedThisFrame = false;

    if (m_ForceInfo) {
        const engine::Vector2 f = m_ForceInfo->UseForce(dt);
        // A zero component leaves that axis alone. A one-time program's vertical push therefore
        // sets the speed in one step, and gravity bends it from then on instead of the program
        // clearing it.
        if (f.x != 0.0f) m_Force.x = f.x;
        if (f.y != 0.0f) m_Force.y = f.y;
        // A program still waiting for its begin time also answers zero, so the clock comparison
        // keeps it from being dropped before it has started.
        if (f.x == 0.0f && f.y == 0.0f && m_ForceInfo->currentForceTime >= m_ForceInfo->beginTime) {
            m_ForceInfo.reset();
        }
    } else {
        // Ground friction, per step.
        const float friction = mCharacter ? mCharacter->FrictionValue() : 10.0f;
        // Speeds smaller than one friction step snap to 0, which prevents jitter around it: with
        // friction 10, a speed of 25 goes to 15, 5 and then 0.
        m_Force.x = std::abs(m_Force.x) < friction ? 0.0f : m_Force.x - Sign(m_Force.x) * friction;
    }
    const float gravityScale = mCharacter ? mCharacter->GravityScale() : 1.0f;
    m_Force.y += gravityScale * engine::Physics2D::Current().gravity().y;  // per step as well

    // Only the velocity is scaled by the step's length; what Move queued is already a distance.
    m_NextMovement += m_Force * dt;
    const engine::Vector3 p = transform().position();
    m_PreviousPosition = {p.x, p.y};
    m_CurrentPosition = UpdatePosition(m_NextMovement);
    transform().SetPosition({m_CurrentPosition.x, m_CurrentPosition.y, 0.0f});
    // Without this, a standing fighter would gather falling speed each step. It comes after the
    // move so that the next step's gravity again points the move downward and the floor is found
    // again.
    if (mIsGrounded && m_Force.y < 0.0f) m_Force.y = 0.0f;
    m_NextMovement = engine::Vector2::zero();
}

engine::Vector2 FighterPhysicController::UpdatePosition(engine::Vector2 movement) {
    const engine::Vector3 p = transform().position();
    engine::Vector2 target{p.x + movement.x, p.y + movement.y};
    const engine::CapsuleCollider2D* capsule = m_Capsule.get();
    if (capsule == nullptr) return target;
    const engine::Bounds body = capsule->bounds();
    const engine::Vector2 c{body.center.x, body.center.y};
    const engine::Vector2 e{body.extents.x, body.extents.y};
    // The ray starts at the body's centre, so it needs half the height plus this step's fall. With
    // a half height of 1 and a fall of 0.3 it reaches 1.3, enough to catch a floor the feet would
    // pass through.
    const float reach = e.y + (movement.y < 0.0f ? std::abs(movement.y) : 0.0f);
    engine::Physics2D& physics = engine::Physics2D::Current();

    // The floor: only a downward move can land.
    if (movement.y < 0.0f) {
        const engine::RaycastHit2D floor = physics.Raycast(c, engine::Vector2::down(), reach, mMapMask);
        if (floor && NameStartsWith(*floor.collider, "bottom")) {
            // The flag is still the previous step's here, so the landing is reported in the first
            // step of contact only.
            if (!mIsGrounded) mBecameGroundedThisFrame = true;
            mIsGrounded = true;
            // The fighter's origin is put on the hit point, so the origin serves as the level of
            // its feet.
            target.y = floor.point.y;
        }
    } else {
        mIsGrounded = false;
    }
    // A purely vertical step ends here and leaves mIsHitWall as the last sideways step set it.
    if (movement.x == 0.0f) return target;

    // The side walls: the one that holds the body's centre pushes the body back out.
    mIsHitWall = false;
    if (const engine::RaycastHit2D wall = physics.Raycast(c, engine::Vector2::down(), reach, mWallMask)) {
        const engine::Bounds bounds = wall.collider->bounds();
        if (NameStartsWith(*wall.collider, "left")) {
            // The capsule's edge ends up on the wall's inner face: a face at -8 and a half width
            // of 0.5 give -7.5.
            target.x = bounds.max().x + e.x;
            mIsHitWall = true;
        } else if (NameStartsWith(*wall.collider, "right")) {
            target.x = bounds.min().x - e.x;
            mIsHitWall = true;
        }
    }
    if (IsReelingFromHardHit()) {
        if (mIsHitWall && m_ForceInfo) {
            // The bounce halves and turns the program's starting force, not its present speed.
            // With force 8 and friction 4, half a second after the begin time, the speed goes from
            // 6 to -2, since the decay so far still counts. Friction turns along with it to keep
            // the signs equal.
            m_ForceInfo->force.x *= -0.5f;
            m_ForceInfo->friction = -m_ForceInfo->friction;
        }
        return target;
    }
    target.x = StopAtOpponent(movement, target.x, body);
    return target;
}

float FighterPhysicController::StopAtOpponent(engine::Vector2 movement, float targetX,
                                              const engine::Bounds& body) const {
    const engine::Vector2 d{Sign(movement.x), 0.0f};
    const float length = std::abs(movement.x) + body.extents.x;
    engine::Physics2D& physics = engine::Physics2D::Current();
    // One ray runs just above the body's lowest point and a second just below its top, so
    // opponents at different heights are met. The 0.1 keeps both inside the body, and the second
    // is cast only when the first misses.
    engine::RaycastHit2D hit =
        physics.Raycast({body.center.x, body.min().y + 0.1f}, d, length, mOpponentLayerMask);
    if (!hit) hit = physics.Raycast({body.center.x, body.max().y - 0.1f}, d, length, mOpponentLayerMask);
    if (!hit) return targetX;

    const float x = transform().position().x;
    const engine::Bounds other = hit.collider->bounds();
    const float ownOffset = body.center.x - x;  // from the fighter's origin to its capsule's centre
    if (d.x > 0.0f) {
        // Overlapping bodies can make the ray hit an opponent whose centre lies behind; letting
        // the move through allows them to separate.
        if (other.center.x < body.center.x) return targetX;  // behind: walking away from it
        // Converts the touching position back to the origin. An opponent's edge at 1, an offset of
        // 0.2 and a half width of 0.5 give 0.3.
        const float touching = other.min().x - (ownOffset + body.extents.x);
        // When the bodies already overlap, the fighter stays where it is and isn't thrown
        // backwards.
        return touching >= x ? touching : x;
    }
    if (other.center.x > body.center.x) return targetX;
    // The mirrored case: an edge at -1 with the same offset and half width gives -0.7.
    const float touching = other.max().x + (-ownOffset + body.extents.x);
    return touching <= x ? touching : x;
}

bool FighterPhysicController::IsReelingFromHardHit() const {
    const BaseCharacter* fighter = mCharacter.get();
    // The state is checked first because hit data counts only while the fighter is in the hitted
    // state.
    if (fighter == nullptr || fighter->stateID() != StateID::HittedStateID || !fighter->hittedState)
        return false;
    return fighter->hittedState->hitData().hitType == HitType::Hard;
}

void FighterPhysicController::Update() { PlaceShadow(); }

void FighterPhysicController::PlaceShadow() {
    engine::SceneObject* shadow = shadowObject.get();
    const BattleManager* manager = mBattleManager.get();
    // The height limit is a divisor below, so zero or less turns the shadow update off.
    if (shadow == nullptr || manager == nullptr || maxHighShadow <= 0.0f) return;
    const float floorY = manager->MapBound().min().y;
    const float height = transform().position().y - floorY;
    // Shrinks in a straight line with height: at 0.5 above the floor, a limit of 2 and a full
    // scale of 1 give 0.75. The min stops the scale from going negative higher up.
    const float s = shadowMaxScale * (1.0f - std::min(height, maxHighShadow) / maxHighShadow);
    engine::Transform& t = shadow->transform();
    t.SetLocalScale({s, 1.0f, s});
    const engine::Vector3 at = t.position();
    t.SetPosition({at.x, floorY, at.z});
}

}  // namespace game
