/*
 * Flies a projectile for an ultimate, finds fighters with a box test, and delivers hits, effects
 * and the signal that lets the parent skill go on. StartSkill clears the counters of the run;
 * SetData copies the designer's record, looks up the hit row and aims, and needs owner() to be set
 * for the last two. Update then moves, checks hits, spawns effects and watches the owner's state.
 * HideSkill ends the projectile alone, while ReloadState may first pass the end on to the parent
 * ultimate.
 */
#include "game/skills/UltimateSkillBulletNew.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "framework/core/Utility.h"
#include "game/battle/BaseCharacter.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/AudioHandle.h"
#include "game/skills/HitboxArea.h"
#include "game/skills/UltimateSkillNew.h"

namespace game {
namespace {

constexpr const char* kSmallSkillTag = "SMALL_SKILL";

float FrameTime() { return static_cast<float>(engine::Time::deltaTime()); }

}  // namespace

void UltimateSkillBulletNew::Awake() {
    BaseSkill::Awake();
    raycastHits.reserve(8);
}

void UltimateSkillBulletNew::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    if (AudioHandle* sound = owner ? owner->audioHandle() : nullptr)
        sound->PlaySound(SoundIndex::SPAWN_BULLET);
    _currentDurationToHit = 0.0f;
    isSpawnEffect = false;
    deltaTimeMove = 0.0f;
    deltaTimeEffect = 0.0f;
    IndexEffect = 0;
}

void UltimateSkillBulletNew::SetData(const ProjectileValue& projectileValue) {
    _bulletValue = projectileValue;
    const ProjectileValue& pv = _bulletValue;
    BaseCharacter* fighter = owner();
    // Cleared first so that a reused projectile cannot keep the previous row. With no row found it
    // still flies and lands, but DeliverTo hands over no hit.
    currentHitData.reset();
    if (fighter != nullptr) {
        if (const HitData* row = fighter->GetHitInfoData(pv.hitIndexName)) currentHitData = *row;
    }
    moveSpeed = pv.moveSpeed;
    isMove = moveSpeed > 0.0f;
    parentSkill = pv.parentSkill;
    DelayMove = pv.DelayMove;
    isCheckHit = pv.isCheckHit;
    isHitEvent = pv.isHitEvent;

    if (auto* box = dynamic_cast<engine::BoxCollider2D*>(collider2D.get())) {
        box->SetSize(pv.size);
        box->SetOffset(pv.offsetBox);
    } else {
        engine::Log::Once(engine::LogLevel::Error,
                          "Projectile " + gameObject().name() + ": its collider2D is not a box collider");
        // Without a box there is no size to test with, so the projectile flies on but never checks
        // for hits.
        isCheckHit = false;
    }
    if (pv.durationHide > 0.0f) {
        StartCoroutine(brume::Utility::CRDelayFunction(pv.durationHide, [this] { HideSkill(); }));
    }
    bulletType = pv.bulletType;
    // Aim switches on bulletType and reads targetMove from _bulletValue, so both must be set
    // before this call.
    if (fighter != nullptr) Aim(*fighter);
    bulletHitType = pv.bulletHitType;
}

void UltimateSkillBulletNew::Aim(const BaseCharacter& owner) {
    engine::Transform& self = transform();
    switch (bulletType) {
        case BulletDirection::Free: {
            _currentDurationToHit = 0.0f;
            const BaseCharacter* opponent = owner.opponent();
            const engine::Collider2D* body = opponent ? opponent->bodyCollider() : nullptr;
            // The correction shifts the starting point, not the target. From (0,0) with targetMove
            // (0,1) and a body centre at (4,4), the difference is (4,3) and the direction
            // (0.8,0.6). With no opponent body the difference is zero and the projectile stays
            // where it is.
            const engine::Vector3 from = self.position() + _bulletValue.targetMove;
            // A target at the very spot aims nowhere: zero, never NaN.
            _moveDirection = ((body ? body->bounds().center : from) - from).normalized();
            _moveDirection.z = 0.0f;
            // Dropping z can shorten the vector, so it is normalized again for the facing.
            self.SetRight(_moveDirection.normalized());
            break;
        }
        case BulletDirection::Vertical:
            _moveDirection = owner.transform().up();
            self.SetUp(owner.transform().up());
            break;
        case BulletDirection::Horizontal: {
            const engine::Vector2 attack = owner.GetAtkDirection(false);
            // Travel follows the attack direction, while the sprite's facing comes from the
            // owner's transform; the two are set separately.
            _moveDirection = {attack.x, attack.y, 0.0f};
            self.SetRight(owner.transform().right());
            break;
        }
    }
}

