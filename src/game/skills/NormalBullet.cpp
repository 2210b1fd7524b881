#include "game/skills/NormalBullet.h"

#include "engine/io/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"
#include "game/shell/PoolManager.h"
#include "game/skills/BaseEffect.h"
#include "game/skills/HitboxArea.h"

namespace game {
namespace {

constexpr const char* kSmallSkillTag = "SMALL_SKILL";

// Inside the loaded battle's camera bounds; nothing is inside when no arena is loaded.
bool InBattleMap(engine::Vector3 position) {
    const BattleManager* manager = BattleManager::Find();
    return manager != nullptr && manager->IsObjectInMap(position);
}

}  // namespace

void NormalBullet::Awake() {
    BaseSkill::Awake();
    _hitCollider = GetComponent<engine::Collider2D>();
    castHits.reserve(8);
}

void NormalBullet::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    if (engine::Collider2D* collider = _hitCollider.get()) collider->SetEnabled(true);
    hitData.reset();
    hitDataLastHitMultip.reset();
    _currentDurationToHit = 0.0f;
    if (owner == nullptr) return;
    if (const HitData* row = owner->GetHitInfoData(hitIndex)) hitData = *row;
    if (const HitData* row = owner->GetHitInfoData(multipLastHitIndex)) hitDataLastHitMultip = *row;
    owner->isBulletReturn = isBulletReturn;
    holdsOwnerReturn = isBulletReturn;
    AimAtStart(*owner);
}

void NormalBullet::AimAtStart(const BaseCharacter& owner) {
    engine::Transform& self = transform();
    switch (bulletType) {
        case BulletDirection::Free: {
            const BaseCharacter* opponent = owner.opponent();
            const engine::Collider2D* body = opponent ? opponent->bodyCollider() : nullptr;
            const engine::Vector3 target = body ? body->bounds().center : self.position();
            const engine::Vector3 way = target - self.position();
            _moveDirection = engine::Vector2{way.x, way.y}.normalized();
            self.SetRight({_moveDirection.x, _moveDirection.y, 0.0f});
            self.SetLocalScale(engine::Vector3::one());
            break;
        }
        case BulletDirection::Vertical: {
            const engine::Vector3 up = owner.transform().up();
            _moveDirection = {up.x, up.y};
            self.SetUp(up);
            break;
        }
        case BulletDirection::Horizontal:
            _moveDirection = owner.GetAtkDirection(false);
            self.SetRight(owner.transform().right());
            break;
    }
}

void NormalBullet::HideSkill() {
    if (IsHidden()) return;
    if (holdsOwnerReturn) {
        holdsOwnerReturn = false;
        if (BaseCharacter* fighter = owner()) fighter->isBulletReturn = false;
    }
    BaseSkill::HideSkill();
}

void NormalBullet::EndReturn() {
    if (BaseCharacter* fighter = owner()) {
        fighter->isBulletReturn = false;
        fighter->PlayAnimation(animEnd, false, true);
    }
    holdsOwnerReturn = false;
    HideSkill();
}

void NormalBullet::Update() {
    if (!IsStarted() || HideWhenOwnerGone()) return;
    CheckMove();
    if (!InBattleMap(transform().position())) {
        if (isBulletReturn) {
            EndReturn();
        } else {
            HideSkill();
        }
        return;
    }
    StepHitMode();
}

void NormalBullet::CheckMove() {
    const float step = moveSpeed * static_cast<float>(engine::Time::deltaTime());
    transform().Translate({_moveDirection.x * step, _moveDirection.y * step, 0.0f});
}

void NormalBullet::StepHitMode() {
    switch (bulletHitType) {
        case BulletHitType::One_Hit:
            CheckHit();
            break;
        case BulletHitType::Multip_hit:
            _currentDurationToHit += static_cast<float>(engine::Time::deltaTime());
            if (_currentDurationToHit < durationToEndHit) {
                CheckHit();
            } else {
                HideSkill();
                OnMiss();
            }
            break;
        case BulletHitType::None:
            break;
    }
}

bool NormalBullet::IsBackAtOwner() const {
    const BaseCharacter* fighter = owner();
    if (fighter == nullptr) return false;
    const float x = transform().position().x;
    const float ownerX = fighter->transform().position().x;
    return fighter->isFacingRight ? x <= ownerX : x >= ownerX;
}

