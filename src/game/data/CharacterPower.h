#pragma once
// A fighter's power table: speeds, health, energy and skill costs, and one damage row per hit
// index (keyed by it). Loaded from "CharacterPower/{key}".

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/rt/Reflect.h"
#include "game/battle/HitEnums.h"
#include "game/data/KvDataTable.h"

namespace game {

struct HitPowerConfigRecord {
    HitDataIndexName id = HitDataIndexName::NONE;
    std::int32_t dame = 0;  // damage of that hit
    float stunTime = 0.0f;  // seconds of hit-stun it inflicts

    ENGINE_REFLECT(id, dame, stunTime)
};

class CharacterPower : public KvDataTable<HitPowerConfigRecord> {
public:
    engine::Vector2 moveSpd{8.0f, 0.0f};
    engine::Vector2 backSpd{4.0f, 0.0f};
    engine::Vector2 jumpSpd{10.0f, 35.0f};
    std::int32_t MaxHP = 600;  // before percentages and boosters
    std::int32_t MaxMP = 100;
    std::int32_t NormalMoveCost = 10;
    std::int32_t UltimateMoveCost = 50;
    bool IsFemale = false;

    // The damage of every hit row except the ultimate's holding hit (ULTI_MOVE_WAIT).
    std::int32_t TotalDamage() const;

    ENGINE_REFLECT_DERIVED(KvDataTable<HitPowerConfigRecord>, moveSpd, backSpd, jumpSpd, MaxHP, MaxMP,
                           NormalMoveCost, UltimateMoveCost, IsFemale)
};

}  // namespace game
