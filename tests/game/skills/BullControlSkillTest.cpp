/*
 * Runs two charging ultimates and two Bezier helpers through scripted checks. Each charge test
 * registers a JSON template, lets the player enter the ultimate, steps frames of 1/60 s and judges
 * the charge by the health the opponent has lost. The forward-charge fixture reuses the first
 * fixture's template helper and adds pooled marker effects, so the action list that ran shows up
 * as an active object in the scene. Templates and pools must exist before the ultimate is entered.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/battle/FighterPhysicController.h"
#include "game/skills/BaseEffect.h"
#include "game/skills/BullControlSkill.h"
#include "game/skills/ScriptedSkillWorld.h"

namespace game {
namespace {

using skill_world::Act;
using skill_world::Actions;
using skill_world::ScriptedSkillWorld;
using skill_world::SkillWorld;

class BullControlSkillTest : public ::testing::Test {
protected:
    BullControlSkillTest() {
        // Hits land where the opponent stands: no knock-back carries it away.
        w.npc->physicHandler()->SetEnabled(false);
    }
    // A charge that winds up with Cast, dashes with Dash from 0.25 s at 6 units a second, and
    // `more` fields.
    void AddCharge(const std::string& form, const std::string& more) {
        // `more` is spliced in straight after the moveSpeed value, so it has to begin with a
        // comma. `form` becomes the component's name, which lets both charge classes share this
        // template.
        w.AddTemplate("Skills/Charge",
                      R"({")" + form + R"(": {"animList": [{"animName": "Cast", "startTime": 0},
                      {"animName": "Dash", "startTime": 0.25}], "checkHitTime": 0.25, "moveSpeed": 6)" +
                          more + R"(}, "BoxCollider2D": {"size": [1, 1], "offset": [0.5, 1]}})");
    }
    int Taken() const { return w.npc->maxHP() - w.npc->HP(); }

    ScriptedSkillWorld w;
};

TEST_F(BullControlSkillTest, TheWindUpPlaysThenTheDashLandsSmallHitsAtTheirDelayAndTheBigOneEndsIt) {
    AddCharge("BullControlSkill", R"(, "totalHit": 3, "hitDelayTime": 0.1)");
    engine::Ref<BullControlSkill> charge(w.EnterUltimate<BullControlSkill>(w.player, "Skills/Charge"));
    ASSERT_NE(charge.get(), nullptr);
    const float start = w.player->transform().position().x;
    // 1 + 13 frames make 14/60 = 0.233 s, still short of the 0.25 s wind-up; the next two reach
    // 16/60 = 0.267 s, so the dash must have begun.
    w.Frames(1);
    EXPECT_TRUE(SkillWorld::Plays(w.player, "Cast"));
    w.Frames(13);
    EXPECT_FLOAT_EQ(w.player->transform().position().x, start) << "no dash before checkHitTime";
    EXPECT_TRUE(SkillWorld::Plays(w.player, "Cast"));
    w.Frames(2);
    EXPECT_TRUE(SkillWorld::Plays(w.player, "Dash"));

    std::vector<std::pair<int, int>> landed;  // frame, damage
    int ended = -1;
    // Stepping singly ties a loss of health to its frame. After 120 frames without an end, `ended`
    // stays -1 and the comparison with the last hit fails.
    for (int frame = 1; frame <= 120 && ended < 0; ++frame) {
        const int before = Taken();
        w.Frames(1);
        if (Taken() != before) landed.emplace_back(frame, Taken() - before);
        if (SkillWorld::Ended(charge)) ended = frame;
    }
    ASSERT_EQ(landed.size(), 3u);
    EXPECT_EQ(landed[0].second, 20);
    EXPECT_EQ(landed[1].second, 20);
    EXPECT_EQ(landed[2].second, 50);
    // Contacts are processed at most once per 0.1 s: six frames apart at 1/60 s each.
    EXPECT_GE(landed[1].first - landed[0].first, 6);
    EXPECT_GE(landed[2].first - landed[1].first, 6);
    EXPECT_EQ(ended, landed[2].first);
    EXPECT_EQ(w.player->stateID(), StateID::IdleStateID) << "the big hit returns the owner to idle";
}

// The scripted charge's lists mark which of them ran with an effect of their own.
class BullForwardSkillTest : public BullControlSkillTest {
protected:
    BullForwardSkillTest() {
        w.AddTemplate("Effects/Landed", R"({"BaseEffect": {}})");
        w.AddTemplate("Effects/Missed", R"({"BaseEffect": {}})");
        // Pool ids 1 and 2 are the obj_id values that the two action lists spawn below.
        w.Pool(w.player, 1, "Effects/Landed");
        w.Pool(w.player, 2, "Effects/Missed");
        const auto mark = [](const char* id) {
            return Actions({Act("spawn_self", {{"obj_id", id}, {"position", "p2"}})});
        };
        AddCharge("BullForwardSkill",
                  R"(, "hitActionList": )" + mark("1") + R"(, "missActionList": )" + mark("2"));
    }
    // The prefix match accepts a copy whose name has something appended, and inactive copies don't
    // count.
    static int Marks(const char* name) {
        int count = 0;
        for (const BaseEffect* effect : engine::FindObjectsOfType<BaseEffect>())
            count +=
                effect->gameObject().name().rfind(name, 0) == 0 && effect->gameObject().activeSelf() ? 1 : 0;
        return count;
    }
    void RunCharge() {
        engine::Ref<BullForwardSkill> charge(w.EnterUltimate<BullForwardSkill>(w.player, "Skills/Charge"));
        w.harness().RunUntil([&] { return SkillWorld::Ended(charge); }, 120, skill_world::kFrame);
        EXPECT_TRUE(SkillWorld::Ended(charge));
    }
};

TEST_F(BullForwardSkillTest, ALandedContactStartsTheHitList) {
    RunCharge();
    EXPECT_GT(Taken(), 0);
    EXPECT_EQ(Marks("Landed"), 1);
    EXPECT_EQ(Marks("Missed"), 0);
}

TEST_F(BullForwardSkillTest, ABlockedContactStartsTheMissListOnce) {
    w.npc->ChangeState(w.npc->blockState.get());
    RunCharge();
    EXPECT_EQ(Marks("Landed"), 0);
    EXPECT_EQ(Marks("Missed"), 1);
}

TEST(BezierMoveTest, TheCurvesPassThroughTheirWeightedPoints) {
    // At t = 0.5 the weights are 0.25, 0.5, 0.25: x = 0.5 + 0.5 = 1 and y = 0.5 * 2 = 1. The
    // inputs' z of 5 gives 0.
    EXPECT_EQ(BezierMove::CalculateQuadraticBezier03Point(0.5f, {0, 0, 5}, {1, 2, 5}, {2, 0, 5}),
              (engine::Vector3{1, 1, 0}));
    // Weights 1/8, 3/8, 3/8, 1/8 give x = 1.5 + 0.5 = 2 and y = 1.5 + 1.5 = 3; the fifth point,
    // (9, 9, 9), has no part in the result.
    EXPECT_EQ(BezierMove::CalculateQuadraticBezier04Point(0.5f, {0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0},
                                                          {9, 9, 9}),
              (engine::Vector3{2, 3, 0}));
}

}  // namespace
}  // namespace game
