/*
 * Starts the attribution service and carries its notices back to this component. Init checks its
 * arguments, registers a listener, starts the service and then looks for the messaging token,
 * either already stored or still to be announced. Listener callbacks only enqueue closures, and
 * the main-thread queue later runs the real handlers. Conversion data ends in the preferences, so
 * the static getter can read it without an instance.
 */
#include "framework/services/analytics/AttributionAnalytics.h"

#include "engine/io/Preferences.h"
#include "engine/rt/VariantText.h"
#include "engine/scene/Runtime.h"
#include "engine/sdk/Sdk.h"
#include "framework/core/MainThreadDispatcher.h"
#include "framework/services/analytics/BackendMessaging.h"
#include "framework/services/promo/LinkOpener.h"

namespace brume {
namespace {

engine::Attribution& Service() { return engine::Sdk::Current().attribution(); }

}  // namespace

void AttributionAnalytics::Init(const std::vector<std::string>& args) {
    // The size test comes first, so neither index can run past the end. Returning here leaves no
    // listener and no token subscription behind.
    if (args.size() < 2 || args[0].empty() || args[1].empty()) return;
    // The queue's component must exist before the service's threads enqueue.
    MainThreadDispatcher::I();
    // The closures test this reference when they run, not when they are queued, because the
    // component may be destroyed in between. They copy the text, since the callback's reference
    // need not outlive the call.
    const engine::Ref<AttributionAnalytics> self(this);
    engine::AttributionListener listener;
    listener.onConversionDataSuccess = [self](const std::string& data) {
        MainThreadDispatcher::Enqueue([self, data] {
            if (AttributionAnalytics* analytics = self.get()) analytics->onConversionDataSuccess(data);
        });
    };
    listener.onConversionDataFail = [self](const std::string& error) {
        MainThreadDispatcher::Enqueue([self, error] {
            if (AttributionAnalytics* analytics = self.get()) analytics->onConversionDataFail(error);
        });
    };
    Service().Init(args[0], args[1], std::move(listener));
    Service().Start();
    mInitSuccess = true;

    // On the main thread, so no token can arrive between the check and the subscription.
    if (!BackendMessaging::BackendMessagingToken.empty()) {
        // BackendMessaging raises its event only when a token arrives, so one stored before this
        // call has to be handed over directly.
        OnBackendMessagingTokenReceived(BackendMessaging::BackendMessagingToken);
        return;
    }
    BackendMessaging::EventOnTokenReceived.Add(this, [self](const std::string& token) {
        if (AttributionAnalytics* analytics = self.get()) analytics->OnBackendMessagingTokenReceived(token);
    });
    mTokenSubscribed = true;
}

void AttributionAnalytics::OnDestroy() {
    // The flag stays false when Init returned early or found a stored token, and then there is
    // nothing to remove.
    if (mTokenSubscribed) BackendMessaging::EventOnTokenReceived.Remove(this);
}

void AttributionAnalytics::TrackEvent(const std::string& eventName) { Service().SendEvent(eventName); }

void AttributionAnalytics::TrackEvent(const std::string& eventName, const engine::VariantMap& parameters) {
    engine::AttributionValues values;
    // The service takes text values, so a flag that is true goes out as "True".
    for (const auto& [name, value] : parameters) values.Set(name, engine::VariantText(value));
    Service().SendEvent(eventName, std::move(values));
}

std::string AttributionAnalytics::UDID() const {
    return mInitSuccess ? Service().GetAttributionId() : std::string();
}

void AttributionAnalytics::onConversionDataSuccess(const std::string& conversionData) {
    // One key holds the data, so each delivery replaces the previous one.
    engine::Runtime::Current().preferences().SetString(AF_CONVERSION_DATA, conversionData);
}

std::string AttributionAnalytics::GetConversionData() {
    return engine::Runtime::Current().preferences().GetString(AF_CONVERSION_DATA);
}

void AttributionAnalytics::onOpenStoreLinkGenerated(const std::string& link) {
    LinkOpener::OpenWebLink(link);
}

void AttributionAnalytics::OnBackendMessagingTokenReceived(const std::string& token) {
    Service().UpdateServerUninstallToken(token);
}

}  // namespace brume
