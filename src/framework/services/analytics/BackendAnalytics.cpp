#include "framework/services/analytics/BackendAnalytics.h"

#include "engine/sdk/Sdk.h"
#include "framework/core/Utility.h"
#include "framework/services/remote/BackendInstance.h"

namespace brume {

void BackendAnalytics::Init(const std::vector<std::string>&) {
    mUDID = Utility::GetUDID();
    const std::weak_ptr<BackendAnalytics> self = weak_from_this();
    BackendInstance::ChecAndTryInit([self] {
        const std::shared_ptr<BackendAnalytics> analytics = self.lock();
        if (!analytics) return;
        engine::MobileBackend& backend = engine::Sdk::Current().backend();
        backend.SetUserId(analytics->mUDID);
        backend.SetAnalyticsCollectionEnabled(true);
        backend.LogEvent(kLoginEvent);
        analytics->mInitSuccess = true;
    });
}

void BackendAnalytics::TrackEvent(const std::string& eventName) {
    if (!BackendInstance::HasInstance()) return;
    engine::Sdk::Current().backend().LogEvent(eventName);
}

void BackendAnalytics::TrackEvent(const std::string& eventName, const engine::VariantMap& parameters) {
    if (!BackendInstance::HasInstance()) return;
    engine::Sdk::Current().backend().LogEvent(eventName, parameters);
}

}  // namespace brume
