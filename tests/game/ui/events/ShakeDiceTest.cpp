// The die of the dice board: the face table, the read-back of set angles and seeded rolls.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <vector>

#include "engine/io/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/events/DiceEventMenu.h"
#include "game/ui/events/ShakeDice.h"

namespace game {
namespace {

constexpr double kStep = 0.02;

struct FaceCase {
    engine::Vector3 angle;
    std::int32_t face;  // 0: no face, the die is thrown again
};

void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << c.angle.x << "," << c.angle.y << "," << c.angle.z;
}

class FaceTableTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceTableTest, RoundsXAndZAndIgnoresY) {
    EXPECT_EQ(ShakeDice::GetValueDice(GetParam().angle), GetParam().face);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, FaceTableTest,
    ::testing::Values(FaceCase{{15, 200, 100}, 5}, FaceCase{{195, 0, 285}, 2}, FaceCase{{280, 0, 359}, 3},
                      FaceCase{{280, 123.4f, 359}, 3}, FaceCase{{280, 359, 0}, 3},
                      FaceCase{{30.4f, 0, 0}, 1},  // rounds to 30, inside 0 to 30
                      FaceCase{{30.6f, 0, 0}, 0},  // rounds to 31
                      FaceCase{{45, 0, 0}, 0}, FaceCase{{0, 0, 0}, 1}, FaceCase{{200, 90, 200}, 1},
                      FaceCase{{100, 0, 359.6f}, 4},  // z rounds to 360, still inside 0 to 360
                      FaceCase{{10, 0, 180}, 6}, FaceCase{{190, 0, 20}, 6}, FaceCase{{10, 0, 150}, 0},
                      FaceCase{{300.5f, 0, 40}, 3},  // a half rounds to the even 300
                      FaceCase{{300.6f, 0, 40}, 0}));

TEST(FaceTableRulesTest, OverlappingRowsLeaveTheLastMatch) {
    const std::vector<ShakeDiceRecord> x = {{{0, 90}, 0}, {{0, 30}, 0}, {{20, 40}, 0}};
    const std::vector<ShakeDiceRecord> z = {{{0, 360}, 4}, {{0, 30}, 1}, {{0, 30}, 2}};
    EXPECT_EQ(ShakeDice::GetValueDice({25, 0, 10}, x, z), 2);
    EXPECT_EQ(ShakeDice::GetValueDice({10, 0, 10}, x, z), 1);
    EXPECT_EQ(ShakeDice::GetValueDice({60, 0, 10}, x, z), 4);
    EXPECT_EQ(ShakeDice::GetValueDice({25, 0, 40}, x, z), 4);
    EXPECT_EQ(ShakeDice::GetValueDice({100, 0, 10}, x, z), 0);
}

class ShakeDiceTest : public ::testing::Test {
protected:
    ShakeDiceTest() {
        h.runtime().time().SetFixedDeltaTime(kStep);
        h.runtime().SetSeed(26);
        board = engine::SceneObject::Create("DiceOnBoard");
        engine::SceneObject* cube = engine::SceneObject::Create("Dice", board);
        body = cube->AddComponent<engine::Rigidbody3D>();
        die = board->AddComponent<ShakeDice>();
        die->Dice = engine::Ref<engine::SceneObject>(cube);
        die->valueShake.IntEnd = 300;
        die->valueShake.Duration = 0.5f;
        die->valueShake.FloatEnd = 90.0f;
        die->valueShake.ease = engine::Ease::Linear;
        die->valueShake.Delay = 0.3f;
        board->SetActive(true);  // the board shows the die when it opens
        DiceEventMenu::EventUpdateRollDice.Add(this, [this](std::int32_t face) { faces.push_back(face); });
    }
    ~ShakeDiceTest() override { DiceEventMenu::EventUpdateRollDice.Remove(this); }

    engine::Transform& cube() { return die->Dice->transform(); }
    // Frames of one physics step each until a face arrives, at most `frames` of them.
    bool RunUntilFace(std::size_t count, int frames = 2000) {
        return h.RunUntil([&] { return faces.size() >= count; }, frames, kStep);
    }

    engine::testkit::Harness h;
    engine::SceneObject* board = nullptr;
    engine::Rigidbody3D* body = nullptr;
    ShakeDice* die = nullptr;
    std::vector<std::int32_t> faces;
};

