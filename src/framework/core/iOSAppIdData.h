#pragma once
// A store app id for an application package id (iOS build entries).

#include <string>

#include "engine/rt/Reflect.h"

namespace brume {

struct iOSAppIdData {
    iOSAppIdData() = default;
    iOSAppIdData(std::string packageId_, int appId_) : packageId(std::move(packageId_)), appId(appId_) {}

    std::string packageId;
    int appId = 0;

    ENGINE_REFLECT(packageId, appId)
};

}  // namespace brume
