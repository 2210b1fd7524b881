#pragma once
// The backend's analytics as a back end of the hub: it receives every ordinary event while the
// backend is usable (dropping them before), with each parameter turned into the backend's typed
// form, and identifies the player by the device identifier once the backend has started.
//
//   text -> text;  float (widened), double -> double;  32- and 64-bit integer -> 64-bit integer;
//   anything else (a flag) -> its text form ("True", "False")
//
// Made shared (std::make_shared): the backend's start may come after the back end is gone.

#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/MobileBackend.h"
#include "framework/services/analytics/IAnalytic.h"

namespace brume {

class BackendAnalytics : public IAnalytic, public std::enable_shared_from_this<BackendAnalytics> {
public:
    bool InitSuccess() const override { return mInitSuccess; }
    void SetInitSuccess(bool success) override { mInitSuccess = success; }
    // The arguments are not read. Waits for the backend's start, then sets the user identifier,
    // turns collection on and logs the login event.
    void Init(const std::vector<std::string>& args) override;
    void TrackEvent(const std::string& eventName) override;
    void TrackEvent(const std::string& eventName, const engine::VariantMap& parameters) override;
    void ApplicationOnPause(bool) override {}

    static engine::AnalyticsParameter ParseParameter(const std::string& paramName,
                                                     const engine::VariantValue& paramValue);

    static constexpr const char* kLoginEvent = "login";

private:
    bool mInitSuccess = false;
    std::string mUDID;
};

}  // namespace brume
