#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "game/battle/BattleManager.h"
#include "game/battle/FighterPhysicController.h"
#include "game/battle/FighterWorld.h"

namespace game {
namespace {

using fighter_world::FighterWorld;
constexpr float kStep = 0.02f;

// What a program answers at each of `steps` physics steps.
std::vector<engine::Vector2> Answers(ForceInfo program, int steps) {
    std::vector<engine::Vector2> out;
    for (int i = 0; i < steps; ++i) out.push_back(program.UseForce(kStep));
    return out;
}

TEST(ForceInfoTest, JumpProgramGivesItsUpwardSpeedOnTheFirstStepOnly) {
    const std::vector<engine::Vector2> v =
        Answers(ForceInfo(FighterForceMode::OneTime, {0, 12}, 0, 0, 9999), 3);
    EXPECT_EQ(v[0], (engine::Vector2{0, 12}));
    EXPECT_EQ(v[1], engine::Vector2::zero());
    EXPECT_EQ(v[2], engine::Vector2::zero());
}

TEST(ForceInfoTest, BlockPushWaitsThenDecaysToZeroWithoutChangingSign) {
    // force 8, friction 80, begin 0.1: still for 0.1 s, then from about 8 down to 0 within 0.1 s.
    ForceInfo push(FighterForceMode::OneTime, {8, 0}, 80, 0.1f, 9999);
    const std::vector<engine::Vector2> v = Answers(push, 12);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i].x, 0.0f) << "step " << i;
    // Step 5 ends a hair before 0.1 s in 32-bit sums: still waiting. Then 8 less 80 per second.
    EXPECT_EQ(v[4].x, 0.0f);
    EXPECT_NEAR(v[5].x, 6.4f, 1e-4f);
    EXPECT_NEAR(v[8].x, 1.6f, 1e-4f);
    for (int i = 5; i < 8; ++i) EXPECT_LT(v[i + 1].x, v[i].x);
    EXPECT_NEAR(v[9].x, 0.0f, 1e-4f);
    for (int i = 10; i < 12; ++i) EXPECT_EQ(v[i].x, 0.0f) << "step " << i;  // crossed zero: 0, not negative
}

TEST(ForceInfoTest, ContinuousProgramHoldsItsForceUntilItsEnd) {
    const std::vector<engine::Vector2> v =
        Answers(ForceInfo(FighterForceMode::Continuous, {3, 1}, 50, 0, 0.05f), 4);
    EXPECT_EQ(v[0], (engine::Vector2{3, 1}));
    EXPECT_EQ(v[1], (engine::Vector2{3, 1}));
    EXPECT_EQ(v[2], engine::Vector2::zero());
}

// Two fighters' bodies (capsules 1 wide, 2 tall, standing on their origin) over the arena.
class FighterPhysicControllerTest : public testing::Test {
protected:
    FighterPhysicControllerTest() {
        world.MakeArena();
        player = world.SpawnPlayer({0, 0, 0});
        npc = world.SpawnNpc({5, 0, 0});
        // States without assets: enough for the mover to ask what the fighter is doing.
        player->MakeFSM();
        npc->MakeFSM();
        mover = player->gameObject().GetComponent<FighterPhysicController>();
        Step();  // the start steps; both settle on the floor
    }

    void Step(int frames = 1) {
        // One frame of exactly one physics step.
        for (int i = 0; i < frames; ++i) world.harness().Tick(kStep);
    }
    float X() const { return player->transform().position().x; }
    float Y() const { return player->transform().position().y; }

    FighterWorld world;
    PlayerControl* player = nullptr;
    NpcControl* npc = nullptr;
    FighterPhysicController* mover = nullptr;
};

TEST_F(FighterPhysicControllerTest, GroundFrictionTakesTenPerStepWithoutAProgram) {
    mover->SetForce({1, 0}, ForceInfo(FighterForceMode::Continuous, {25, 0}, 0, 0, kStep), true);
    Step();  // the program gives 25 and ends
    ASSERT_EQ(mover->CurrentForce().x, 25.0f);
    Step();  // the program is dropped: no friction yet
    std::vector<float> speeds;
    for (int i = 0; i < 4; ++i) {
        Step();
        speeds.push_back(mover->CurrentForce().x);
    }
    EXPECT_EQ(speeds, (std::vector<float>{15, 5, 0, 0}));
}

