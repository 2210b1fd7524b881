#pragma once
// One fighter of the roster: identity, the two unlock prices, skins and hats, the model parts that
// skins and hats affect, and the values derived at load from its two battle assets.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "game/data/SharedEnums.h"
#include "game/data/SkinItem.h"

namespace game {

class ConfigFighterRecord {
public:
    std::int32_t id = 0;  // the table's key and the fighter slots' value
    std::string name;     // display name; also matched against a KillHeroes task's NameFighter
    // Comma-separated; item 0 is the key of "CharacterInfo/{0}" and "CharacterPower/{0}".
    std::string level_data;
    std::int32_t unlock_price = 0;  // in the unit of price_type
    CurrencyType price_type = CurrencyType::Invalid;
    std::int32_t unlock_price_02 = 0;
    CurrencyType price_type_02 = CurrencyType::Invalid;
    std::vector<SkinItem> skinItems;
    std::vector<SkinMaskItem> skinMaskItems;
    std::vector<std::string> nameMaterialWeapon;  // model parts that take the skin's material too
    std::vector<std::string> item_Disable;        // model parts hidden while a hat is worn
    std::vector<std::string> item_Noel;           // model parts shown only in a winter skin
    std::int32_t Star = 0;
    bool IsChangeTrailColor = false;
    std::string HeadHeroLink;

    // Derived when the table loads; not part of the asset.
    std::string AnimatorController;  // also the name of the fighter's model template
    std::string IdleAnim;
    std::int32_t SortPriority = 0;  // roster order, ascending
    std::int32_t ConfigHp = 0;
    std::int32_t ConfigMP = 0;
    std::int32_t ConfigDmg = 0;
    bool ConfigSex = false;

    // Reads the row's two battle assets and fills the derived values; a missing asset leaves its
    // values at their defaults.
    void UpdateStat();
    // level_data split at every comma.
    std::vector<std::string> GetLevelData() const;
    // SortPriority for table position `i`: fighters without a first price first, then by currency
    // (advertisements, gold, diamonds, story, lucky spin, real money), cheaper first, table order
    // on ties.
    void UpdateUIInfo(int i);

    ENGINE_REFLECT(id, name, level_data, unlock_price, price_type, unlock_price_02, price_type_02, skinItems,
                   skinMaskItems, nameMaterialWeapon, item_Disable, item_Noel, Star, IsChangeTrailColor,
                   HeadHeroLink)
};

}  // namespace game