void UltimateSkillBulletNew::Update() {
    // The steps below use owner() without a null check and rely on this guard. Each step can hide
    // the projectile, hence the repeated IsStarted tests between them.
    if (!IsStarted() || HideWhenOwnerGone()) return;
    if (isMove) Moving();
    if (isCheckHit && IsStarted()) CheckHit();
    if (isSpawnEffect && IsStarted()) SpawnEffect();
    if (IsStarted()) CheckOnHit();
}

void UltimateSkillBulletNew::Moving() {
    deltaTimeMove += FrameTime();
    // The wait is not made up for: the frame that reaches DelayMove moves by its own frame time
    // only.
    if (deltaTimeMove < DelayMove) return;
    transform().Translate(_moveDirection * (moveSpeed * FrameTime()));

    const BaseCharacter* fighter = owner();
    const BaseCharacter* opponent = fighter->opponent();
    const FighterPhysicController* mover = fighter->physicHandler();
    const bool sameFacing = opponent != nullptr && opponent->isFacingRight == fighter->isFacingRight;
    // The wall test is on the owner's mover, not on the projectile, and counts only while both
    // fighters face the same way.
    if (mover != nullptr && mover->IsHitWall() && sameFacing) {
        EndFlight();
        return;
    }
    const engine::Transform* body = fighter->bodyTrans();
    const float bodyY = body ? body->position().y : fighter->transform().position().y;
    const float y = transform().position().y;
    // The height limit follows the owner's body: with the body at y 1 and distanceHide 10, the
    // flight ends above 11 or below -9.
    if (y > bodyY + distanceHide || y < bodyY - distanceHide) EndFlight();
}

void UltimateSkillBulletNew::EndFlight() {
    // A parent ultimate may be waiting for this hit event, so a miss has to go through
    // ReloadState; other projectiles just hide.
    if (isHitEvent) {
        ReloadState();
    } else {
        HideSkill();
    }
}

void UltimateSkillBulletNew::CheckHit() {
    const engine::Collider2D* box = collider2D.get();
    if (box == nullptr) return;
    const engine::Bounds bounds = box->bounds();
    const engine::Transform* body = owner()->bodyTrans();
    const float angle = body ? body->eulerAngles().z : 0.0f;
    // Zero direction and zero distance turn the cast into an overlap test at the current place,
    // turned by the owner's body angle.
    engine::Physics2D::Current().BoxCastAll({bounds.center.x, bounds.center.y},
                                            {bounds.size().x, bounds.size().y}, angle,
                                            engine::Vector2::zero(), 0.0f, targetMask(), raycastHits);
    for (const engine::RaycastHit2D& hit : raycastHits) {
        // An earlier hit in this same list may have hidden the projectile.
        if (!IsStarted()) return;
        if (hit.transform == &transform()) continue;
        if (hit.collider->gameObject().CompareTag(kSmallSkillTag)) {
            // The other side's small projectile goes; this one flies on.
            if (BaseSkill* other = hit.collider->GetComponentInParent<BaseSkill>()) other->HideSkill();
        }
        const HitboxArea* area = hit.collider->GetComponent<HitboxArea>();
        BaseCharacter* victim = area ? area->parent() : nullptr;
        if (victim != nullptr && !HitFighter(*victim, {hit.point.x, hit.point.y, 0.0f})) return;
    }
}

// Answers false only when a hit event was blocked, which makes CheckHit drop the remaining hits.
bool UltimateSkillBulletNew::HitFighter(BaseCharacter& victim, engine::Vector3 point) {
    const engine::Vector2 attack = owner()->GetAtkDirection(false);
    const engine::Vector3 direction{attack.x, attack.y, 0.0f};
    switch (bulletHitType) {
        case BulletHitType::Multip_hit:
            HitRepeatedly(victim, point, direction);
            return true;
        case BulletHitType::One_Hit:
            return HitOnce(victim, point, direction);
        case BulletHitType::None:
            return true;
    }
    return true;
}

void UltimateSkillBulletNew::DeliverTo(BaseCharacter& victim, engine::Vector3 point,
                                       engine::Vector3 direction) const {
    if (currentHitData) victim.OnGetHit(point, direction, *currentHitData);
}

