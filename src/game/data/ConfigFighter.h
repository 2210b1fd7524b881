#pragma once
// The roster table, keyed by fighter identifier. Loading it derives every row's statistics and sort
// priority, and the class-wide ranges of health, damage and energy that the statistics bars use as
// origin and range.

#include <cstdint>

#include "game/data/ConfigFighterRecord.h"
#include "game/data/KvDataTable.h"

namespace game {

class ConfigFighter : public KvDataTable<ConfigFighterRecord> {
public:
    // Fills every row's derived values and the class-wide ranges. The ranges accumulate from the
    // class defaults, so this runs once per launch.
    void UpdateGlobalStat();

    static std::int32_t MinHp() { return _MinHp; }
    static void SetMinHp(std::int32_t value) { _MinHp = value; }
    static std::int32_t MaxHp() { return _MaxHp; }
    static void SetMaxHp(std::int32_t value) { _MaxHp = value; }
    static std::int32_t MinDmg() { return _MinDmg; }
    static void SetMinDmg(std::int32_t value) { _MinDmg = value; }
    static std::int32_t MaxDmg() { return _MaxDmg; }
    static void SetMaxDmg(std::int32_t value) { _MaxDmg = value; }
    static std::int32_t MinKi() { return _MinKi; }
    static void SetMinKi(std::int32_t value) { _MinKi = value; }
    static std::int32_t MaxKi() { return _MaxKi; }
    static void SetMaxKi(std::int32_t value) { _MaxKi = value; }
    static std::int32_t DeltaHp() { return _DeltaHp; }
    static void SetDeltaHp(std::int32_t value) { _DeltaHp = value; }
    static std::int32_t DeltaDmg() { return _DeltaDmg; }
    static void SetDeltaDmg(std::int32_t value) { _DeltaDmg = value; }
    static std::int32_t DeltaKi() { return _DeltaKi; }
    static void SetDeltaKi(std::int32_t value) { _DeltaKi = value; }

    // The class defaults, as at launch.
    static void ResetGlobalStat();

private:
    static constexpr std::int32_t kNoMinimum = 9999999;
    static constexpr std::int32_t kNoMaximum = -9999999;

    // Defined in the .cpp, so that every reader links the reset that restores them for each new
    // engine context.
    static std::int32_t _MinHp;
    static std::int32_t _MaxHp;
    static std::int32_t _MinDmg;
    static std::int32_t _MaxDmg;
    static std::int32_t _MinKi;
    static std::int32_t _MaxKi;
    static std::int32_t _DeltaHp;
    static std::int32_t _DeltaDmg;
    static std::int32_t _DeltaKi;
};

}  // namespace game
