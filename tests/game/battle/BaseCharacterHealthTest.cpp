/*
 * Checks the health and energy rules of a fighter: how its maximum is worked out when it is
 * initialised, what reaches the panel, and what training and revival do to the values. The table
 * test sets up profile, story and side percentages first and then calls InitFighter, which reads
 * them. The other tests start from a finished fight and go through the setters, with panel
 * callbacks collecting the reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/battle/FighterWorld.h"

namespace game {
namespace {

using fighter_world::FighterWorld;

struct MaxHealthCase {
    const char* name;
    bool opponent;
    // A fraction added to one, so 0.3 turns a base of 1000 into 1300.
    float sidePercent;
    // How often AddMatchCount is called before the fighter is built; 1 stands for the very first
    // match, where the opponent's base is halved.
    int matchCount;
    bool healthBooster;  // booster row 0 is 0.1
    // A zero-based index into storyStrip: with {700, 800}, progress 1 picks 800 and progress 2 is
    // already past the end.
    int storyProgress;
    std::vector<int> storyStrip;
    int powerMaxHP;
    int expected;
};

class MaxHealthTest : public testing::TestWithParam<MaxHealthCase> {};

// The maximum is base x (1 + side percentage + booster), as in 1000 x (1 + 0.25 + 0.1) = 1350 for
// the boosted player. A new fighter starts with full health and 100 energy.
TEST_P(MaxHealthTest, BaseTimesOnePlusTheSidePercentage) {
    const MaxHealthCase& c = GetParam();
    FighterWorld world;
    for (int i = 0; i < c.matchCount; ++i) world.profile().AddMatchCount();
    world.profile().SetStoryModeProgress(c.storyProgress);
    FighterWorld::InstallStory(c.storyStrip);
    if (c.healthBooster) world.TakeBooster(BoosterType::HP);
    (c.opponent ? GlobalInfo::PercentValueHP_P2 : GlobalInfo::PercentValueHP_P1) = c.sidePercent;

    // The cast gives both branches of the conditional one common type, as the two spawn calls
    // return different classes.
    BaseCharacter* fighter = c.opponent ? static_cast<BaseCharacter*>(world.SpawnNpc()) : world.SpawnPlayer();
    fighter->InitFighter(c.opponent ? fighter_world::kNpcId : fighter_world::kPlayerId, fighter_world::Info(),
                         fighter_world::Power(c.powerMaxHP));
    EXPECT_EQ(fighter->maxHP(), c.expected);
    EXPECT_EQ(fighter->HP(), c.expected);
    EXPECT_EQ(fighter->MP(), 100.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MaxHealthTest,
    testing::Values(
        // In the very first match the opponent has half its base, whatever its side's percentage.
        MaxHealthCase{"OpponentFirstMatch", true, 0.3f, 1, false, 0, {}, 1000, 500},
        MaxHealthCase{"OpponentSecondMatch", true, 0.3f, 2, false, 0, {}, 1000, 1300},
        // The player's health booster adds to its side's percentage; the opponent never gets it.
        MaxHealthCase{"PlayerWithBooster", false, 0.25f, 1, true, 0, {}, 1000, 1350},
        MaxHealthCase{"OpponentIgnoresTheBooster", true, 0.0f, 2, true, 0, {}, 1000, 1000},
        // The story strip gives the opponent's base while it lasts...
        MaxHealthCase{"StoryStrip", true, 0.0f, 2, false, 1, {700, 800}, 1000, 800},
        // ...and past it the opponent's own MaxHP counts.
        MaxHealthCase{"PastTheStoryStrip", true, 0.0f, 2, false, 2, {700, 800}, 1000, 1000},
        // Halves round to the even neighbour: 1001 x 0.5 = 500.5, 1005 x 0.5 = 502.5.
        MaxHealthCase{"HalfRoundsDown", true, 0.0f, 1, false, 0, {}, 1001, 500},
        MaxHealthCase{"HalfRoundsDownAgain", true, 0.0f, 1, false, 0, {}, 1005, 502},
        MaxHealthCase{"HalfRoundsUp", true, 0.0f, 1, false, 0, {}, 1007, 504}),
    [](const testing::TestParamInfo<MaxHealthCase>& info) { return std::string(info.param.name); });

class BaseCharacterHealthTest : public testing::Test {
protected:
    FighterWorld world;
};

TEST_F(BaseCharacterHealthTest, HealthAndEnergyAreReportedToThePanelWithinTheirRanges) {
    auto [player, npc] = world.MakeFight();
    auto* panel = engine::SceneObject::Create("Panel")->AddComponent<BattleInfo>();
    std::vector<float> health;
    std::vector<float> energy;
    panel->UpdateHP = [&](float fraction) { health.push_back(fraction); };
    panel->UpdateMP = [&](float mp) { energy.push_back(mp); };
    player->SetBattleInfo(panel);

    // The panel receives health as a fraction of the maximum, here 250 / 1000 = 0.25, but energy
    // as a plain number held between 0 and 100.
    player->SetHP(250);
    player->SetHP(1500);  // above the maximum: kept, reported as full
    player->SetMP(-3.0f);
    player->SetMP(40.5f);
    player->SetMP(400.0f);
    EXPECT_EQ(health, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_EQ(energy, (std::vector<float>{0.0f, 40.5f, 100.0f}));
    EXPECT_EQ(player->HP(), 1500);

    player->SetBattleInfo(nullptr);  // no panel: nothing is reported, nothing else changes
    player->SetHP(10);
    EXPECT_EQ(player->HP(), 10);
    EXPECT_EQ(health.size(), 2u);
}

TEST_F(BaseCharacterHealthTest, TrainingRefillsHealthAndKeepsEnergyFull) {
    auto [player, npc] = world.MakeFight();
    world.profile().SetCurrentGameMode(GameMode::TRAINING);
    auto* panel = engine::SceneObject::Create("Panel")->AddComponent<BattleInfo>();
    std::vector<float> health;
    int energyReports = 0;
    panel->UpdateHP = [&](float fraction) { health.push_back(fraction); };
    panel->UpdateMP = [&](float) { ++energyReports; };
    player->SetBattleInfo(panel);

    // A blow below zero is turned into a full refill before it is reported, so the panel sees one
    // report of 1.0 and never an empty bar.
    player->SetHP(-20);
    EXPECT_EQ(player->HP(), 1000);
    EXPECT_EQ(health, (std::vector<float>{1.0f}));
    player->SetMP(3.0f);
    EXPECT_EQ(player->MP(), 100.0f);
    // Energy is already full and stays so, therefore SetMP(3) must not send the panel a report at
    // all.
    EXPECT_EQ(energyReports, 0);
    world.harness().RunFrames(2);
    EXPECT_FALSE(player->isDead());
}

TEST_F(BaseCharacterHealthTest, ReviveGivesHalfTheMaximumRoundedDownAndGoesIdle) {
    // An odd maximum makes the rounding visible: half of 1001 is 500.5, and the revived fighter
    // gets 500.
    auto [player, npc] = world.MakeFight(1001);
    ASSERT_EQ(player->maxHP(), 1001);
    player->SetHP(0);
    ASSERT_TRUE(player->isDead());
    ASSERT_FALSE(player->bodyCollider()->enabled());

    player->OnReborn();
    EXPECT_EQ(player->HP(), 500);
    EXPECT_FALSE(player->isDead());
    EXPECT_TRUE(player->bodyCollider()->enabled());
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

TEST_F(BaseCharacterHealthTest, TheDigestFollowsHealthPositionAndState) {
    auto [player, npc] = world.MakeFight();
    auto& registry = engine::DigestRegistry::Current();
    const std::uint64_t start = registry.Compute();
    player->SetHP(999);
    const std::uint64_t hurt = registry.Compute();
    EXPECT_NE(hurt, start);
    // Moving the opponent away and back to x 3 must restore the earlier digest, which shows that
    // it depends on the present values and not on how they were reached. No frame runs in between,
    // so nothing else can change it.
    npc->transform().SetPosition({3.5f, 0, 0});
    EXPECT_NE(registry.Compute(), hurt);
    npc->transform().SetPosition({3, 0, 0});
    EXPECT_EQ(registry.Compute(), hurt);
    player->ChangeState(player->moveState.get());
    EXPECT_NE(registry.Compute(), hurt);
}

}  // namespace
}  // namespace game
