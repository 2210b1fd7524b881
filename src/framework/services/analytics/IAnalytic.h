#pragma once
// One analytics back end behind the hub: the backend's analytics for ordinary events, the
// attribution service for attribution events.

#include <string>
#include <vector>

#include "engine/rt/VariantMap.h"

namespace brume {

class IAnalytic {
public:
    virtual ~IAnalytic() = default;

    virtual bool InitSuccess() const = 0;
    virtual void SetInitSuccess(bool success) = 0;
    virtual void Init(const std::vector<std::string>& args) = 0;
    virtual void TrackEvent(const std::string& eventName) = 0;
    virtual void TrackEvent(const std::string& eventName, const engine::VariantMap& parameters) = 0;
    virtual void ApplicationOnPause(bool paused) = 0;
};

}  // namespace brume
