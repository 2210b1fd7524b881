#pragma once
// The start-up filter, the one component of the first scene (build index 0): it decides whether the
// game may start on this device. A device whose system language, region code or geo-IP country
// matches a restricted list stays on the first scene for good; every other device, and every device
// on which a check cannot be made, goes on to the game scene (build index 1).
//
// The geo-IP lookup is made only when an address is set, the restricted-by-IP list is not empty and
// the network is reachable; it ends within IPTimeout seconds of real time, and a lookup that fails
// or times out counts as no match.

#include <string>
#include <vector>

#include "engine/device/SystemLanguage.h"
#include "engine/routine/Routine.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"

namespace engine {
class WebRequest;
}

namespace game {

class BrPlayerFilter : public engine::Behaviour {
public:
    static constexpr int kGameScene = 1;
    static constexpr float kDefaultIPTimeout = 10.0f;

    // Designer values; the defaults are those of a new component.
    std::vector<engine::SystemLanguage> RestrictLanguages{engine::SystemLanguage::Chinese,
                                                          engine::SystemLanguage::ChineseSimplified,
                                                          engine::SystemLanguage::ChineseTraditional};
    // Substrings of the lower-cased region code that stop the start.
    std::vector<std::string> RestrictRegions{"cn", "zh"};
    // Substrings of the lower-cased geo-IP "country_code" that stop the start.
    std::vector<std::string> RestrictRegionsByIP{"cn"};
    // The geo-IP service answering a JSON object with "country_code"; empty: no lookup.
    std::string IPSite;
    // Seconds of real time the lookup may take before it counts as failed.
    float IPTimeout = kDefaultIPTimeout;

    ENGINE_REFLECT(RestrictLanguages, RestrictRegions, RestrictRegionsByIP, IPSite, IPTimeout)

    // The checks in order, stopping at the first match; without one, loads the game scene.
    engine::Routine CRCheckThread();

    // Each check alone: true when it stops the start.
    bool IsRestrictedLanguage() const;
    bool IsRestrictedRegion() const;
    bool IsRestrictedAnswer(const engine::WebRequest& request) const;
    // Whether the geo-IP lookup is to be made at all.
    bool ShouldLookUpIP() const;
    // True once a check has matched: the game scene will not be loaded in this run.
    bool startStopped() const { return mStartStopped; }

protected:
    void Start() override;

private:
    void StopStart(const char* reason);

    bool mStartStopped = false;
};

}  // namespace game
