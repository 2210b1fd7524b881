/*
 * Decides once per run whether the device is a tester's and looks up iOS app ids by package. The
 * tester result is static, so it is shared by every instance of the configuration.
 */
#include "framework/core/FrameworkGlobalConfig.h"

#include "engine/scene/StaticReset.h"
#include "framework/core/Utility.h"

namespace brume {

bool FrameworkGlobalConfig::IsTester = false;
bool FrameworkGlobalConfig::_IsTesterChecked = false;

namespace {
ENGINE_STATIC_RESET([] {
    // Both flags go back together: a checked flag left set would stop CheckTester from deciding
    // again.
    FrameworkGlobalConfig::IsTester = false;
    FrameworkGlobalConfig::_IsTesterChecked = false;
});
}  // namespace

void FrameworkGlobalConfig::CheckTester() {
    // With the mode off the check isn't marked as done, so a later call can still run it.
    if (_IsTesterChecked || !_TesterModeEnabled) return;
    const std::string address = Utility::GetLocalIPAddress();
    for (const std::string& fragment : _TesterLocalAddress) {
        // An empty fragment is contained in every address; it would make every device a tester.
        if (!fragment.empty() && address.find(fragment) != std::string::npos) {
            IsTester = true;
            break;
        }
    }
    _IsTesterChecked = true;
}

int FrameworkGlobalConfig::GetiOSAppId(const std::string& packageId) const {
    for (const iOSAppIdData& entry : _iOSAppIds) {
        if (entry.packageId == packageId) return entry.appId;
    }
    return 0;
}

}  // namespace brume
