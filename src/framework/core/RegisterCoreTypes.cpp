/*
 * Registers the core's components and data assets under fixed text names, all in a single pass
 * that runs at most once per process.
 */
#include "framework/core/RegisterCoreTypes.h"

#include "engine/res/AssetTypeRegistry.h"
#include "engine/res/RegisterComponent.h"
#include "framework/core/CheckDestroyOnIOS.h"
#include "framework/core/DontDestroyOnLoad.h"
#include "framework/core/FrameworkGlobalConfig.h"
#include "framework/core/MainThreadDispatcher.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/PooledObject.h"
#include "framework/core/TimeServer.h"
#include "framework/services/ads/BaseAdapterConfig.h"

namespace brume {

void RegisterCoreTypes() {
    // The initializer of a function-local static runs on the first call only, and C++ makes a
    // second thread arriving meanwhile wait until it has finished. Later calls find the value set
    // and register nothing.
    static const bool registered = [] {
        engine::RegisterComponent<TimeServer>("TimeServer");
        engine::RegisterComponent<MainThreadDispatcher>("MainThreadDispatcher");
        engine::RegisterComponent<PooledObject>("PooledObject");
        engine::RegisterComponent<ObjectPool>("ObjectPool");
        engine::RegisterComponent<DontDestroyOnLoad>("DontDestroyOnLoad");
        engine::RegisterComponent<CheckDestroyOnIOS>("CheckDestroyOnIOS");
        // From here on the types are data assets, so they go through RegisterAssetType instead of
        // RegisterComponent.
        engine::RegisterAssetType<FrameworkGlobalConfig>("FrameworkGlobalConfig");
        engine::RegisterAssetType<Ads::BaseAdapterConfig>("BaseAdapterConfig");
        engine::RegisterAssetType<Ads::LegacyAdapterConfig>("LegacyAdapterConfig");
        return true;
    }();
    (void)registered;
}

}  // namespace brume
