#pragma once
// One product of the purchase catalogue: its pack name, store identifiers, kind, display texts,
// price and currency (replaced by the store's local ones as they arrive) and reward lines.

#include <memory>
#include <string>
#include <vector>

#include "engine/res/AssetRef.h"
#include "engine/res/Sprite.h"
#include "engine/rt/Reflect.h"
#include "framework/core/PlatformString.h"
#include "framework/services/iap/RewardInfo.h"

namespace brume {

enum class eProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

class PackageInfo {
public:
    virtual ~PackageInfo() = default;

    // A new record with every field copied.
    virtual std::shared_ptr<PackageInfo> Clone() const { return std::make_shared<PackageInfo>(*this); }

    std::string PackageName;
    PlatformString PackageIdentifier;  // store identifiers; the Android one is used everywhere
    engine::AssetRef<engine::Sprite> Icon;
    std::vector<engine::AssetRef<engine::Sprite>> CustomIcon;
    eProductType Type = eProductType::Consumable;
    std::string Title;
    std::string Description;
    double Price = 0.0;
    std::string Currency;
    std::vector<RewardInfo> Rewards;  // what the product grants, in order
    std::string DisplayPrice;         // the price as shown

    ENGINE_REFLECT(PackageName, PackageIdentifier, Icon, CustomIcon, Type, Title, Description, Price,
                   Currency, Rewards, DisplayPrice)
};

}  // namespace brume
