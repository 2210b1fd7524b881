#pragma once
// The one-fight boosters: row position = BoosterType value (health, damage, energy), which the
// battle relies on by reading rows 0, 1 and 2 by position.

#include <string>

#include "engine/res/AssetRef.h"
#include "engine/res/Sprite.h"
#include "engine/rt/Reflect.h"
#include "game/data/KvDataTable.h"
#include "game/data/SharedEnums.h"

namespace game {

struct ConfigBoosterRecord {
    BoosterType boosterType = BoosterType::None;
    // The strength as a fraction: added to the health or damage multiplier, or to the starting
    // energy fraction 0.5 (capped at 1).
    float amountPercent = 0.0f;
    std::string content;
    engine::AssetRef<engine::Sprite> iconBooster;

    ENGINE_REFLECT(boosterType, amountPercent, content, iconBooster)
};

class ConfigBooster : public KvDataTable<ConfigBoosterRecord> {};

}  // namespace game
