#pragma once
// The saved progress of the ads-pack promotion, kept inside the profile's record: when it started,
// whether it has started and ended, and the advertisements watched toward each pack.

#include <cstdint>
#include <string>

#include "engine/rt/KeyValueMap.h"
#include "engine/rt/Reflect.h"

namespace game {

struct AdsPackProgress {
    // Pack name to rewarded advertisements watched; saved as "_keys" and "_values".
    using UnlockProgress = engine::KeyValueMap<std::string, std::int32_t>;

    std::int64_t startTime = 0;  // UTC file-time ticks of the start
    bool started = false;
    bool ended = false;  // never cleared once set
    UnlockProgress adsWatched;

    bool operator==(const AdsPackProgress&) const = default;

    ENGINE_REFLECT(startTime, started, ended, adsWatched)
};

}  // namespace game
