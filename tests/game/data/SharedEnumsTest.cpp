/*
 * Checks the name and number forms of the shared enums and the saved form of RewardData. The enum
 * tests go both ways: ToString turns a member into its name, and ParseEnumText turns a name or a
 * number back into a member, with nullopt for a text that matches neither. The reward tests depend
 * on the numbers, because a record's JSON holds its type as an integer. The tests share no state,
 * so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/RecordJson.h"
#include "game/battle/HitEnums.h"
#include "game/data/RewardData.h"
#include "game/data/SharedEnums.h"

namespace game {
namespace {

// Every member's name and value, as saved records, tables and analytics read them.
TEST(SharedEnumsTest, NamesAndValuesAreTheGamesOwn) {
    const struct {
        std::string text;
        int value;
        std::string expected;
    } cases[] = {
        {ToString(RewardType::None), -1, "None"},
        {ToString(RewardType::GOLD), 0, "GOLD"},
        {ToString(RewardType::DICE), 7, "DICE"},
        {ToString(RewardType::LENGTH), 8, "LENGTH"},
        {ToString(CurrencyType::Invalid), -1, "Invalid"},
        {ToString(CurrencyType::GOLD), 0, "GOLD"},
        {ToString(CurrencyType::DIAMOND), 1, "DIAMOND"},
        {ToString(CurrencyType::RANDOM_ADS), 6, "RANDOM_ADS"},
        {ToString(CurrencyType::LENGTH), 7, "LENGTH"},
        {ToString(GameMode::STORY), 4, "STORY"},
        {ToString(GameDifficult::NUM), 3, "NUM"},
        {ToString(BoosterType::MP), 2, "MP"},
        {ToString(BoosterType::NUM), 3, "NUM"},
        {ToString(TaskType::WinMatchRow), 0, "WinMatchRow"},
        {ToString(TaskType::WinMatch), 7, "WinMatch"},
        {ToString(TaskType::Length), 8, "Length"},
        {ToString(TypeGoldShop::PackIAP), 1, "PackIAP"},
        {ToString(FighterUnlockReason::CHEAT), -1, "CHEAT"},
        {ToString(FighterUnlockReason::IAP_PACK), 4, "IAP_PACK"},
        {ToString(FighterUnlockReason::DAILY), 9, "DAILY"},
        {ToString(RewardReason::IAP_PACK), 3, "IAP_PACK"},
        {ToString(HitDataIndexName::ULTI_MOVE_WAIT), 49, "ULTI_MOVE_WAIT"},
        {ToString(HitType::Broken), 2, "Broken"},
        {ToString(CombatType::None), -1, "None"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.value;
    // The loop above compares names and prints `value` to label a failed row; these casts compare
    // the numbers themselves.
    EXPECT_EQ(static_cast<int>(CurrencyType::RANDOM_ADS), 6);
    EXPECT_EQ(static_cast<int>(FighterUnlockReason::DAILY), 9);
    EXPECT_EQ(static_cast<int>(HitDataIndexName::ULTI_MOVE_BIG), 100);
    // An undeclared value still shows, as its number.
    EXPECT_EQ(ToString(static_cast<RewardType>(42)), "42");
}

TEST(SharedEnumsTest, TextsParseByExactNameOrDeclaredNumber) {
    EXPECT_EQ(ParseEnumText<CurrencyType>("REAL_MONEY"), CurrencyType::REAL_MONEY);
    EXPECT_EQ(ParseEnumText<CurrencyType>("3"), CurrencyType::REAL_MONEY);
    EXPECT_EQ(ParseEnumText<CurrencyType>("-1"), CurrencyType::Invalid);
    EXPECT_EQ(ParseEnumText<TaskType>("KillHeroes"), TaskType::KillHeroes);
    // Case counts: "gold" is not GOLD.
    EXPECT_EQ(ParseEnumText<CurrencyType>("gold"), std::nullopt);
    // A number must belong to a member. ToString is more lenient and prints an undeclared number,
    // so its output does not always parse back.
    EXPECT_EQ(ParseEnumText<CurrencyType>("12"), std::nullopt);
    EXPECT_EQ(ParseEnumText<CurrencyType>(""), std::nullopt);
    // The whole text has to match; a leading number with something after it is refused.
    EXPECT_EQ(ParseEnumText<CurrencyType>("1x"), std::nullopt);
}

TEST(RewardDataTest, DefaultIsZeroGoldAndBothAmountNamesAreOneValue) {
    RewardData reward;
    EXPECT_EQ(reward._Type, RewardType::GOLD);
    EXPECT_EQ(reward.CurrentAmount(), 0);

    // Both setters write one stored amount: 5 set as current reads back as origin, then 9 set as
    // origin replaces it, and the JSON has a single _Amount.
    reward.SetCurrentAmount(5);
    EXPECT_EQ(reward.OriginAmount(), 5);
    reward.SetOriginAmount(9);
    EXPECT_EQ(reward.CurrentAmount(), 9);
    EXPECT_EQ(engine::ToJson(reward), R"({"_Type":0,"_Amount":9})");
}

TEST(RewardDataTest, DuplicateIsADistinctRecord) {
    const RewardData source(RewardType::CHARACTER, 8);
    RewardData copy = source.DuplicateData();
    EXPECT_EQ(copy, source);
    copy.SetCurrentAmount(3);
    EXPECT_EQ(source.CurrentAmount(), 8);
}

TEST(RewardDataTest, ReadsFromItsSavedKeys) {
    RewardData reward;
    // Fatal on failure, as the comparison below means nothing for a record that was not read.
    ASSERT_TRUE(engine::FromJson(R"({"_Type":7,"_Amount":4})", reward));
    EXPECT_EQ(reward, RewardData(RewardType::DICE, 4));
}

}  // namespace
}  // namespace game
