/*
 * Checks that a table of value and name pairs turns an enum value into its name, and a value not
 * listed there into its number.
 */
#include <gtest/gtest.h>

#include "engine/rt/EnumName.h"

namespace engine {
namespace {

enum class RewardKind { Gold = 1, Gem = 2, Skin = 7 };
constexpr EnumNameEntry<RewardKind> kRewardKindNames[] = {
    {RewardKind::Gold, "Gold"}, {RewardKind::Gem, "Gem"}, {RewardKind::Skin, "Skin"}};

TEST(EnumNameTest, NamesKnownValuesAndNumbersUnknownOnes) {
    EXPECT_EQ(EnumName(RewardKind::Gem, kRewardKindNames), "Gem");
    EXPECT_EQ(EnumName(RewardKind::Skin, kRewardKindNames), "Skin");
    // Valid casts: the enum's underlying type is int.
    EXPECT_EQ(EnumName(static_cast<RewardKind>(5), kRewardKindNames), "5");
    EXPECT_EQ(EnumName(static_cast<RewardKind>(-3), kRewardKindNames), "-3");
}

}  // namespace
}  // namespace engine
