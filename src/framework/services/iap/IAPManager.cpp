#include "framework/services/iap/IAPManager.h"

#include "engine/scene/StaticReset.h"

namespace brume {

engine::MulticastDelegate<> IAPManager::EventOnIAPPackRefreshed;

namespace {

ENGINE_STATIC_RESET([] { IAPManager::EventOnIAPPackRefreshed.Clear(); });

}  // namespace

}  // namespace brume
