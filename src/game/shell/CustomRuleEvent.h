#pragma once
// One remotely configured analytics rule: whenever the analytics event `eventName` is sent, and
// optionally only when its parameter `paramName` is present or its value compares with
// `paramValue` by `comparisonMethod`, the attribution event `attributionEventName` is sent too.
// The rules arrive as a JSON array of these records; each is validated once with Build, and only a
// rule whose Build succeeded is asked.
//
//   CustomRuleEvent rule;                       // {"eventName": "END", "paramName": "result",
//   engine::FromJson(text, rule);               //  "paramValue": "win", "comparisonMethod": "=",
//   if (rule.Build()) {                         //  "attributionEventName": "af_win"}
//       if (auto name = rule.ProcessEvent(&parameters)) SendAttribution(*name);
//   }
//
// Numeric operators read the parameter value and every listed value as 32-bit decimal integers; a
// value that does not read as one never matches. "=" compares texts exactly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/rt/VariantMap.h"
#include "framework/services/analytics/ICustomRuleEvent.h"

namespace game {

class CustomRuleEvent : public brume::ICustomRuleEvent {
public:
    enum class eCompareType : int {
        None = 0,
        Equal = 1,       // "="
        More = 2,        // ">": above at least one listed value
        Less = 3,        // "<": below at least one listed value
        Equal_More = 4,  // ">="
        Equal_Less = 5,  // "<="
        Inside = 6,      // "><": strictly between the two listed values
        Outside = 7,     // "<>": strictly outside the two listed values
    };

    // An event's parameters; null when the event was sent without any.
    using Parameters = const engine::VariantMap*;
    // A member of this class rather than a bound callable, so that a copied or moved rule matches
    // with its own fields.
    using Matcher = std::optional<std::string> (CustomRuleEvent::*)(Parameters) const;

    // Read from JSON, under exactly these keys.
    std::string eventName;             // required
    std::string paramName;             // empty: the event alone matches
    std::string paramValue;            // values separated by ";"; empty: the parameter's presence matches
    std::string comparisonMethod;      // required when paramValue is given
    std::string attributionEventName;  // required

    ENGINE_REFLECT(eventName, paramName, paramValue, comparisonMethod, attributionEventName)

    // Set by Build.
    eCompareType compareType = eCompareType::None;
    std::vector<std::int32_t> intValueList;
    std::vector<std::string> stringValueList;
    Matcher callbackMethod = nullptr;

    // Validates the rule and chooses its matcher; false when the rule is unusable and must be
    // dropped (it then keeps whatever was set before the failure).
    bool Build();
    // The attribution event to send for this event, or none. A rule that was never built answers none.
    std::optional<std::string> ProcessEvent(Parameters parameters) const;
    std::optional<std::string> ProcessEvent(const engine::VariantMap& parameters) const override {
        return ProcessEvent(&parameters);
    }
    const std::string& WatchedEventName() const override { return eventName; }

    // The rules of the remote text (a JSON array of rule records) that build, in array order; the
    // analytics hub's reader.
    static brume::CustomRuleList ReadRules(std::string_view text);

    // The matchers Build chooses between.
    std::optional<std::string> ProcessEventNameOnly(Parameters parameters) const;
    std::optional<std::string> ProcessEventNameAndParamName(Parameters parameters) const;
    std::optional<std::string> ProcessEventNameAndParamNameAndValue(Parameters parameters) const;

    // The operator of a comparison text; None for any text that is not one of the seven.
    static eCompareType ParseCompareType(const std::string& method);
    // The text form of a parameter value: an integer in decimal, a text unchanged, a flag as "True" or
    // "False", a fraction in the general form.
    static std::string TextForm(const engine::VariantValue& value);

private:
    bool Matches(const std::string& text) const;
    bool MatchesNumber(std::int32_t value) const;
};

}  // namespace game
