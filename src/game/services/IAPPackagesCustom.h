#pragma once
// The game's purchase catalogue asset: its products are the game's own records.

#include <vector>

#include "engine/rt/Reflect.h"
#include "framework/services/iap/IAPPackages.h"
#include "game/services/PackageInfoCustom.h"

namespace game {

class IAPPackagesCustom : public brume::IAPPackages {
public:
    std::vector<const brume::PackageInfo*> CurrentData() const override {
        std::vector<const brume::PackageInfo*> products;
        for (const PackageInfoCustom& product : CustomData) products.push_back(&product);
        return products;
    }

    std::vector<PackageInfoCustom> CustomData;

    ENGINE_REFLECT_DERIVED(brume::IAPPackages, CustomData)
};

}  // namespace game
