#pragma once
// The framework's configuration asset, filled by designers and set on the advertising, analytics
// and purchase services: the purchase catalogue, the advertising adapter settings, the tester
// addresses and the iOS build entries.

#include <memory>
#include <string>
#include <vector>

#include "engine/res/Asset.h"
#include "engine/res/AssetRef.h"
#include "engine/rt/Reflect.h"
#include "framework/core/KeyStringConfig.h"
#include "framework/core/iOSATTConfig.h"
#include "framework/core/iOSAppIdData.h"
#include "framework/services/ads/BaseAdapterConfig.h"
#include "framework/services/iap/IAPPackages.h"

namespace brume {

class FrameworkGlobalConfig : public engine::Asset {
public:
    IAPPackages* IAPConfig() const { return _IAPConfig.get(); }
    Ads::BaseAdapterConfig* AdsConfig() const { return _AdsConfig.get(); }
    const std::vector<std::string>& iOSAdditionalFramework() const { return _iOSAdditionalFramework; }

    // Marks the device as a tester when its local network address contains one of the configured
    // entries; once per run, and only with tester mode on.
    void CheckTester();
    // The app id of the first entry for the package id; 0 when none matches.
    int GetiOSAppId(const std::string& packageId) const;

    engine::AssetRef<IAPPackages> _IAPConfig;
    // A second catalogue and adapter settings; nothing reads them.
    engine::AssetRef<IAPPackages> _IAPConfigVIP;
    engine::AssetRef<Ads::BaseAdapterConfig> _AdsConfig;
    engine::AssetRef<Ads::BaseAdapterConfig> _AdsConfigVIP;
    iOSATTConfig iosATT;
    std::vector<std::string> _iOSAdditionalFramework;
    std::vector<iOSAppIdData> _iOSAppIds;
    std::vector<KeyStringConfig> iOSPListCustomkey;
    // Store name reported to the install-attribution service.
    std::string androidAttributionStore;
    // Fragments of local network addresses that mark a tester's device.
    std::vector<std::string> _TesterLocalAddress;
    // Whether a local network address may grant tester status at all. Off: no device is a tester,
    // whatever the addresses (an address on a shared network is no proof of anything).
    bool _TesterModeEnabled = false;

    ENGINE_REFLECT(_IAPConfig, _IAPConfigVIP, _AdsConfig, _AdsConfigVIP, iosATT, _iOSAdditionalFramework,
                   _iOSAppIds, iOSPListCustomkey, androidAttributionStore, _TesterLocalAddress,
                   _TesterModeEnabled)

    // Set by CheckTester.
    static bool IsTester;
    // CheckTester has run.
    static bool _IsTesterChecked;
};

}  // namespace brume
