#pragma once
// How a hit lands and which hit it is. The values are stored in the fighters' assets and skill
// templates, so they are fixed.

#include <cstdint>

#include "game/data/EnumText.h"

namespace game {

// The victim's reaction to a hit.
enum class HitType : std::int32_t {
    None = -1,
    Normal = 0,  // a clip from hittedNormalAnim; stopped by a guard
    Hard = 1,    // a clip from hittedHardAnim, then the wake-up clip; stopped by a guard
    Broken = 2,  // a clip from hittedHardAnim; passes a guard
    Custom = 3,  // a clip from hittedCustomAnim, then the wake-up clip; stopped by a guard
};

// The key of a hit definition and of its damage row in the power table.
enum class HitDataIndexName : std::int32_t {
    NONE = 0,
    ATK_COMBO_1 = 1,
    ATK_COMBO_2 = 2,
    NORMAL_MOVE = 10,
    ULTI_MOVE_WAIT = 49,  // holds the victim while the attacker stays in its ultimate; not in the power total
    ULTI_MOVE_SMALL = 50,
    ULTI_MOVE_BIG = 100,
};

// What a combo step's hit event does.
enum class CombatType : std::int32_t {
    None = -1,  // treated like SpawnProjectile
    Combat = 0,
    SpawnProjectile = 1,
};

template <>
struct EnumTexts<HitType> {
    static constexpr engine::EnumNameEntry<HitType> kTable[] = {
        {HitType::None, "None"},     {HitType::Normal, "Normal"}, {HitType::Hard, "Hard"},
        {HitType::Broken, "Broken"}, {HitType::Custom, "Custom"},
    };
};

template <>
struct EnumTexts<HitDataIndexName> {
    static constexpr engine::EnumNameEntry<HitDataIndexName> kTable[] = {
        {HitDataIndexName::NONE, "NONE"},
        {HitDataIndexName::ATK_COMBO_1, "ATK_COMBO_1"},
        {HitDataIndexName::ATK_COMBO_2, "ATK_COMBO_2"},
        {HitDataIndexName::NORMAL_MOVE, "NORMAL_MOVE"},
        {HitDataIndexName::ULTI_MOVE_WAIT, "ULTI_MOVE_WAIT"},
        {HitDataIndexName::ULTI_MOVE_SMALL, "ULTI_MOVE_SMALL"},
        {HitDataIndexName::ULTI_MOVE_BIG, "ULTI_MOVE_BIG"},
    };
};

template <>
struct EnumTexts<CombatType> {
    static constexpr engine::EnumNameEntry<CombatType> kTable[] = {
        {CombatType::None, "None"},
        {CombatType::Combat, "Combat"},
        {CombatType::SpawnProjectile, "SpawnProjectile"},
    };
};

}  // namespace game
