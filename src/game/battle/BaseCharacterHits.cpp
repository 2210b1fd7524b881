// BaseCharacter: the attack box of combo steps, delivering a hit, the guard, the reaction and the
// damage formula.

#include <cmath>
#include <string>
#include <type_traits>

#include "engine/io/Log.h"
#include "engine/media/Haptics.h"
#include "engine/physics/Physics2D.h"
#include "engine/rt/Rounding.h"
#include "game/battle/BaseCharacter.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/EnumText.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/PoolManager.h"
#include "game/skills/BaseEffect.h"
#include "game/skills/BaseSkill.h"
#include "game/skills/EffectDameHit.h"
#include "game/ui/battle/BattleInfo.h"

namespace game {
namespace {

// Zero when there is no booster table or it is too short to hold the damage row, so the caller can
// add the result to its percentage without a test of its own.
float DamageBoosterAmount() {
    const auto& table = ConfigDataManager::configBooster;
    const auto row = static_cast<size_t>(BoosterType::DMG);
    if (!table || row >= table->records.size()) return 0.0f;
    return table->records[row].amountPercent;
}

}  // namespace

// The steps run from cheap to final: pose the box, test the overlap, look up this fighter's own
// definition of the hit, then pass it to hitOpponent. The box keeps the last pose it was given.
// The answer is true once the box overlaps and the hit is defined; it does not reflect what the
// victim's OnGetHit replied.
bool BaseCharacter::CheckAtkComboHit(const HitEvent& hitEvent) {
    engine::BoxCollider2D* box = _hitCollider.get();
    BaseCharacter* other = _opponent.get();
    if (box == nullptr || other == nullptr) return false;
    engine::Transform& pose = box->transform();
    pose.SetLocalPosition(hitEvent.hitCollider.localPos);
    pose.SetLocalEulerAngles(hitEvent.hitCollider.localRot);
    box->SetSize(hitEvent.hitCollider.size);

    // The box stands where the posed transform puts it (mirrored with the body); its own offset is
    // added as it is, not mirrored.
    const engine::Vector3 at = pose.position();
    const engine::Vector2 origin = engine::Vector2{at.x, at.y} + box->offset();
    // With a zero direction and zero distance the cast sweeps nowhere and is a plain overlap test
    // of the rotated box. The opponent's mask keeps this fighter's own body out of the result as
    // long as the two sides use different layers.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Current().BoxCast(origin, hitEvent.hitCollider.size, pose.eulerAngles().z,
                                             engine::Vector2::zero(), 0.0f, other->characterMask());
    if (!hit) return false;

    const HitData* definition = GetHitInfoData(hitEvent.hitIndex);
    if (definition == nullptr) return false;
    const engine::Vector2 direction = GetAtkDirection(true);
    hitOpponent({hit.point.x, hit.point.y, 0.0f}, {direction.x, direction.y, 0.0f}, *definition);
    return true;
}

void BaseCharacter::hitOpponent(engine::Vector3 position, engine::Vector3 direction, const HitData& hitData) {
    BaseCharacter* other = _opponent.get();
    if (other == nullptr) return;
    // The victim reacts first, because the energy test below reads the state this call leaves it
    // in.
    if (!other->OnGetHit(position, direction, hitData)) return;
    // A hit that arrives while the attacker is in another state, such as a skill, still lands but
    // neither reloads that state nor earns energy here.
    if (stateID() != StateID::AtkComboStateID) return;
    const AtkReloadParam connected(true, false);
    currentState->ReloadState(&connected);
    // A guarded hit leaves the victim in its block state and a landed one moves it to the hit
    // reaction, so the state tells the two apart. A Broken hit against a guard therefore earns
    // energy like any landed hit.
    if (other->stateID() != StateID::BlockStateID) SetMP(MP() + GlobalInfo::PlusMP);
}