bool NormalBullet::CheckHit() {
    engine::Collider2D* collider = _hitCollider.get();
    if (collider == nullptr) return false;
    if (!collider->enabled()) {
        // Landed already: only a boomerang on its way back does anything.
        if (isBulletReturn && IsBackAtOwner()) EndReturn();
        return false;
    }
    // The box is the collider's world-aligned bounds, its own turn already inside them.
    const engine::Bounds box = collider->bounds();
    engine::Physics2D::Current().BoxCastAll({box.center.x, box.center.y}, {box.size().x, box.size().y}, 0.0f,
                                            engine::Vector2::zero(), 0.0f, targetMask(), castHits);
    const engine::RaycastHit2D* first = nullptr;
    for (const engine::RaycastHit2D& hit : castHits) {
        if (hit.transform != &transform()) {
            first = &hit;
            break;
        }
    }
    if (first == nullptr) return false;
    engine::Collider2D* touched = first->collider;
    const engine::Vector3 point{first->point.x, first->point.y, 0.0f};

    if (touched->gameObject().CompareTag(kSmallSkillTag)) {
        BaseSkill* other = touched->GetComponentInParent<BaseSkill>();
        if (auto* bullet = dynamic_cast<NormalBullet*>(other)) {
            bullet->OnHit(point, nullptr);
        } else if (other != nullptr) {
            other->HideSkill();
        } else {
            engine::Log::Once(
                engine::LogLevel::Error,
                "A \"SMALL_SKILL\" collider on " + touched->gameObject().name() + " belongs to no skill");
        }
        if (gameObject().CompareTag(kSmallSkillTag)) {
            OnHit(point, nullptr);
            return true;
        }
    }
    OnHit(point, touched->GetComponent<HitboxArea>());
    return true;
}

void NormalBullet::HitVictim(BaseCharacter& victim, engine::Vector3 hitPos,
                             const std::optional<HitData>& data) const {
    if (data) victim.OnGetHit(hitPos, hitDirection(), *data);
}

void NormalBullet::ShowHitEffect(const HitData& data, engine::Vector3 hitPos, bool withExtra) const {
    BaseEffect* spark = PoolManager::RootOf<BaseEffect>(data.hitEffect);
    if (spark == nullptr) return;
    const BaseCharacter* fighter = owner();
    const BaseCharacter* opponent = fighter ? fighter->opponent() : nullptr;
    BaseCharacter::SpawnHitEffect(spark, hitPos, hitDirection(), opponent ? opponent->CharacterId() : 0);
    if (!withExtra) return;
    BaseEffect* extra = PoolManager::I()->GetEffect(PoolManager::RootOf<BaseEffect>(hitEffect));
    if (extra == nullptr) return;
    extra->transform().SetPosition(hitPos);
    if (opponent != nullptr) extra->transform().SetParent(&opponent->transform(), true);
}

void NormalBullet::OnHit(engine::Vector3 hitPos, HitboxArea* hitCharacter) {
    BaseCharacter* victim = hitCharacter ? hitCharacter->parent() : nullptr;
    if (bulletHitType == BulletHitType::Multip_hit) {
        if (victim != nullptr) LandRepeated(hitPos, *victim);
    } else {
        LandOnce(hitPos, victim);
    }
    if (victim != nullptr && victim->isDead()) HideSkill();
}

void NormalBullet::LandOnce(engine::Vector3 hitPos, BaseCharacter* victim) {
    if (victim != nullptr) {
        HitVictim(*victim, hitPos, hitData);
    } else if (hitData) {
        ShowHitEffect(*hitData, hitPos);
    }
    if (engine::Collider2D* collider = _hitCollider.get()) collider->SetEnabled(false);
    HideSkill();
}

void NormalBullet::LandRepeated(engine::Vector3 hitPos, BaseCharacter& victim) {
    if (_currentDurationToHit < durationToHit) {
        const float now = static_cast<float>(engine::Time::time());
        if (now - lastHitTime <= timeToHit) return;
        lastHitTime = now;
        HitVictim(victim, hitPos, hitData);
        if (hitData) ShowHitEffect(*hitData, hitPos);
        return;
    }
    HitVictim(victim, hitPos, hitDataLastHitMultip);
    if (hitDataLastHitMultip) ShowHitEffect(*hitDataLastHitMultip, hitPos);
    if (engine::Collider2D* collider = _hitCollider.get()) collider->SetEnabled(false);
    if (isHideSkillLastHit) HideSkill();
}

}  // namespace game
