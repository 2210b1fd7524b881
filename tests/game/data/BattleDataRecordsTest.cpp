/*
 * Checks that a force given a negative begin time stores 0 and counts as active at once, and that
 * a clone keeps the settings but not the elapsed time.
 */
#include <gtest/gtest.h>

#include "game/battle/ForceInfo.h"

namespace game {
namespace {

TEST(ForceInfoTest, NegativeBeginStartsAtOnceAndCloneRunsItsOwnClock) {
    ForceInfo authored(FighterForceMode::Continuous, {3.0f, 1.0f}, 2.5f, -0.4f, 0.8f);
    EXPECT_EQ(authored.beginTime, 0.0f);
    EXPECT_TRUE(authored.IsActivated());

    // With 0.5 elapsed against a begin of 0.3 the original is active, while the copy restarts at
    // 0.
    authored.beginTime = 0.3f;
    authored.currentForceTime = 0.5f;
    ForceInfo copy = authored.Clone();
    EXPECT_EQ(copy.mode, FighterForceMode::Continuous);
    EXPECT_EQ(copy.force, engine::Vector2(3.0f, 1.0f));
    EXPECT_EQ(copy.friction, 2.5f);
    EXPECT_EQ(copy.beginTime, 0.3f);
    EXPECT_EQ(copy.endTime, 0.8f);
    EXPECT_EQ(copy.currentForceTime, 0.0f);
    EXPECT_FALSE(copy.IsActivated());
    EXPECT_TRUE(authored.IsActivated());
}

}  // namespace
}  // namespace game
