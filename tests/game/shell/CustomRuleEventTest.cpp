/*
 * Follows a CustomRuleEvent through its three stages: text fields read from JSON, Build() turning
 * them into an operator and value lists, and ProcessEvent() answering the attribution event name
 * when the parameters match. Build() has to succeed first, as an unbuilt rule answers nothing. "="
 * compares text, while the other operators compare whole numbers, and this split decides both
 * which values Build() accepts and which parameters can match. The helpers make rules and
 * parameter maps, so the tables hold just the data and the expected result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/RecordJson.h"
#include "engine/rt/VariantMap.h"
#include "game/shell/CustomRuleEvent.h"

namespace game {
namespace {

using Compare = CustomRuleEvent::eCompareType;

// Returns the rule as read and not yet built, so the caller can check Build() itself. The
// expectation prints the JSON when it cannot be read.
CustomRuleEvent Rule(const std::string& json) {
    CustomRuleEvent rule;
    EXPECT_TRUE(engine::FromJson(json, rule, "rule")) << json;
    return rule;
}

// Fills in the two names Build() insists on and leaves the rule unbuilt. Empty strings for all
// three arguments give a rule on the event alone. The event name takes no part in matching here,
// because ProcessEvent() receives parameters and no name.
CustomRuleEvent Rule(std::string param, std::string values, std::string method) {
    CustomRuleEvent rule;
    rule.eventName = "END";
    rule.paramName = std::move(param);
    rule.paramValue = std::move(values);
    rule.comparisonMethod = std::move(method);
    rule.attributionEventName = "af_end";
    return rule;
}

engine::VariantMap With(const std::string& key, engine::VariantValue value) {
    engine::VariantMap parameters;
    parameters.Set(key, std::move(value));
    return parameters;
}

// Besides telling whether the rule matched, it checks that a match answers the rule's own
// attribution event.
bool Fires(const CustomRuleEvent& rule, const engine::VariantMap& parameters) {
    const std::optional<std::string> answer = rule.ProcessEvent(parameters);
    if (answer) {
        EXPECT_EQ(*answer, rule.attributionEventName);
    }
    return answer.has_value();
}

TEST(CustomRuleEventTest, BuildRefusesRulesItCannotUse) {
    struct Case {
        const char* json;
        bool usable;
    };
    // A parameter may stand without value and operator, but a value needs an operator, spelled
    // exactly: " >" is refused. For the numeric operators each piece between semicolons must be a
    // whole number that fits 32 bits, so "3;;4" fails on its empty middle and 99999999999 on its
    // size, while " +3 ; -4 " passes with its blanks and signs. "><" and "<>" need exactly two
    // bounds. "=" takes pieces as text, so "a;;b" is usable.
    const std::vector<Case> cases = {
        {R"({"eventName": "END", "attributionEventName": "af_end"})", true},
        {R"({"eventName": "END", "paramName": "result", "attributionEventName": "af_end"})", true},
        {R"({"eventName": "END", "paramName": "level", "paramValue": "3", "comparisonMethod": ">",
             "attributionEventName": "af_end"})",
         true},
        {R"({"attributionEventName": "af_end"})", false},
        {R"({"eventName": "", "attributionEventName": "af_end"})", false},
        {R"({"eventName": "END"})", false},
        {R"({"eventName": "END", "paramName": "level", "paramValue": "3", "attributionEventName": "af"})",
         false},
        {R"({"eventName": "END", "paramName": "level", "paramValue": "3", "comparisonMethod": "==",
             "attributionEventName": "af"})",
         false},
        {R"({"eventName": "END", "paramName": "level", "paramValue": "3", "comparisonMethod": " >",
             "attributionEventName": "af"})",
         false},
        {R"({"eventName": "END", "paramName": "level", "paramValue": "3;x", "comparisonMethod": ">",
             "attributionEventName": "af"})",
         false},
        {R"({"eventName": "END", "paramName": "level", "paramValue": "2.5", "comparisonMethod": "<=",
             "attributionEventName": "af"})",
         false},
        {R"({"eventName": "END", "paramName": "level", "paramValue": "3;;4", "comparisonMethod": ">",
             "attributionEventName": "af"})",
         false},
        {R"({"eventName": "END", "paramName": "level", "paramValue": "99999999999", "comparisonMethod": ">",
             "attributionEventName": "af"})",
         false},
        {R"({"eventName": "END", "paramName": "level", "paramValue": "1;2;3", "comparisonMethod": "><",
             "attributionEventName": "af"})",
         false},
        {R"({"eventName": "END", "paramName": "level", "paramValue": "1", "comparisonMethod": "<>",
             "attributionEventName": "af"})",
         false},
        {R"({"eventName": "END", "paramName": "result", "paramValue": "a;;b", "comparisonMethod": "=",
             "attributionEventName": "af"})",
         true},
        {R"({"eventName": "END", "paramName": "level", "paramValue": " +3 ; -4 ", "comparisonMethod": ">",
             "attributionEventName": "af"})",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        CustomRuleEvent rule = Rule(c.json);
        EXPECT_EQ(rule.Build(), c.usable);
        if (c.usable) {
            // Checked for usable rules alone; nothing is claimed about the callback after a
            // refused Build().
            EXPECT_NE(rule.callbackMethod, nullptr);
        }
    }
}

TEST(CustomRuleEventTest, BuildParsesTheOperatorAndTheValues) {
    CustomRuleEvent interval = Rule("level", "30;10", "><");
    ASSERT_TRUE(interval.Build());
    EXPECT_EQ(interval.compareType, Compare::Inside);
    // Sorting lets the interval test rely on the first number being the lower bound. The text list
    // below keeps the order in which the rule was written.
    EXPECT_EQ(interval.intValueList, (std::vector<std::int32_t>{10, 30})) << "the bounds are put in order";
    EXPECT_EQ(interval.stringValueList, (std::vector<std::string>{"30", "10"}));

    CustomRuleEvent text = Rule("result", "win;;draw", "=");
    ASSERT_TRUE(text.Build());
    EXPECT_EQ(text.compareType, Compare::Equal);
    // Splitting keeps the empty middle piece, so an empty text is itself a value the rule can
    // equal.
    EXPECT_EQ(text.stringValueList, (std::vector<std::string>{"win", "", "draw"}));
    // No numbers are parsed for "=", which is why words are allowed there.
    EXPECT_TRUE(text.intValueList.empty());

    // The two characters count in order: ">=" is an operator, while "=>" gives None, the same
    // answer as for no known operator.
    const std::vector<std::pair<const char*, Compare>> methods = {
        {"=", Compare::Equal},       {">", Compare::More},        {"<", Compare::Less},
        {">=", Compare::Equal_More}, {"<=", Compare::Equal_Less}, {"><", Compare::Inside},
        {"<>", Compare::Outside},    {"=>", Compare::None},
    };
    for (const auto& [method, type] : methods)
        EXPECT_EQ(CustomRuleEvent::ParseCompareType(method), type) << method;
}

TEST(CustomRuleEventTest, RulesAnswerTheirAttributionEventForTheEventsTheyMatch) {
    struct Case {
        const char* what;
        CustomRuleEvent rule;
        engine::VariantMap parameters;
        bool fires;
    };
    // One matching value is enough: 15 passes "10;20" with ">" because of 10 and with "<" because
    // of 20. The interval operators leave out their bounds, so with 10 and 30 "inside" covers 11
    // to 29, "outside" begins at 9 and 31, and the bounds match neither. For "=" the parameter is
    // turned into text first, a flag becoming "True" with a capital. For the numeric operators the
    // text "11" counts as a number, but 2.5, a word or a flag never matches. An empty text still
    // counts as present.
    const std::vector<Case> cases = {
        {"text equal", Rule("result", "win", "="), With("result", std::string("win")), true},
        {"text differs", Rule("result", "win", "="), With("result", std::string("lose")), false},
        {"text case counts", Rule("result", "win", "="), With("result", std::string("Win")), false},
        {"text blanks count", Rule("result", "win", "="), With("result", std::string("win ")), false},
        {"second text", Rule("result", "win;draw", "="), With("result", std::string("draw")), true},
        {"integer as text", Rule("level", "12", "="), With("level", 12), true},
        {"flag as text", Rule("first", "True", "="), With("first", true), true},
        {"fraction as text", Rule("ratio", "1.5", "="), With("ratio", 1.5f), true},
        {"above one of them", Rule("level", "10;20", ">"), With("level", 15), true},
        {"above none", Rule("level", "10;20", ">"), With("level", 5), false},
        {"below one of them", Rule("level", "10;20", "<"), With("level", 15), true},
        {"below none", Rule("level", "10;20", "<"), With("level", 25), false},
        {"at least", Rule("level", "10", ">="), With("level", 10), true},
        {"at most", Rule("level", "10", "<="), With("level", 10), true},
        {"not at most", Rule("level", "10", "<="), With("level", 11), false},
        {"numeric text value", Rule("level", "10", ">"), With("level", std::string("11")), true},
        {"64-bit value", Rule("level", "10", ">"), With("level", std::int64_t{11}), true},
        {"fraction never numeric", Rule("level", "1", ">"), With("level", 2.5f), false},
        {"word never numeric", Rule("level", "1", ">"), With("level", std::string("many")), false},
        {"flag never numeric", Rule("level", "0", ">"), With("level", true), false},
        {"inside lower bound", Rule("level", "30;10", "><"), With("level", 10), false},
        {"inside upper bound", Rule("level", "30;10", "><"), With("level", 30), false},
        {"inside 11", Rule("level", "30;10", "><"), With("level", 11), true},
        {"inside 29", Rule("level", "30;10", "><"), With("level", 29), true},
        {"outside 9", Rule("level", "30;10", "<>"), With("level", 9), true},
        {"outside 31", Rule("level", "30;10", "<>"), With("level", 31), true},
        {"outside 10", Rule("level", "30;10", "<>"), With("level", 10), false},
        {"outside 30", Rule("level", "30;10", "<>"), With("level", 30), false},
        {"parameter missing", Rule("level", "10", ">"), With("other", 50), false},
        {"presence only", Rule("result", "", ""), With("result", std::string("")), true},
        {"presence, absent", Rule("result", "", ""), With("other", 1), false},
        {"event alone", Rule("", "", ""), With("anything", 1), true},
    };
    // Taken by value because the table is const and Build() changes the rule.
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        // A rule that does not build ends the whole test here, since a failed match after it would
        // say nothing about matching.
        ASSERT_TRUE(c.rule.Build());
        EXPECT_EQ(Fires(c.rule, c.parameters), c.fires);
    }
}

// A null argument stands for an event sent with no parameters at all, unlike a map that merely
// lacks the wanted one. Presence and value rules both need something to look up, so the rule on
// the event alone is the one that matches.
TEST(CustomRuleEventTest, AnEventSentWithoutParametersMatchesOnlyARuleWithoutAParameter) {
    CustomRuleEvent eventOnly = Rule("", "", "");
    CustomRuleEvent presence = Rule("result", "", "");
    CustomRuleEvent value = Rule("result", "win", "=");
    ASSERT_TRUE(eventOnly.Build() && presence.Build() && value.Build());
    EXPECT_EQ(eventOnly.ProcessEvent(nullptr), std::optional<std::string>("af_end"));
    EXPECT_EQ(presence.ProcessEvent(nullptr), std::nullopt);
    EXPECT_EQ(value.ProcessEvent(nullptr), std::nullopt);
}

TEST(CustomRuleEventTest, ACopiedRuleMatchesWithItsOwnFieldsAndAnUnbuiltRuleNeverMatches) {
    CustomRuleEvent original = Rule("level", "10", ">");
    ASSERT_TRUE(original.Build());
    // Copied after Build(), so the copies must carry the parsed lists and a working callback
    // without being built again.
    std::vector<CustomRuleEvent> rules{original, original};
    // Changed after Build() and still expected in the answer, so the name is read when the rule
    // matches and not stored by Build().
    rules[1].attributionEventName = "af_other";
    // Separates the copies from their source: they still compare 11 with 10 and match, while the
    // original now compares 11 with 1000 and does not. A callback tied to the original object
    // would make the copies fail here.
    original.intValueList = {1000};
    EXPECT_EQ(rules[0].ProcessEvent(With("level", 11)), std::optional<std::string>("af_end"));
    EXPECT_EQ(rules[1].ProcessEvent(With("level", 11)), std::optional<std::string>("af_other"));
    EXPECT_EQ(original.ProcessEvent(With("level", 11)), std::nullopt);

    // Once built, this rule would match whatever parameters come, so the missing Build() is the
    // sole reason for no answer.
    const CustomRuleEvent unbuilt = Rule("", "", "");
    EXPECT_EQ(unbuilt.ProcessEvent(With("level", 11)), std::nullopt);
}

TEST(CustomRuleEventTest, OnlyTheFiveTextFieldsAreReadFromJson) {
    // The last three keys carry the names of fields that Build() fills. They must be ignored on
    // reading, or a file could set an operator and values that disagree with the text.
    CustomRuleEvent rule = Rule(R"({"eventName": "PLAY", "paramName": "mode", "paramValue": "1",
        "comparisonMethod": "=", "attributionEventName": "af_play", "compareType": 3,
        "intValueList": [7], "stringValueList": ["x"]})");
    EXPECT_EQ(rule.eventName, "PLAY");
    EXPECT_EQ(rule.attributionEventName, "af_play");
    // Still the default, since the 3 in the JSON was ignored and Build() has not run.
    EXPECT_EQ(rule.compareType, Compare::None);
    EXPECT_TRUE(rule.intValueList.empty());
    EXPECT_TRUE(rule.stringValueList.empty());
    // Writing mirrors reading: the parsed fields are left out. Comparing the full string also
    // fixes the order of the keys and the absence of blanks.
    EXPECT_EQ(engine::ToJson(rule),
              R"({"eventName":"PLAY","paramName":"mode","paramValue":"1","comparisonMethod":"=",)"
              R"("attributionEventName":"af_play"})");
}

}  // namespace
}  // namespace game
