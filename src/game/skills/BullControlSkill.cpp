/*
 * Drives its owner along the attack direction with a hit box switched on, beside timed animations
 * and effects. Until _runSkillTime reaches checkHitTime only the animations and effects run; then
 * movement and CheckHit join in. CheckHit passes contacts to OnHit, where the two forms part: the
 * base counts hits up to totalHit, while BullForwardSkill starts a follow-up action list on first
 * contact. The curve functions of BezierMove stand apart and keep no state.
 */
#include "game/skills/BullControlSkill.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "game/battle/BaseCharacter.h"
#include "game/skills/BaseEffect.h"
#include "game/skills/HitboxArea.h"
#include "game/skills/SkillContact.h"

namespace game {

void BullControlSkill::Awake() {
    // Unlike other skills, the children's colliders are not gathered: only the skill object takes
    // its side's layer.
    originScale = transform().localScale();
    // One flag per list item, sized here once. Update indexes them by list position, so the lists
    // must not grow afterwards.
    isSpawnAnim.assign(animList.size(), false);
    isSpawnFx.assign(fxList.size(), false);
    effectSpawnedList.reserve(fxList.size());
    if (hitCollider.get() == nullptr) hitCollider = gameObject().GetComponentInChildren<engine::Collider2D>(true);
}

// Mirrors from the scale kept in Awake, not the current one, so repeated starts do not flip it
// back: an original x of 2 gives 2 or -2 each time. A missing body counts as facing the negative
// side.
void BullControlSkill::StartSkill(BaseCharacter* owner) {
    const engine::Transform* body = owner ? owner->bodyTrans() : nullptr;
    const float side = body != nullptr && body->localScale().x > 0.0f ? 1.0f : -1.0f;
    transform().SetLocalScale({originScale.x * side, originScale.y, originScale.z});
    BaseControlSkill::StartSkill(owner);
    if (owner == nullptr) return;
    transform().SetParent(&owner->transform(), true);
    transform().SetLocalPosition(engine::Vector3::zero());
    const HitData* small = owner->GetHitInfoData(smallHitIndex);
    const HitData* big = owner->GetHitInfoData(bigHitIndex);
    // A hit name without a row falls back to a default HitData, so CheckHit can pass it on without
    // a test.
    smallHitData = small ? *small : HitData{};
    bigHitData = big ? *big : HitData{};
    if (engine::Collider2D* box = hitCollider.get()) box->SetEnabled(false);
    _hitCount = 0;
    hitDirection = owner->GetAtkDirection(false);
    _runSkillTime = 0.0f;
    std::fill(isSpawnAnim.begin(), isSpawnAnim.end(), false);
    std::fill(isSpawnFx.begin(), isSpawnFx.end(), false);
    // A pooled copy started again starts its use afresh.
    lastHitTime = -1.0;
    isMissed = false;
    effectSpawnedList.clear();
}

// Tests IsHidden itself because the base's early return would not stop the clean-up below from
// running again.
void BullControlSkill::HideSkill() {
    if (IsHidden()) return;
    BaseControlSkill::HideSkill();
    if (engine::Collider2D* box = hitCollider.get()) box->SetEnabled(false);
    for (const engine::Ref<BaseEffect>& effect : effectSpawnedList) {
        if (BaseEffect* live = effect.get()) live->HideEffect();
    }
    effectSpawnedList.clear();
}

void BullControlSkill::Update() {
    if (!IsStarted() || HideWhenOwnerGone()) return;
    BaseCharacter* fighter = owner();
    const float dt = static_cast<float>(engine::Time::deltaTime());
    _runSkillTime += dt;
    // Items are tested one by one against the clock, so their order need not follow their times.
    // Several due in one frame are played in list order.
    for (size_t i = 0; i < animList.size(); ++i) {
        if (isSpawnAnim[i] || animList[i].startTime > _runSkillTime) continue;
        isSpawnAnim[i] = true;
        fighter->PlayAnimation(animList[i].animName, false, false);
    }
    for (size_t i = 0; i < fxList.size(); ++i) {
        if (isSpawnFx[i] || fxList[i].timeCreate > _runSkillTime) continue;
        isSpawnFx[i] = true;
        if (BaseEffect* effect = fighter->SpawnFX(fxList[i])) {
            effect->transform().SetParent(&fighter->transform(), true);
            effectSpawnedList.emplace_back(effect);
        }
    }
    if (_runSkillTime < checkHitTime) return;

    if (engine::Collider2D* box = hitCollider.get()) box->SetEnabled(true);
    FighterPhysicController* mover = fighter->physicHandler();
    if (mover != nullptr) mover->Move(hitDirection * (moveSpeed * dt));
    // A contact ends the frame's work even if the skill goes on, so the wall is not looked at in
    // that frame.
    if (CheckHit() || !IsStarted()) return;
    // The wall ends the run only after twice the hit delay. With a delay of 0.2 and a hit at 3.0,
    // tests resume at 3.2 and the wall counts after 3.4, so another hit can land in between.
    if (mover != nullptr && mover->IsHitWall() && engine::Time::time() > lastHitTime + 2.0 * hitDelayTime) EndSkill();
}

// The test on IsHidden keeps the end message from being sent twice for one run.
void BullControlSkill::EndSkill() {
    if (IsHidden()) return;
    HideSkill();
    SendEndMessage();
}

// Handles one contact per test and answers whether there was one, fighter or not. The hit delay
// spaces the tests, so a fighter who stays in the box is hit again and again.
bool BullControlSkill::CheckHit() {
    engine::Collider2D* box = hitCollider.get();
    if (box == nullptr || !box->enabled() || engine::Time::time() < lastHitTime + hitDelayTime) return false;
    const engine::Bounds bounds = box->bounds();
    engine::Physics2D::Current().BoxCastAll({bounds.center.x, bounds.center.y}, {bounds.size().x, bounds.size().y},
                                            box->transform().eulerAngles().z, engine::Vector2::zero(), 0.0f,
                                            targetMask(), raycastHits);
    const engine::RaycastHit2D* first = nullptr;
    for (const engine::RaycastHit2D& hit : raycastHits) {
        if (hit.transform == &transform() || hit.collider == box) continue;
        first = &hit;
        break;
    }
    if (first == nullptr) return false;
    engine::Collider2D& touched = *first->collider;
    // HideIfSmallSkill stands first so that it is called whatever this skill's own size. A clash
    // between two small skills neither counts as a hit nor starts the hit delay.
    if (SkillContact::HideIfSmallSkill(touched) && SkillContact::IsSmall(gameObject())) {
        OnHit(nullptr);
        return true;
    }
    HitboxArea* area = SkillContact::HurtBoxOf(touched);
    if (BaseCharacter* victim = area ? area->parent() : nullptr) {
        ++_hitCount;
        const engine::Vector2 direction = owner()->GetAtkDirection(false);
        // With totalHit 3, hits one and two use smallHitData and the third bigHitData. The
        // comparison is exact, so a fractional totalHit is never met.
        const bool last = static_cast<float>(_hitCount) == totalHit;
        victim->OnGetHit({first->point.x, first->point.y, 0.0f}, {direction.x, direction.y, 0.0f},
                         last ? bigHitData : smallHitData);
    }
    OnHit(area);
    lastHitTime = engine::Time::time();
    return true;
}

void BullControlSkill::OnHit(HitboxArea* /*hitCharacter*/) {
    if (static_cast<float>(_hitCount) == totalHit) EndSkill();
}

// Relies on CheckHit calling OnGetHit first: a victim not in the hitted state by now did not take
// the hit. A null area, as from a clash or a plain collider, is a miss too.
void BullForwardSkill::OnHit(HitboxArea* hitCharacter) {
    const BaseCharacter* victim = hitCharacter ? hitCharacter->parent() : nullptr;
    if (victim == nullptr || victim->stateID() != StateID::HittedStateID) {
        OnMiss();
        return;
    }
    hitActionList.Start(owner(), this);
    HideSkill();
}

// isMissed lets the miss list start once per run; StartSkill clears it.
void BullForwardSkill::OnMiss() {
    if (isMissed) return;
    isMissed = true;
    missActionList.Start(owner(), this);
    HideSkill();
}

engine::Vector3 BezierMove::CalculateQuadraticBezier03Point(float t, engine::Vector3 pos0, engine::Vector3 pos1,
                                                            engine::Vector3 pos2) {
    const float u = 1.0f - t;
    const engine::Vector3 p = pos0 * (u * u) + pos1 * (2.0f * u * t) + pos2 * (t * t);
    return {p.x, p.y, 0.0f};
}

// A cubic curve from pos0 to pos3; the last parameter is ignored. At t 0.5 the weights are 0.125,
// 0.375, 0.375 and 0.125, so x values 0, 8, 8, 0 give 6.
engine::Vector3 BezierMove::CalculateQuadraticBezier04Point(float t, engine::Vector3 pos0, engine::Vector3 pos1,
                                                            engine::Vector3 pos2, engine::Vector3 pos3,
                                                            engine::Vector3 /*pFinal*/) {
    const float u = 1.0f - t;
    const engine::Vector3 p =
        pos0 * (u * u * u) + pos1 * (3.0f * u * u * t) + pos2 * (3.0f * u * t * t) + pos3 * (t * t * t);
    return {p.x, p.y, 0.0f};
}

}  // namespace game
