#pragma once
// One pack's content area of the pack popup: the pack's title, its fighters as live previews, its
// gold, dice rolls and description. Filled once, when the popup is created, with the content the
// ads-pack mode gave at that moment.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIComp.h"
#include "game/ui/roster/ShopFighterItem.h"

namespace game {

class PackageInfoCustom;

class IAPPackItem : public brume::BaseUIComp {
public:
    std::string mPackName;
    engine::Ref<engine::Label> TitleText;
    std::vector<engine::Ref<ShopFighterItem>> FighterImg;
    engine::Ref<engine::Label> AmountGold;
    engine::Ref<engine::Label> AmountDice;
    engine::Ref<engine::Label> DescriptionText;

    ENGINE_REFLECT(mPackName, TitleText, FighterImg, AmountGold, AmountDice, DescriptionText)

    const std::string& PackName() const { return mPackName; }
    // The pack's current product, or null when it is no game product on sale.
    const PackageInfoCustom* PackageInfo() const;
    void SetData();
    void UpdateUI();

    std::int32_t totalAmount() const { return mTotalAmount; }
    std::int32_t totalAmountDice() const { return mTotalAmountDice; }

private:
    std::int32_t mTotalAmount = 0;
    std::int32_t mTotalAmountDice = 0;
};

}  // namespace game