TEST_F(FighterPhysicControllerTest, AJumpLandsExactlyOnTheFloorAndSaysSoForOneStep) {
    ASSERT_TRUE(mover->IsGrounded());
    ASSERT_EQ(Y(), 0.0f);
    mover->SetForce({1, 0}, ForceInfo(FighterForceMode::OneTime, {0, 35}, 0, 0, 9999), true);
    int airborneSteps = 0;
    float top = 0.0f;
    do {
        Step();
        ++airborneSteps;
        top = std::max(top, Y());
        ASSERT_LT(airborneSteps, 200);
    } while (!mover->IsGrounded());
    EXPECT_TRUE(mover->BecameGroundedThisFrame());
    EXPECT_EQ(Y(), 0.0f);
    EXPECT_EQ(mover->CurrentForce().y, 0.0f);
    // With the project's gravity a 35 u/s jump stays 0.78 s in the air and rises about 6.65 units.
    EXPECT_EQ(engine::Physics2D::Current().gravity().y, -1.75f);
    EXPECT_EQ(airborneSteps, 39);
    EXPECT_NEAR(top, 6.65f, 0.01f);

    Step();  // standing again: gravity pulls a little, the floor snaps it back
    EXPECT_TRUE(mover->IsGrounded());
    EXPECT_FALSE(mover->BecameGroundedThisFrame());
    EXPECT_EQ(Y(), 0.0f);
}

TEST_F(FighterPhysicControllerTest, WalkingIntoTheOpponentStopsAtContact) {
    std::vector<float> xs;
    for (int i = 0; i < 60; ++i) {
        mover->Move({0.2f, 0});
        Step();
        xs.push_back(X());
    }
    // The bodies are 1 wide, so they touch with 1 between their centres. The rays run 0.1 inside
    // the capsules' round ends, where the opponent's outline is 0.2 in from its bounds, so the
    // walker may end up to 0.2 past the touching point; there it stays.
    EXPECT_GE(X(), 4.0f);
    EXPECT_LE(X(), 4.2f);
    EXPECT_EQ(xs[30], xs.back());
    EXPECT_EQ(npc->transform().position().x, 5.0f);
}

TEST_F(FighterPhysicControllerTest, AnOverlappingFighterMayLeaveButNotGoFurtherIn) {
    player->transform().SetPosition({4.6f, 0, 0});  // already 0.4 inside the opponent
    mover->Move({0.1f, 0});
    Step();
    EXPECT_FLOAT_EQ(X(), 4.6f);
    mover->Move({-0.1f, 0});
    Step();
    EXPECT_FLOAT_EQ(X(), 4.5f);
}

TEST_F(FighterPhysicControllerTest, AHardKnockBackIntoAWallComesBackAtHalfSpeed) {
    npc->transform().SetPosition({-5, 0, 0});  // out of the way
    player->transform().SetPosition({9.2f, 0, 0});
    player->hittedState->SetHit({1, 0}, fighter_world::MakeHit(HitDataIndexName::ATK_COMBO_2, HitType::Hard));
    player->ChangeState(player->hittedState.get());
    player->SetIsPause(true);  // the mover runs on; the reeling state is kept for the whole bounce
    const ForceInfo knockBack(FighterForceMode::OneTime, {30, 0}, 10, 0, 9999);
    mover->SetForce({1, 0}, knockBack, true);
    float furthest = X();
    bool bounced = false;
    for (int i = 0; i < 10 && !bounced; ++i) {
        Step();
        furthest = std::max(furthest, X());
        bounced = mover->forceProgram() && mover->forceProgram()->force.x < 0.0f;
    }
    ASSERT_TRUE(bounced);
    EXPECT_TRUE(mover->IsHitWall());
    EXPECT_FLOAT_EQ(mover->forceProgram()->force.x, -15.0f);  // half the force, the other way
    EXPECT_FLOAT_EQ(mover->forceProgram()->friction, -10.0f);
    EXPECT_FLOAT_EQ(X(), 9.5f);         // pushed back out: the wall's face less half the body
    EXPECT_LT(furthest, 10.0f + 0.6f);  // the centre got at most one step into the wall
    Step(3);
    EXPECT_LT(mover->CurrentForce().x, 0.0f);
    EXPECT_LT(X(), 10.5f);
}

