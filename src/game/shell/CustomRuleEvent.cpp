/*
 * Turns remotely configured rules into matchers that map an analytics event to an attribution
 * event name. ReadRules parses the records and keeps those that pass Build, which parses the
 * operator and values and picks one of three matching methods. ProcessEvent then calls the chosen
 * method, and value rules go on through TextForm, Matches and, for numeric operators,
 * MatchesNumber. Build must come before ProcessEvent, since it fills the fields the matchers read.
 */
#include "game/shell/CustomRuleEvent.h"

#include <algorithm>
#include <utility>

#include "engine/rt/TextForms.h"
#include "engine/rt/VariantText.h"
#include "framework/core/JsonHelper.h"

namespace game {
namespace {

bool IsInterval(CustomRuleEvent::eCompareType type) {
    return type == CustomRuleEvent::eCompareType::Inside || type == CustomRuleEvent::eCompareType::Outside;
}

}  // namespace

// The text must equal an operator exactly: " >" with a leading space gives None, which makes Build
// reject the rule.
CustomRuleEvent::eCompareType CustomRuleEvent::ParseCompareType(const std::string& method) {
    static const std::pair<const char*, eCompareType> kMethods[] = {
        {"=", eCompareType::Equal},       {">", eCompareType::More},        {"<", eCompareType::Less},
        {">=", eCompareType::Equal_More}, {"<=", eCompareType::Equal_Less}, {"><", eCompareType::Inside},
        {"<>", eCompareType::Outside},
    };
    for (const auto& [text, type] : kMethods) {
        if (method == text) return type;
    }
    return eCompareType::None;
}

std::string CustomRuleEvent::TextForm(const engine::VariantValue& value) {
    return engine::VariantText(value);
}

// The emptiness checks go from the widest rule to the narrowest, so an empty paramName makes
// paramValue and comparisonMethod irrelevant, even if they hold unusable text.
bool CustomRuleEvent::Build() {
    if (eventName.empty() || attributionEventName.empty()) return false;
    if (paramName.empty()) {
        callbackMethod = &CustomRuleEvent::ProcessEventNameOnly;
        return true;
    }
    if (paramValue.empty()) {
        callbackMethod = &CustomRuleEvent::ProcessEventNameAndParamName;
        return true;
    }
    if (comparisonMethod.empty()) return false;
    compareType = ParseCompareType(comparisonMethod);
    if (compareType == eCompareType::None) return false;
    stringValueList = engine::SplitAll(paramValue, ';');
    if (compareType != eCompareType::Equal) {
        // Cleared so that a repeated Build does not append to the numbers of the previous one.
        intValueList.clear();
        for (const std::string& item : stringValueList) {
            const std::optional<std::int32_t> number = engine::ParseInt32(item);
            // One unreadable item rejects the whole rule: "5;x" with ">" is dropped rather than
            // reduced to 5.
            if (!number) return false;
            intValueList.push_back(*number);
        }
        if (IsInterval(compareType)) {
            if (intValueList.size() != 2) return false;
            // Puts the lower bound first, as MatchesNumber expects: "10;5" is stored as 5, 10.
            if (intValueList[1] < intValueList[0]) std::swap(intValueList[0], intValueList[1]);
        }
    }
    // Assigned only after every check, so a new rule whose Build fails keeps a null matcher and
    // ProcessEvent answers none.
    callbackMethod = &CustomRuleEvent::ProcessEventNameAndParamNameAndValue;
    return true;
}

std::optional<std::string> CustomRuleEvent::ProcessEvent(Parameters parameters) const {
    if (callbackMethod == nullptr) return std::nullopt;
    return (this->*callbackMethod)(parameters);
}

std::optional<std::string> CustomRuleEvent::ProcessEventNameOnly(Parameters /*parameters*/) const {
    return attributionEventName;
}

std::optional<std::string> CustomRuleEvent::ProcessEventNameAndParamName(Parameters parameters) const {
    if (parameters == nullptr || !parameters->Contains(paramName)) return std::nullopt;
    return attributionEventName;
}

std::optional<std::string> CustomRuleEvent::ProcessEventNameAndParamNameAndValue(
    Parameters parameters) const {
    if (parameters == nullptr) return std::nullopt;
    const engine::VariantValue* value = parameters->Find(paramName);
    if (value == nullptr) return std::nullopt;
    if (Matches(TextForm(*value))) return attributionEventName;
    return std::nullopt;
}

// With "=", the list "1;2" matches the text "2" but not "02", because no number is parsed on this
// path.
bool CustomRuleEvent::Matches(const std::string& text) const {
    if (compareType == eCompareType::Equal) {
        return std::find(stringValueList.begin(), stringValueList.end(), text) != stringValueList.end();
    }
    const std::optional<std::int32_t> number = engine::ParseInt32(text);
    return number && MatchesNumber(*number);
}

bool CustomRuleEvent::MatchesNumber(std::int32_t v) const {
    // One listed value is enough, so the loosest one decides: with "5;10", ">" accepts 6 because 6
    // > 5, and "<" accepts 9 because 9 < 10.
    const auto any = [this](auto holds) {
        return std::any_of(intValueList.begin(), intValueList.end(), holds);
    };
    switch (compareType) {
        case eCompareType::More:
            return any([v](std::int32_t listed) { return v > listed; });
        case eCompareType::Less:
            return any([v](std::int32_t listed) { return v < listed; });
        case eCompareType::Equal_More:
            return any([v](std::int32_t listed) { return v >= listed; });
        case eCompareType::Equal_Less:
            return any([v](std::int32_t listed) { return v <= listed; });
        // Both interval operators leave out the bounds: for 5 and 10, Inside accepts 6 to 9,
        // Outside accepts 4 or 11, and 5 and 10 themselves match neither.
        case eCompareType::Inside:
            return intValueList.size() == 2 && intValueList[0] < v && v < intValueList[1];
        case eCompareType::Outside:
            return intValueList.size() == 2 && (v < intValueList[0] || v > intValueList[1]);
        default:
            return false;
    }
}

brume::CustomRuleList CustomRuleEvent::ReadRules(std::string_view text) {
    brume::CustomRuleList rules;
    for (CustomRuleEvent& rule : brume::JsonHelper::getJsonArray<CustomRuleEvent>(text)) {
        // The matcher chosen by Build is a member pointer, so it stays valid when the rule is
        // moved into its shared object.
        if (rule.Build()) rules.push_back(std::make_shared<CustomRuleEvent>(std::move(rule)));
    }
    return rules;
}

}  // namespace game
