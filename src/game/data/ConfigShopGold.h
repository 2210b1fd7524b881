#pragma once
// The gold shop: one card per row, in row order.

#include <string>

#include "engine/rt/Reflect.h"
#include "game/data/KvDataTable.h"
#include "game/data/SharedEnums.h"

namespace game {

struct ConfigShopGoldRecord {
    std::string NamePack;  // the purchase pack of the card; for a free card, its title
    TypeGoldShop typeGoldShop = TypeGoldShop::None;

    ENGINE_REFLECT(NamePack, typeGoldShop)
};

class ConfigShopGold : public KvDataTable<ConfigShopGoldRecord> {};

}  // namespace game