bool BaseCharacter::OnGetHit(engine::Vector3 position, engine::Vector3 direction, const HitData& hit) {
    // A hit without a damage row would fail half-way through the reaction: it does nothing at all.
    if (GetHitPowerData(hit.hitIndex) == nullptr) return false;
    // A guarded hit ends here: no spark, no damage and no hit counted. It still answers true, so
    // the attacker's combo step learns that it connected.
    if (stateID() == StateID::BlockStateID && hit.hitType != HitType::Broken) {
        blockState->ReloadState(nullptr);
        return true;
    }
    // The hit is stored before the state is entered or reloaded, so the reaction has the new hit
    // to work from, and the spark's direction is read back from the state afterwards.
    hittedState->SetHit({direction.x, direction.y}, hit);
    // A victim already reeling is told through ReloadState instead of ChangeState, which would
    // exit and enter the same state again.
    if (stateID() == StateID::HittedStateID) {
        hittedState->ReloadState(nullptr);
    } else {
        ChangeState(hittedState.get());
    }
    const BaseCharacter* attacker = _opponent.get();
    const engine::Vector2 away = hittedState->hitDirection();
    SpawnHitEffect(PoolManager::RootOf<BaseEffect>(hit.hitEffect), position, {away.x, away.y, 0.0f},
                   attacker ? attacker->CharacterId() : 0);
    // Damage comes last, so the reaction and spark are already under way if the health reaches
    // zero and SetHP starts the death wait.
    OnGetDame(hit.hitIndex);
    return true;
}

// Runs on the victim, so every bonus is chosen by asking which side the victim is on. With a row
// of 3, a percentage of 0.5 and a multiplier of 1, the sum is 4.5 and rounds to 4; a reward factor
// of 3 then gives 12, because it is applied after the rounding.
void BaseCharacter::OnGetDame(HitDataIndexName hitDataIndex) {
    const HitPowerConfigRecord* row = GetHitPowerData(hitDataIndex);
    if (row == nullptr) return;
    // The opponent is the victim exactly when the player attacks.
    const bool playerAttacks = IsOpponentSide();
    // The device vibrates when the player is struck, not when the player strikes.
    if (!playerAttacks && GameData::I()->GetVibrationStatus()) engine::Haptics::LightImpact();

    float percent = playerAttacks ? GlobalInfo::PercentValueDMG_P1 : GlobalInfo::PercentValueDMG_P2;
    if (playerAttacks &&
        DailyRewardManager::I()->GetStatusBooster(static_cast<std::int32_t>(BoosterType::DMG))) {
        // The booster adds to the percentage instead of compounding with it: 0.2 and 0.3 give 1.5
        // times the row's damage, not 1.56.
        percent += DamageBoosterAmount();
    }
    // In 32-bit floats, then to the nearest integer with halves to even.
    const float dame = static_cast<float>(row->dame);
    int damage = engine::RoundToInt((dame + percent * dame) * GlobalInfo::MultipX2Dame());
    if (playerAttacks && GameData::I()->IsEnableRewardDmg()) damage *= GlobalInfo::Xn_DMG;

    SetHP(HP() - damage);
    EffectDame(damage);
    // Both counts are kept on the victim. The total grows with every hit, while the running count
    // grows only with a panel present, since the panel is what clears it.
    ++_totalHits;
    BattleInfo* panel = _battleInfo.get();
    if (panel == nullptr) return;
    ++counterHits;
    if (panel->UpdateTotalHit) panel->UpdateTotalHit(this, counterHits);
}

// Called on the victim but reads the opponent's power asset, while GetHitInfoData reads the
// fighter's own asset and is called on the attacker.
const HitPowerConfigRecord* BaseCharacter::GetHitPowerData(HitDataIndexName index) const {
    const BaseCharacter* attacker = _opponent.get();
    const CharacterPower* power = attacker ? attacker->powerInfo() : nullptr;
    const HitPowerConfigRecord* row = power ? power->GetRecord(index) : nullptr;
    if (row == nullptr) {
        engine::Log::Once(engine::LogLevel::Warning,
                          "Fighter " + std::to_string(attacker ? attacker->CharacterId() : 0) +
                              " has no damage row for hit " + ToString(index) + "; such hits do nothing");
    }
    return row;
}

