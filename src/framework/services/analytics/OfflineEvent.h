#pragma once
// The events the analytics hub holds until the backend's installation identifier is known: at most
// the newest 50, kept across runs in the preference "afofflineevent" as the record's JSON.
//
// Values are kept as text with their type, in the invariant number form, so a queue written on one
// device reads back the same on any other; a text that no longer reads as its type comes back as
// the text itself.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/rt/VariantMap.h"

namespace brume {

struct OfflineEvent {
    // Saved as integers.
    enum class eValueType : int { STRING = 0, FLOAT = 1, DOUBLE = 2, DECIMAL = 3, INT = 4, LONG = 5 };

    bool normal = true;  // an ordinary event; false: an attribution event
    std::string eName;
    std::vector<std::string> pName;  // in the map's order
    std::vector<eValueType> types;
    std::vector<std::string> values;

    ENGINE_REFLECT(normal, eName, pName, types, values)

    // An event without parameters (or with none given) has empty lists.
    static OfflineEvent CreateEvent(bool isNormalEvent, const std::string& eventName,
                                    const engine::VariantMap* parameters);
    // The parameters again, typed; lists of different lengths (a damaged queue) pair up to the
    // shortest.
    engine::VariantMap GetParams() const;
};

struct OfflineEventHandler {
    static constexpr std::size_t MAX_EVENT = 50;

    std::vector<OfflineEvent> events;  // oldest first

    ENGINE_REFLECT(events)

    // Appends the event, first dropping the oldest ones beyond the bound.
    void AddEvent(bool normal, const std::string& eName, const engine::VariantMap* map);
    // Drops the oldest events beyond the bound (a queue read from a damaged or foreign file).
    void Trim();
};

}  // namespace brume
