#pragma once
// The install-attribution service as the game uses it: initialise with the deployment's developer
// key and application id, start, send events (accepted even before start), and the service's own
// identifier of this installation. Main thread only.

#include <string>

#include "engine/rt/KeyValueMap.h"

namespace engine {

using AttributionValues = KeyValueMap<std::string, std::string>;

class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Init(std::string developerKey, std::string appId) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(std::string name, AttributionValues values = {}) = 0;
    virtual std::string GetAttributionId() const = 0;
};

}  // namespace engine