const HitData* BaseCharacter::GetHitInfoData(HitDataIndexName index) const {
    const HitData* hit = _animInfo ? _animInfo->GetHitInfoData(index) : nullptr;
    if (hit == nullptr) {
        engine::Log::Once(engine::LogLevel::Warning, "Fighter " + std::to_string(_characterId) +
                                                         " has no definition of hit " + ToString(index) +
                                                         "; such hits do nothing");
    }
    return hit;
}

void BaseCharacter::EffectDame(int hp) {
    if (!_animInfo) return;
    const EffectData& entry = _animInfo->effectDameHit;
    // Only a damage-number template is copied, so nothing stray is left in the scene.
    EffectDameHit* number = PoolManager::RootOf<EffectDameHit>(entry.prefab);
    if (number == nullptr) return;
    EffectDameHit* shown = PoolManager::I()->GetEffect(number);
    if (shown == nullptr) return;
    // The offset is added to the root's world position, so it is not mirrored with the facing as
    // the offsets in SpawnInBody are.
    shown->transform().SetPosition(transform().position() + entry.offset);
    const BaseCharacter* other = _opponent.get();
    shown->StartEffect(other ? other->CharacterId() : 0);
    shown->SetData(hp);
}

// ---- spawning -----------------------------------------------------------------------------------

template <class T>
T* BaseCharacter::SpawnInBody(const engine::AssetRef<engine::Template>& prefab, engine::Vector3 offset,
                              const char* kind) {
    T* source = PoolManager::RootOf<T>(prefab);
    engine::Transform* body = bodyTrans();
    if (source == nullptr || body == nullptr) {
        engine::Log::Error("Fighter " + std::to_string(_characterId) + ": the " + kind + " record names no " +
                           kind + " template (\"" + prefab.path() + "\")");
        return nullptr;
    }
    T* spawned = nullptr;
    if constexpr (std::is_base_of_v<BaseEffect, T>) {
        spawned = PoolManager::I()->GetEffect(source);
    } else {
        spawned = PoolManager::I()->GetSkill(source);
    }
    if (spawned == nullptr) return nullptr;
    engine::Transform& placed = spawned->transform();
    // Parenting to the body lets its mirroring apply to the offset and scale; unparenting then
    // keeps the resulting world placement. The local values must be set between the two calls.
    // With an unscaled body at x 5, an offset of 1 lands at 6 facing one way and at 4 when
    // mirrored.
    placed.SetParent(body, true);
    placed.SetLocalScale(source->transform().localScale());
    placed.SetLocalPosition(offset);
    placed.SetParent(nullptr, true);
    return spawned;
}

BaseEffect* BaseCharacter::SpawnFX(const EffectData& data) {
    return SpawnInBody<BaseEffect>(data.prefab, data.offset, "effect");
}

BaseSkill* BaseCharacter::SpawnProjectile(const ProjectileData& data) {
    return SpawnInBody<BaseSkill>(data.prefab, data.offset, "skill");
}

void BaseCharacter::SpawnHitEffect(BaseEffect* hitEffect, engine::Vector3 pos, engine::Vector3 direction,
                                   int id) {
    if (hitEffect == nullptr) return;
    BaseEffect* spark = PoolManager::I()->GetEffect(hitEffect);
    if (spark == nullptr) return;
    engine::Transform& placed = spark->transform();
    placed.SetPosition({pos.x, pos.y, pos.z - 0.5f});
    const engine::Vector3 scale = placed.localScale();
    // The sign is rebuilt from the magnitude, so a copy that is already flipped still ends up
    // facing the right way. A direction with x at zero counts as left.
    const float x = std::abs(scale.x);
    placed.SetLocalScale({direction.x > 0.0f ? x : -x, scale.y, scale.z});
    spark->StartEffect(id);
}

}  // namespace game
