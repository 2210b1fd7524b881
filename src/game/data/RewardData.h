#pragma once
// One reward line: what is granted and how much. Stored under "_Type" (the type's integer) and
// "_Amount" wherever tables and saved records hold one.

#include <cstdint>

#include "engine/rt/Reflect.h"
#include "game/data/SharedEnums.h"

namespace game {

class RewardData {
public:
    // Both zero: zero gold.
    RewardData() = default;
    RewardData(RewardType inputType, std::int32_t inputAmount) : _Type(inputType), _Amount(inputAmount) {}

    RewardType _Type = RewardType::GOLD;

    // For CHARACTER the fighter identifier, for DMGBOOST and MPBOOST minutes, for CUSTOM the custom
    // code, for DICE free rolls. The two names are one value.
    std::int32_t CurrentAmount() const { return _Amount; }
    void SetCurrentAmount(std::int32_t amount) { _Amount = amount; }
    std::int32_t OriginAmount() const { return _Amount; }
    void SetOriginAmount(std::int32_t amount) { _Amount = amount; }

    // Short readers used by the screens.
    RewardType Type() const { return _Type; }
    std::int32_t Amount() const { return _Amount; }

    RewardData DuplicateData() const { return RewardData(_Type, _Amount); }

    bool operator==(const RewardData&) const = default;

    ENGINE_REFLECT(_Type, _Amount)

private:
    std::int32_t _Amount = 0;
};

}  // namespace game
