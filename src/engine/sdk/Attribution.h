#pragma once
// The install-attribution service as the game uses it: initialise with the deployment's developer
// key, application id and a listener, start, send events (accepted even before start), the
// service's own identifier of this installation, the messaging token for uninstall measurement,
// and cross-promotion (an impression, and a tap that is attributed and answered with the store
// link to open). Calls are made on the main thread; the listener's notices may come on any thread.

#include <functional>
#include <string>

#include "engine/rt/KeyValueMap.h"

namespace engine {

using AttributionValues = KeyValueMap<std::string, std::string>;

// What the service tells the game; any of them may be empty. Not on the main thread.
struct AttributionListener {
    // The install's conversion data, as the service's JSON text.
    std::function<void(const std::string& conversionData)> onConversionDataSuccess;
    std::function<void(const std::string& error)> onConversionDataFail;
    std::function<void(const std::string& attributionData)> onAppOpenAttribution;
    std::function<void(const std::string& error)> onAppOpenAttributionFailure;
};

class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Init(std::string developerKey, std::string appId, AttributionListener listener = {}) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(std::string name, AttributionValues values = {}) = 0;
    virtual std::string GetAttributionId() const = 0;
    virtual void UpdateServerUninstallToken(std::string token) = 0;

    virtual void RecordCrossPromoteImpression(std::string promotedAppId, std::string campaign,
                                              AttributionValues parameters = {}) = 0;
    // Attributes the tap, then answers with the store link to open (not on the main thread).
    virtual void AttributeAndOpenStore(std::string promotedAppId, std::string campaign,
                                       AttributionValues parameters,
                                       std::function<void(const std::string& link)> onStoreLinkGenerated) = 0;
};

}  // namespace engine