TEST_F(ShakeDiceTest, HidesItselfYetStaysReachableAndListensOnlyWhileShown) {
    // Created hidden by its own creation step, then shown by the fixture's board.
    EXPECT_EQ(ShakeDice::I(), die);
    board->SetActive(false);
    EXPECT_EQ(ShakeDice::I(), die);
    DiceEventMenu::EventShakeDice.Invoke();
    h.RunFrames(100, kStep);
    EXPECT_TRUE(faces.empty());
    EXPECT_FALSE(engine::IsTweening(engine::TweenTarget(cube())));
    // Hidden in the middle of a shake, it drops the roll without a word.
    board->SetActive(true);
    DiceEventMenu::EventShakeDice.Invoke();
    h.RunFrames(3, kStep);
    board->SetActive(false);
    h.RunFrames(100, kStep);
    EXPECT_TRUE(faces.empty());
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

struct ReadBackCase {
    engine::Vector3 set;
    std::int32_t face;  // what the read-back of the set angles gives
};

void PrintTo(const ReadBackCase& c, std::ostream* os) { *os << c.set.x << "," << c.set.y << "," << c.set.z; }

class ShakeDiceReadBackTest : public ShakeDiceTest, public ::testing::WithParamInterface<ReadBackCase> {};

// The face comes from the angles the die reads back, not from those it was given: an X past a
// quarter turn folds over (195, 0, 285 reads 345, 180, 105), so the 90-to-210 rows are never read.
TEST_P(ShakeDiceReadBackTest, ReadsTheFaceAfterTheDelayOrThrowsAgain) {
    cube().SetEulerAngles(GetParam().set);
    die->UpdateValueDice();
    h.RunFrames(static_cast<int>(0.3 / kStep) - 1, kStep);
    EXPECT_TRUE(faces.empty()) << "read before the delay";
    h.RunFrames(2, kStep);
    if (GetParam().face > 0) {
        EXPECT_EQ(faces, std::vector<std::int32_t>{GetParam().face});
        EXPECT_FALSE(engine::IsTweening(engine::TweenTarget(cube())));
    } else {
        EXPECT_TRUE(faces.empty());
        EXPECT_TRUE(engine::IsTweening(engine::TweenTarget(cube()))) << "no face: thrown again";
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, ShakeDiceReadBackTest,
                         ::testing::Values(ReadBackCase{{15, 200, 100}, 5}, ReadBackCase{{10, 20, 15}, 1},
                                           ReadBackCase{{20, 0, 280}, 2}, ReadBackCase{{280, 77, 359}, 3},
                                           ReadBackCase{{-60, 0, 10}, 3}, ReadBackCase{{5, 300, 195}, 6},
                                           ReadBackCase{{195, 0, 285}, 0},  // reads (345, 180, 105)
                                           ReadBackCase{{100, 0, 0}, 0},    // reads (80, 180, 180)
                                           ReadBackCase{{200, 0, 200}, 0},  // reads (340, 180, 20)
                                           ReadBackCase{{45, 0, 0}, 0}));

TEST_F(ShakeDiceTest, EachRollRaisesOneFaceAndTheSameSeedRollsTheSameFaces) {
    auto roll = [this](int rolls) {
        h.runtime().SetSeed(26);
        faces.clear();
        for (int i = 0; i < rolls; ++i) {
            DiceEventMenu::EventShakeDice.Invoke();
            EXPECT_TRUE(RunUntilFace(static_cast<std::size_t>(i) + 1)) << "roll " << i;
            // Nothing more arrives once the face is in: the roll is over.
            h.RunFrames(60, kStep);
            EXPECT_EQ(faces.size(), static_cast<std::size_t>(i) + 1);
        }
        return faces;
    };
    const std::vector<std::int32_t> first = roll(12);
    for (std::int32_t face : first) {
        EXPECT_GE(face, 1);
        EXPECT_LE(face, 6);
    }
    EXPECT_EQ(roll(12), first);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(ShakeDiceTest, TheThrowPushesTheDieUpAndTheShakeEndsOnTheDrawnAngles) {
    DiceEventMenu::EventShakeDice.Invoke();
    const engine::Quaternion thrown = cube().rotation();
    h.Tick(kStep);
    EXPECT_FLOAT_EQ(body->velocity().y,
                    300 * static_cast<float>(kStep) + engine::Physics2D::Current().gravity().y);
    h.RunFrames(5, kStep);
    EXPECT_NE(cube().rotation(), thrown);
    h.RunFrames(22, kStep);  // the shake is over, the read-out waits
    EXPECT_FALSE(engine::IsTweening(engine::TweenTarget(cube())));
    EXPECT_EQ(cube().rotation(), thrown);
}

// The faces as this die gives them, over 10,000 seeded rolls: far from a fair die, as the read-back
// makes it. Face 3 comes most of the time; face 4 only from a throw drawn at exactly x = 90, the one
// whole angle that reads back inside its X range, so it is the rarest.
TEST_F(ShakeDiceTest, FaceSharesOverManySeededRolls) {
    die->valueShake.Duration = 0.0f;
    die->valueShake.Delay = 0.0f;
    constexpr int kRolls = 10000;
    std::array<int, 7> count{};
    for (int i = 0; i < kRolls; ++i) {
        DiceEventMenu::EventShakeDice.Invoke();
        ASSERT_TRUE(RunUntilFace(static_cast<std::size_t>(i) + 1, 500));
        ++count[static_cast<std::size_t>(faces.back())];
    }
    std::cout << "face shares over " << kRolls << " rolls:";
    for (int face = 1; face <= 6; ++face)
        std::cout << " " << face << "=" << count[face] * 100.0 / kRolls << "%";
    std::cout << "\n";
    EXPECT_EQ(count[0], 0);
    EXPECT_GT(count[3], kRolls / 2);
    for (int face : {1, 2, 5, 6}) EXPECT_LT(count[4], count[face]) << face;
}

}  // namespace
}  // namespace game
