#pragma once
// The purchase catalogue asset that designers fill and the framework configuration points at. A
// game's own catalogue derives from it and answers its own product records.

#include <vector>

#include "engine/res/Asset.h"
#include "engine/rt/Reflect.h"
#include "framework/services/iap/PackageInfo.h"

namespace brume {

class IAPPackages : public engine::Asset {
public:
    // The products the service sells, in catalogue order; they live as long as the asset.
    virtual std::vector<const PackageInfo*> CurrentData() const {
        std::vector<const PackageInfo*> products;
        for (const PackageInfo& product : Data) products.push_back(&product);
        return products;
    }

    std::vector<PackageInfo> Data;

    ENGINE_REFLECT(Data)
};

}  // namespace brume
