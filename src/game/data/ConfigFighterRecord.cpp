#include "game/data/ConfigFighterRecord.h"

#include "engine/res/Resources.h"
#include "engine/rt/Rounding.h"
#include "game/data/CharacterInfo.h"
#include "game/data/CharacterPower.h"

namespace game {
namespace {

// The roster's groups, in the order it shows them (sorted ascending).
std::int64_t PriceBand(CurrencyType type) {
    switch (type) {
        case CurrencyType::ADS:
            return 10000000;
        case CurrencyType::GOLD:
            return 20000000;
        case CurrencyType::DIAMOND:
            return 30000000;
        case CurrencyType::STORY:
            return 40000000;
        case CurrencyType::CASINO:
            return 50000000;
        case CurrencyType::REAL_MONEY:
            return 60000000;
        default:
            return 0;
    }
}

}  // namespace

std::vector<std::string> ConfigFighterRecord::GetLevelData() const {
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        const size_t comma = level_data.find(',', start);
        items.push_back(
            level_data.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

void ConfigFighterRecord::UpdateStat() {
    const std::string key = GetLevelData()[0];
    if (const auto info = engine::Resources::Load<CharacterInfo>("CharacterInfo/" + key)) {
        AnimatorController = info->animatorController;
        IdleAnim = info->idleAnim;
    }
    if (const auto power = engine::Resources::Load<CharacterPower>("CharacterPower/" + key)) {
        ConfigHp = power->MaxHP;
        ConfigDmg = power->TotalDamage();
        ConfigMP = engine::RoundToInt(static_cast<float>(power->MaxMP));
        ConfigSex = power->IsFemale;
    }
}

void ConfigFighterRecord::UpdateUIInfo(int i) {
    // A price of 10,000 or more reaches into the next group, as the roster has always sorted; the
    // sum is taken wide and wrapped like the 32-bit value it is stored as.
    const std::int64_t priority = i + PriceBand(price_type) + static_cast<std::int64_t>(unlock_price) * 1000;
    SortPriority = static_cast<std::int32_t>(priority);
}

}  // namespace game
