#include "game/skills/GroundBombSkill.h"

#include <cmath>
#include <string>

#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Utility.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"
#include "game/shell/PoolManager.h"

namespace game {

std::optional<std::string> GroundBombSkill::TemplateProblem() const {
    if (PoolManager::RootOf<BaseSkill>(explosionPrefab) == nullptr)
        return "its explosionPrefab names no skill template";
    return std::nullopt;
}

void GroundBombSkill::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    const BaseCharacter* opponent = owner ? owner->opponent() : nullptr;
    if (opponent == nullptr) return;
    const engine::Vector3 at = opponent->transform().position();
    const BattleManager* battle = BattleManager::Find();
    _target = {at.x, battle ? battle->MapBound().min().y : at.y, at.z};
    const float distance = (_target - transform().position()).magnitude();
    if (RotateToTarget && distance > 0.0f) PointAt(_target);

    if (!(moveSpeed > 0.0f)) {
        engine::Log::Once(engine::LogLevel::Error, "GroundBombSkill " + gameObject().name() +
                                                       " has no speed; it arrives at once");
    }
    if (!(moveSpeed > 0.0f) || !(distance > 0.0f)) {
        _flightTime = 0.0f;
        OnMoveComplete();
        return;
    }
    _flightTime = distance / moveSpeed;
    const engine::Ref<GroundBombSkill> self(this);
    _flight = engine::TweenMove(transform(), _target, _flightTime)
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([self] {
                      if (GroundBombSkill* bomb = self.get()) bomb->OnMoveComplete();
                  });
}

void GroundBombSkill::PointAt(engine::Vector3 target) {
    const engine::Vector3 direction = (target - transform().position()).normalized();
    float angle = brume::Utility::AngleInDeg(engine::Vector3::right(), direction);
    if (transform().localScale().x < 0.0f) angle += 180.0f;
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, -angle));
}

void GroundBombSkill::OnMoveComplete() {
    if (IsHidden() || !IsStarted()) return;
    BaseSkill* source = PoolManager::RootOf<BaseSkill>(explosionPrefab);
    BaseSkill* explosion = source ? PoolManager::I()->GetSkill(source) : nullptr;
    if (explosion == nullptr) {
        engine::Log::Once(engine::LogLevel::Error,
                          "GroundBombSkill " + gameObject().name() + " has no explosion to set off");
    } else {
        explosion->transform().SetPosition(transform().position());
        explosion->StartSkill(owner());
    }
    HideSkill();
}

void GroundBombSkill::HideSkill() {
    if (IsHidden()) return;
    _flight.Kill();
    BaseSkill::HideSkill();
}

}  // namespace game
