#pragma once
// The attribution back end over the install-attribution service: it receives the hub's attribution
// events, every parameter as invariant text, keeps the install's conversion data in the preference
// "AF_CONVERSION_DATA", passes the messaging token on for uninstall measurement, and opens the
// store links the service generates. It starts only with a developer key and an application
// identifier; unstarted, it still hands events to the service, which keeps them.
//
// The service's notices may come on any thread: they reach this component through the main-thread
// queue. A link is opened only when it is an http or https address; any other is logged and
// dropped. The hub creates it on a child object of its own.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/services/analytics/IAnalytic.h"

namespace brume {

class AttributionAnalytics : public engine::Behaviour, public IAnalytic {
public:
    static constexpr const char* AF_CONVERSION_DATA = "AF_CONVERSION_DATA";

    // --- The service's conversion-data listener (main thread).
    virtual void onConversionDataSuccess(const std::string& conversionData);
    virtual void onConversionDataFail(const std::string&) {}
    virtual void onAppOpenAttribution(const std::string&) {}
    virtual void onAppOpenAttributionFailure(const std::string&) {}

    // --- IAnalytic.
    bool InitSuccess() const override { return mInitSuccess; }
    void SetInitSuccess(bool success) override { mInitSuccess = success; }
    // args[0] the developer key, args[1] the application identifier; either empty: not started.
    void Init(const std::vector<std::string>& args) override;
    void TrackEvent(const std::string& eventName) override;
    void TrackEvent(const std::string& eventName, const engine::VariantMap& parameters) override;
    void ApplicationOnPause(bool) override {}

    // The service's identifier of this installation while started, else empty.
    std::string UDID() const;
    // A store link the service generated for a cross-promotion tap.
    void onOpenStoreLinkGenerated(const std::string& link);
    void OnBackendMessagingTokenReceived(const std::string& token);
    // The conversion data last delivered, or empty.
    static std::string GetConversionData();

protected:
    void OnDestroy() override;

private:
    bool mInitSuccess = false;
    bool mTokenSubscribed = false;
};

}  // namespace brume
