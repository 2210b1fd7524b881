/*
 * Checks punch chains: skills that take their owner through a list of melee steps, each with a
 * clip, a push and a timed hit box. The tests build the steps as JSON, start the chain through the
 * ultimate state or fire it directly, and then watch the opponent's health, the chain's index and
 * the owner's state. The expected frame numbers follow from clip lengths and window times, so
 * changing either moves them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/battle/FighterPhysicController.h"
#include "game/skills/PunchChainSkill.h"
#include "game/skills/ScriptedSkillWorld.h"

namespace game {
namespace {

using skill_world::ScriptedSkillWorld;
using skill_world::SkillWorld;

// One melee step: its clip, its lunge along x and one window of [begin, end] seconds whose box sits
// `reach` in front of the owner (the opponent stands at x 3).
std::string Step(const char* clip, float lunge, const char* hit, float begin, float end, float reach) {
    // The hit argument goes into the JSON without quotes, so it must be the text of a number,
    // while the clip name gets its quotes here. to_string writes floats with six decimals, 0.06 as
    // 0.060000.
    return R"({"animeName": ")" + std::string(clip) + R"(", "forceInfo": {"force": [)" +
           std::to_string(lunge) + R"(, 0], "endTime": 0.1}, "hitEvent": [{"combatType": 0, "hitIndex": )" +
           hit + R"(, "hitBeginTime": )" + std::to_string(begin) + R"(, "hitEndTime": )" +
           std::to_string(end) + R"(, "hitCollider": {"localPos": [)" + std::to_string(reach) +
           R"(, 1.2, 0], "size": [1.6, 1.2]}}]})";
}

class PunchChainSkillTest : public ::testing::Test {
protected:
    PunchChainSkillTest() {
        // Strikes land where they stand: no knock-back carries the opponent away.
        w.npc->physicHandler()->SetEnabled(false);
    }
    int Taken() const { return w.npc->maxHP() - w.npc->HP(); }
    // Answers the clip's progress as a fraction of its length, so a value above 1 means it has run
    // past its end without a restart. The player's animator must be a BruModelAnimator.
    float StrikeTime() const {
        const auto* model = dynamic_cast<const brume::BruModelAnimator*>(w.player->Animator());
        return model->animator()->currentStateInfo().normalizedTime;
    }

    ScriptedSkillWorld w;
};

// Steps last their clips' lengths (Strike 0.31 s twice, Finish 0.21 s), each timer restarting at
// the switch, whose frame tests no window.
TEST_F(PunchChainSkillTest, TheUltimateChainStrikesInEachWindowAndEndsAfterItsLastClip) {
    w.AddTemplate("Skills/Chain", R"({"UltimateHitPunchControlSkill": {"animationHitData": [)" +
                                      Step("Strike", 6, "50", 0.06f, 0.2f, 2.0f) + ", " +
                                      Step("Strike", 0, "50", 0.06f, 0.2f, 0.0f) + ", " +
                                      Step("Finish", 0, "100", 0.06f, 0.15f, 2.0f) + "]}}");
    engine::Ref<UltimateHitPunchControlSkill> chain(
        w.EnterUltimate<UltimateHitPunchControlSkill>(w.player, "Skills/Chain"));
    ASSERT_NE(chain.get(), nullptr);
    EXPECT_TRUE(SkillWorld::Plays(w.player, "Strike"));
    std::vector<std::pair<int, int>> landed;  // frame, damage
    std::vector<int> steps;                   // frames on which the step changed
    float strikeAtSecondStep = -1.0f;
    int ended = -1;
    for (int frame = 1; frame <= 60 && ended < 0; ++frame) {
        const int before = Taken();
        const int index = chain->currentIndex();
        w.Frames(1);
        if (Taken() != before) landed.emplace_back(frame, Taken() - before);
        // Ended is asked before currentIndex, because the handle may be null once the chain is
        // gone.
        if (SkillWorld::Ended(chain)) {
            ended = frame;
        } else if (chain->currentIndex() != index) {
            steps.push_back(frame);
            if (chain->currentIndex() == 1) strikeAtSecondStep = StrikeTime();
        }
    }
    // With frames of 1/60 s, the 0.31 s of Strike are first passed at frame 19 and again 19 frames
    // later, at 38. The 0.21 s of Finish take 13 more, which gives 51.
    EXPECT_EQ(steps, (std::vector<int>{19, 38}));
    EXPECT_EQ(ended, 51);
    // A window that opens at 0.06 s is first met in the fourth frame of its step: frame 4, then 38
    // + 4 = 42. The middle step lands nothing, since its reach of 0 keeps the box at the owner,
    // away from the opponent.
    EXPECT_EQ(landed, (std::vector<std::pair<int, int>>{{4, 20}, {42, 50}}));
    EXPECT_GT(strikeAtSecondStep, 1.0f) << "the repeated clip was not restarted";
    EXPECT_EQ(w.player->stateID(), StateID::IdleStateID);
}

TEST_F(PunchChainSkillTest, AStepLungesItsOwnerTowardTheOpponent) {
    w.AddTemplate("Skills/Chain", R"({"UltimateHitPunchControlSkill": {"animationHitData": [)" +
                                      Step("Strike", 6, "50", 0.06f, 0.2f, 0.0f) + "]}}");
    const float before = w.player->transform().position().x;
    w.EnterUltimate<UltimateHitPunchControlSkill>(w.player, "Skills/Chain");
    w.Frames(6);
    EXPECT_GT(w.player->transform().position().x, before + 0.2f);
}

TEST_F(PunchChainSkillTest, AChainWithoutStepsEndsTheUltimateAtItsStart) {
    w.AddTemplate("Skills/Chain", R"({"UltimateHitPunchControlSkill": {"animationHitData": []}})");
    // EnterUltimate answers only a skill that is still started, so one that ended while the state
    // was entered can come back null. That is why no assertion on the pointer comes first, unlike
    // in the full chain's test.
    engine::Ref<UltimateHitPunchControlSkill> chain(
        w.EnterUltimate<UltimateHitPunchControlSkill>(w.player, "Skills/Chain"));
    EXPECT_TRUE(SkillWorld::Ended(chain));
    EXPECT_EQ(w.player->stateID(), StateID::IdleStateID);
}

TEST_F(PunchChainSkillTest, ThePlainChainHidesOnceItsOwnerReels) {
    w.AddTemplate("Skills/Chain", R"({"HitPunchControlSkill": {"animationHitData": [)" +
                                      Step("Strike", 0, "50", 0.06f, 0.2f, 0.0f) + "]}}");
    engine::Ref<HitPunchControlSkill> chain(w.Fire<HitPunchControlSkill>("Skills/Chain", {}));
    w.Frames(2);
    ASSERT_FALSE(SkillWorld::Ended(chain));
    // This chain was fired directly, so no ultimate state hides it on exit; it has to notice the
    // owner's state itself, which takes a frame.
    w.player->ChangeState(w.player->hittedState.get());
    w.Frames(1);
    EXPECT_TRUE(SkillWorld::Ended(chain));
}

}  // namespace
}  // namespace game