TEST_F(FighterPhysicControllerTest, ANormalKnockBackIsHeldAtTheWall) {
    npc->transform().SetPosition({-5, 0, 0});
    player->transform().SetPosition({9.2f, 0, 0});
    mover->SetForce({1, 0}, ForceInfo(FighterForceMode::OneTime, {30, 0}, 10, 0, 0.3f), true);
    bool heldOnce = false;
    for (int i = 0; i < 12; ++i) {
        Step();
        EXPECT_LT(X(), 10.0f + 0.6f);
        if (mover->IsHitWall()) {
            heldOnce = true;
            EXPECT_FLOAT_EQ(X(), 9.5f);
        }
        if (mover->forceProgram()) {
            EXPECT_EQ(mover->forceProgram()->force.x, 30.0f);  // no bounce
        }
    }
    EXPECT_TRUE(heldOnce);
}

TEST_F(FighterPhysicControllerTest, AProgramTowardsTheLeftIsMirrored) {
    mover->SetForce({-0.3f, 5}, ForceInfo(FighterForceMode::OneTime, {6, 0}, 40, 0, 9999), true);
    ASSERT_TRUE(mover->forceProgram());
    EXPECT_EQ(mover->forceProgram()->force.x, -6.0f);
    EXPECT_EQ(mover->forceProgram()->friction, -40.0f);
    Step();
    EXPECT_LT(X(), 0.0f);
    Step(20);
    EXPECT_EQ(mover->CurrentForce().x, 0.0f);  // decayed to zero, not past it
}

TEST_F(FighterPhysicControllerTest, TheMoverKeepsSteppingWhileTheFighterIsPaused) {
    player->SetIsPause(true);
    mover->SetForce({-1, 0}, ForceInfo(FighterForceMode::OneTime, {5, 0}, 0, 0, 0.1f), true);
    Step(10);
    // 5 units per second for the program's 0.1 s, one more step at the speed it left (the step that
    // drops the program applies no friction), then friction stops it.
    EXPECT_NEAR(X(), -0.6f, 1e-4f);
    EXPECT_EQ(Y(), 0.0f);
    EXPECT_TRUE(mover->IsGrounded());
}

TEST(FighterShadowTest, TheShadowShrinksWithHeightAndStaysOnTheArenaFloor) {
    FighterWorld world;
    // The fighters are the battle manager's children; its arena's floor (no battle loaded: y 0) is
    // where the shadow lies.
    engine::SceneObject* manager = engine::SceneObject::Create("BattleManager");
    manager->AddComponent<BattleManager>();
    auto fighterTemplate = engine::Resources::Load<engine::Template>("Test/Player");
    engine::SceneObject* fighter = engine::Instantiate(fighterTemplate.get(), manager);
    engine::SceneObject* shadow = fighter->FindChild("Shadow");
    fighter->transform().SetPosition({0, 1, 0});  // halfway up the 2-unit fade height
    world.harness().Tick(0.0);                    // no physics step: only the per-frame placement
    world.harness().Tick(0.0);
    EXPECT_EQ(shadow->transform().localScale(), (engine::Vector3{0.5f, 1, 0.5f}));
    EXPECT_EQ(shadow->transform().position().y, 0.0f);
    fighter->transform().SetPosition({0, 5, 0});
    world.harness().Tick(0.0);
    EXPECT_EQ(shadow->transform().localScale(), (engine::Vector3{0, 1, 0}));
}

}  // namespace
}  // namespace game
