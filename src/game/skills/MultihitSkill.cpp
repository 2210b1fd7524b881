#include "game/skills/MultihitSkill.h"

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "framework/core/Utility.h"
#include "game/battle/BaseCharacter.h"
#include "game/skills/SkillContact.h"

namespace game {

void MultihitSkill::Awake() {
    BaseSkill::Awake();
    isSpawnHit.assign(hitTime.size(), false);
    hitCollider = gameObject().GetComponentInChildren<engine::Collider2D>(true);
    if (engine::Collider2D* collider = hitCollider.get()) collider->SetEnabled(false);
}

void MultihitSkill::StartSkill(BaseCharacter* owner) {
    std::fill(isSpawnHit.begin(), isSpawnHit.end(), false);
    _runSkillTime = 0.0f;
    if (engine::Collider2D* collider = hitCollider.get()) collider->SetEnabled(false);
    BaseSkill::StartSkill(owner);
}

void MultihitSkill::Update() {
    if (!IsStarted() || HideWhenOwnerGone()) return;
    _runSkillTime += static_cast<float>(engine::Time::deltaTime());
    bool allDoneBefore = true;
    for (size_t i = 0; i < hitTime.size() && IsStarted(); ++i) {
        if (isSpawnHit[i]) continue;
        allDoneBefore = false;
        if (_runSkillTime < hitTime[i].time) continue;
        isSpawnHit[i] = true;
        CheckHit(hitTime[i].hitIndex);
    }
    if (!allDoneBefore || !IsStarted()) return;
    _isStarted = false;
    StartCoroutine(brume::Utility::CRDelayFunction(std::max(0.0f, AutoDestroyTime - _runSkillTime),
                                                   [this] { HideSkill(); }));
}

void MultihitSkill::CheckHit(HitDataIndexName hitIndex) {
    engine::Collider2D* collider = hitCollider.get();
    BaseCharacter* fighter = owner();
    if (collider == nullptr || fighter == nullptr) return;
    collider->SetEnabled(true);
    const engine::Transform& box = collider->transform();
    const engine::Vector3 at = box.position();
    const engine::Vector2 centre = engine::Vector2{at.x, at.y} + collider->offset();
    const engine::Vector3 size = collider->bounds().size();
    engine::Physics2D::Current().BoxCastAll(centre, {size.x, size.y}, box.eulerAngles().z,
                                            engine::Vector2::zero(), 0.0f, targetMask(), raycastHits);
    const HitData* hit = fighter->GetHitInfoData(hitIndex);
    const engine::Vector3 self = transform().position();
    for (const engine::RaycastHit2D& result : raycastHits) {
        if (result.transform == &transform()) continue;
        if (SkillContact::HideIfSmallSkill(*result.collider)) {
            if (SkillContact::IsSmall(gameObject())) {
                // Two small skills cancel each other; the collider is left as it is.
                HideSkill();
                return;
            }
            continue;
        }
        BaseCharacter* victim = SkillContact::FighterOf(*result.collider);
        if (victim == nullptr || hit == nullptr) continue;
        const engine::Vector3 point{result.point.x, result.point.y, 0.0f};
        victim->OnGetHit(point, point - self, *hit);
    }
    collider->SetEnabled(false);
}

}  // namespace game
