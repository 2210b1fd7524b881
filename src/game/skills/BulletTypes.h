#pragma once
// How a projectile picks its direction and how it hits. The values are stored in skill templates,
// so they are fixed.

#include <cstdint>

#include "game/data/EnumText.h"

namespace game {

enum class BulletDirection : std::int32_t {
    Horizontal = 0,  // along the owner's attack direction
    Vertical = 1,    // along the owner's up axis
    Free = 2,        // toward the centre of the opponent's body, taken once at the start
};

enum class BulletHitType : std::int32_t {
    None = 0,        // never tests for hits
    One_Hit = 1,     // the first contact is the only hit
    Multip_hit = 2,  // hits again while in contact, then a last hit
};

template <>
struct EnumTexts<BulletDirection> {
    static constexpr engine::EnumNameEntry<BulletDirection> kTable[] = {
        {BulletDirection::Horizontal, "Horizontal"},
        {BulletDirection::Vertical, "Vertical"},
        {BulletDirection::Free, "Free"},
    };
};

template <>
struct EnumTexts<BulletHitType> {
    static constexpr engine::EnumNameEntry<BulletHitType> kTable[] = {
        {BulletHitType::None, "None"},
        {BulletHitType::One_Hit, "One_Hit"},
        {BulletHitType::Multip_hit, "Multip_hit"},
    };
};

}  // namespace game
