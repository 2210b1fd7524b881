#pragma once
// The attribution back end over the install-attribution service: it receives the hub's attribution
// events, every parameter as invariant text. It starts only with a developer key and an application
// identifier; unstarted, it still hands events to the service, which keeps them.
//
// In this form it covers what the hub needs: start, send and the service's installation identifier.

#include <string>
#include <vector>

#include "framework/services/analytics/IAnalytic.h"

namespace brume {

class AttributionAnalytics : public IAnalytic {
public:
    bool InitSuccess() const override { return mInitSuccess; }
    void SetInitSuccess(bool success) override { mInitSuccess = success; }
    // args[0] the developer key, args[1] the application identifier; either empty: not started.
    void Init(const std::vector<std::string>& args) override;
    void TrackEvent(const std::string& eventName) override;
    void TrackEvent(const std::string& eventName, const engine::VariantMap& parameters) override;
    void ApplicationOnPause(bool) override {}

    // The service's identifier of this installation while started, else empty.
    std::string UDID() const;

private:
    bool mInitSuccess = false;
};

}  // namespace brume
