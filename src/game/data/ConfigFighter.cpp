/*
 * Derives each fighter row's values and folds them into class-wide minimums and maximums, which
 * then become the origin and range of the statistics bars.
 */
#include "game/data/ConfigFighter.h"

#include <algorithm>

#include "engine/rt/Rounding.h"
#include "engine/scene/StaticReset.h"

namespace game {
namespace {

// The statistics bars start 15 percent below the weakest fighter.
constexpr float kMinimumScale = 0.85f;

ENGINE_STATIC_RESET([] { ConfigFighter::ResetGlobalStat(); });

}  // namespace

std::int32_t ConfigFighter::_MinHp = kNoMinimum;
std::int32_t ConfigFighter::_MaxHp = kNoMaximum;
std::int32_t ConfigFighter::_MinDmg = kNoMinimum;
std::int32_t ConfigFighter::_MaxDmg = kNoMaximum;
std::int32_t ConfigFighter::_MinKi = kNoMinimum;
std::int32_t ConfigFighter::_MaxKi = kNoMaximum;
std::int32_t ConfigFighter::_DeltaHp = 0;
std::int32_t ConfigFighter::_DeltaDmg = 0;
std::int32_t ConfigFighter::_DeltaKi = 0;

void ConfigFighter::ResetGlobalStat() {
    _MinHp = kNoMinimum;
    _MaxHp = kNoMaximum;
    _MinDmg = kNoMinimum;
    _MaxDmg = kNoMaximum;
    _MinKi = kNoMinimum;
    _MaxKi = kNoMaximum;
    _DeltaHp = 0;
    _DeltaDmg = 0;
    _DeltaKi = 0;
}

void ConfigFighter::UpdateGlobalStat() {
    for (int p = 0; p < rowCount(); ++p) {
        ConfigFighterRecord& row = records[static_cast<size_t>(p)];
        // Has to come before the comparisons, which read the values it fills; a row without its
        // power asset counts as 0.
        row.UpdateStat();
        row.UpdateUIInfo(p);
        _MinHp = std::min(_MinHp, row.ConfigHp);
        _MaxHp = std::max(_MaxHp, row.ConfigHp);
        _MinDmg = std::min(_MinDmg, row.ConfigDmg);
        _MaxDmg = std::max(_MaxDmg, row.ConfigDmg);
        _MinKi = std::min(_MinKi, row.ConfigMP);
        _MaxKi = std::max(_MaxKi, row.ConfigMP);
    }
    // With health from 2000 to 3000 the origin is 1700 and _DeltaHp is (3000 - 1700) * 5 = 6500. A
    // second run without ResetGlobalStat would scale 1700 again, to 1445.
    _MinHp = engine::RoundToInt(static_cast<float>(_MinHp) * kMinimumScale);
    _MinDmg = engine::RoundToInt(static_cast<float>(_MinDmg) * kMinimumScale);
    _DeltaHp = (_MaxHp - _MinHp) * 5;
    _DeltaDmg = (_MaxDmg - _MinDmg) * 5;
    // The added 50 keeps the range above zero when all fighters have equal energy.
    _DeltaKi = _MaxKi - _MinKi + 50;
}

}  // namespace game