void UltimateSkillBulletNew::HitRepeatedly(BaseCharacter& victim, engine::Vector3 point,
                                           engine::Vector3 direction) {
    // Counts contact time, as it advances only in calls for a touched hurt box. With
    // durationToEndHit 1 and timeToHit 0.3, hits land more than 0.3 apart until the count reaches
    // 1; that call then delivers the closing hit with the hitIndexNameAtLast row.
    _currentDurationToHit += FrameTime();
    if (_currentDurationToHit < durationToEndHit) {
        const float now = static_cast<float>(engine::Time::time());
        if (now - lastHitTime > timeToHit) {
            lastHitTime = now;
            DeliverTo(victim, point, direction);
        }
        return;
    }
    const ProjectileValue& pv = _bulletValue;
    isCheckHit = false;
    currentHitData.reset();
    if (const HitData* row = owner()->GetHitInfoData(pv.hitIndexNameAtLast)) currentHitData = *row;
    DeliverTo(victim, point, direction);
    if (pv.isSpawnEffectWhenLastHit) isSpawnEffect = !pv.effectValues.empty();
    if (isHideSkillLastHit && !pv.isDontDepawnWhenHit) HideSkill();
}

bool UltimateSkillBulletNew::HitOnce(BaseCharacter& victim, engine::Vector3 point,
                                     engine::Vector3 direction) {
    const ProjectileValue& pv = _bulletValue;
    // Decided before the branches below, because pending effects hold back the hide: SpawnEffect
    // hides the projectile once the list is done.
    if (pv.isSpawnEffectWhenFirstHit) isSpawnEffect = !pv.effectValues.empty();
    DeliverTo(victim, point, direction);
    if (isHitEvent) {
        const BaseCharacter* opponent = owner()->opponent();
        // Read after the hit was delivered. A block cancels the forced reaction, and ReloadState
        // lets the parent ultimate end instead of waiting.
        if (opponent != nullptr && opponent->stateID() == StateID::BlockStateID) {
            ReloadState();
            return false;
        }
        const brume::BruBaseAnimator* animator = victim.Animator();
        const float stun = animator ? animator->GetAnimDuration(pv.nameAnimOpponent) : -1.0f;
        victim.hittedState->SetCustomHit(pv.nameAnimOpponent, stun);
        if (pv.isBulletHitEvent) {
            // Puts the parent back to spawning, which had paused for this projectile's hit event.
            if (UltimateSkillNew* ultimate = ParentUltimate())
                ultimate->SetCombatType(CombatType::SpawnProjectile);
        }
        if (isSpawnEffect) {
            // Stays at the point of impact while its effects play.
            isMove = false;
        } else if (!pv.isDontDepawnWhenHit) {
            HideSkill();
        }
    } else if (victim.isDead()) {
        isCheckHit = false;
        ReloadState();
    } else if (!isSpawnEffect && !pv.isDontDepawnWhenHit) {
        HideSkill();
    }
    // Matters for a projectile that stays after its hit, for its effects or by
    // isDontDepawnWhenHit: later Updates skip CheckHit.
    isCheckHit = false;
    return true;
}

void UltimateSkillBulletNew::SpawnEffect() {
    const std::vector<EffectValue>& effects = _bulletValue.effectValues;
    if (static_cast<size_t>(IndexEffect) >= effects.size()) {
        // The projectile ends after its last effect.
        isSpawnEffect = false;
        HideSkill();
        return;
    }
    // The timer is not reset between effects, so durations share one zero: with 0.2 and 0.5 the
    // second appears at 0.5, not 0.7. At most one effect is placed per Update, in list order, so a
    // shorter duration placed later in the list waits for its predecessor.
    deltaTimeEffect += FrameTime();
    const EffectValue& effect = effects[static_cast<size_t>(IndexEffect)];
    if (deltaTimeEffect < effect.duration) return;
    BaseCharacter* fighter = owner();
    const BaseCharacter* opponent = fighter->opponent();
    const BaseCharacter* at = effect.isSpawnInNPC && opponent ? opponent : fighter;
    GlobalInfo::SpawnEffect(fighter, at->transform().position(), effect);
    ++IndexEffect;
}

void UltimateSkillBulletNew::CheckOnHit() {
    // With the owner in the hit state, the state test in ReloadState fails, so this hides the
    // projectile without calling the parent.
    if (owner()->stateID() == StateID::HittedStateID) ReloadState();
}

// Gives null when the parent is gone, is about to be destroyed or carries no UltimateSkillNew, so
// callers must test the result.
UltimateSkillNew* UltimateSkillBulletNew::ParentUltimate() const {
    engine::SceneObject* parent = parentSkill.get();
    if (parent == nullptr || parent->isPendingDestroy()) return nullptr;
    return parent->GetComponent<UltimateSkillNew>();
}

void UltimateSkillBulletNew::ReloadState() {
    const BaseCharacter* fighter = owner();
    // The parent is told only while the owner is still in its ultimate, so a late projectile
    // cannot disturb whatever state came next. The hide follows in either case.
    if (fighter != nullptr && fighter->stateID() == StateID::UltimateSkillStateID) {
        if (UltimateSkillNew* ultimate = ParentUltimate()) ultimate->ReloadState();
    }
    HideSkill();
}

}  // namespace game
