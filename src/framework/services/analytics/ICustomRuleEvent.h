#pragma once
// A remotely configured rule as the analytics hub runs it: it watches one event name and answers,
// for that event's parameters, the attribution event to send or nothing. The rules themselves belong
// to the game, which gives the hub a reader for the remote rules text.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rt/VariantMap.h"

namespace brume {

class ICustomRuleEvent {
public:
    virtual ~ICustomRuleEvent() = default;

    virtual const std::string& WatchedEventName() const = 0;
    virtual std::optional<std::string> ProcessEvent(const engine::VariantMap& parameters) const = 0;
};

using CustomRuleList = std::vector<std::shared_ptr<const ICustomRuleEvent>>;
// Reads the rules text (a JSON array of rule records): the rules that could be built, in array
// order; the others are left out.
using CustomRuleReader = std::function<CustomRuleList(std::string_view text)>;

}  // namespace brume
