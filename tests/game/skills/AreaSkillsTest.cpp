// The multi-hit area, the ground bomb and the timed projectile spawners.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "game/skills/GroundBombSkill.h"
#include "game/skills/MultihitSkill.h"
#include "game/skills/SkillWorld.h"
#include "game/skills/SpawnBulletSkill.h"

namespace game {
namespace {

using skill_world::SkillWorld;

// Builds skills from JSON templates and judges them by the opponent's lost health, by the Boom and
// Orb copies that have started, and by whether the skill has ended. Boom and Orb are bare
// BaseSkill templates without a collider, used as markers of where and when something was spawned.
class AreaSkillsTest : public ::testing::Test {
protected:
    AreaSkillsTest() {
        w.AddTemplate("Skills/Boom", R"({"BaseSkill": {}})");
        w.AddTemplate("Skills/Orb", R"({"BaseSkill": {}})");
        // Strikes land where they stand: no knock-back carries the opponent away.
        w.npc->physicHandler()->SetEnabled(false);
    }
    // The strikes text is the inside of the hitTime array, so several strikes are passed separated
    // by commas. An empty tag leaves the key out of the template altogether instead of writing an
    // empty one.
    void AddArea(const std::string& path, const std::string& strikes, const std::string& tag = "") {
        w.harness().resources().AddText(path, R"({"type": "Template", "name": "Area", )" +
                                                  (tag.empty() ? "" : R"("tag": ")" + tag + R"(", )") +
                                                  R"("components": {"MultihitSkill": {"hitTime": [)" +
                                                  strikes + R"(]}, "BoxCollider2D": {"size": [1, 1]}}})");
    }
    // A running total since full health; the damage of a single frame is the difference between
    // two calls.
    int Taken() const { return w.npc->maxHP() - w.npc->HP(); }
    template <class T>
    static std::vector<T*> Started(const char* name) {
        std::vector<T*> out;
        for (T* skill : engine::FindObjectsOfType<T>()) {
            // rfind with position 0 matches only at the start of the name, so a copy whose name
            // has something added after "Boom" still counts. IsStarted leaves out copies that were
            // already hidden.
            if (skill->gameObject().name().rfind(name, 0) == 0 && skill->IsStarted()) out.push_back(skill);
        }
        return out;
    }

    SkillWorld w;
};

TEST_F(AreaSkillsTest, StrikesAtTimeZeroAllLandInTheFirstFrameAndTheAreaHidesAfterItsTime) {
    AddArea("Skills/Area", R"({"hitIndex": 50, "time": 0}, {"hitIndex": 100, "time": 0})");
    engine::Ref<MultihitSkill> area = w.Fire<MultihitSkill>("Skills/Area", {3, 1, 0});
    w.Frames(1);
    // Hit index 50 takes 20 health and 100 takes 50, so both strikes together make 70.
    EXPECT_EQ(Taken(), 70);
    EXPECT_TRUE(area->IsStarted());
    w.Frames(1);
    EXPECT_FALSE(area->IsStarted()) << "finished: every strike was done before this frame";
    ASSERT_NE(area.get(), nullptr);
    // 3 s less the 2 frames of its clock.
    w.Frames(177);
    EXPECT_NE(area.get(), nullptr);
    // At 60 frames a second 3 s are 180 frames. The copy is still there after 179 and gone by 181,
    // which leaves a frame on either side for rounding in the clock. The Ref turns null once the
    // object is destroyed, so it can be asked safely after that.
    w.Frames(2);
    EXPECT_EQ(area.get(), nullptr);
    EXPECT_EQ(Taken(), 70);
}

TEST_F(AreaSkillsTest, AStrikeLandsInTheFirstFrameAtOrAfterItsTimeAndTwoDueTogetherKeepTheirOrder) {
    // In frames the times are 5.4, 12.3 and 12.6. The first strike therefore lands in frame 6 with
    // 20 damage, and the other two share frame 13 with 50 + 20 = 70.
    AddArea("Skills/Area", R"({"hitIndex": 50, "time": 0.09}, {"hitIndex": 100, "time": 0.205},
                               {"hitIndex": 50, "time": 0.21})");
    w.Fire<MultihitSkill>("Skills/Area", {3, 1, 0});
    std::vector<std::pair<int, int>> landed;  // frame, damage
    for (int frame = 1; frame <= 20; ++frame) {
        const int before = Taken();
        w.Frames(1);
        if (Taken() != before) landed.emplace_back(frame, Taken() - before);
    }
    EXPECT_EQ(landed, (std::vector<std::pair<int, int>>{{6, 20}, {13, 70}}));
    // The total of 70 can't show which of the two came first, but the hit data left on the
    // opponent can: it belongs to the strike applied last.
    EXPECT_EQ(w.npc->hittedState->hitData().hitIndex, HitDataIndexName::ULTI_MOVE_SMALL)
        << "the last in the list";
}

TEST_F(AreaSkillsTest, ASmallAreaMeetingASmallSkillRemovesBoth) {
    AddArea("Skills/Area", R"({"hitIndex": 50, "time": 0})", "SMALL_SKILL");
    w.harness().resources().AddText("Skills/Pellet",
                                    R"({"type": "Template", "name": "Pellet", "tag": "SMALL_SKILL",
        "components": {"BaseSkill": {}, "BoxCollider2D": {"size": [0.5, 0.5]}}})");
    // The pellet is fired by the opponent and the area by the player, so they are on opposite
    // sides. Both are centred on the same point, the pellet's 0.5 box lying inside the area's box
    // of 1, so they overlap from the first frame.
    engine::Ref<BaseSkill> pellet = w.Fire<BaseSkill>("Skills/Pellet", {1, 1, 0}, w.npc);
    engine::Ref<MultihitSkill> area = w.Fire<MultihitSkill>("Skills/Area", {1, 1, 0});
    w.Frames(1);
    EXPECT_TRUE(SkillWorld::Ended(pellet));
    EXPECT_TRUE(SkillWorld::Ended(area));
    EXPECT_EQ(Taken(), 0);
}

TEST_F(AreaSkillsTest, ABombFliesToTheFloorUnderTheOpponentAndExplodesThereOnce) {
    // The arena's floor line (the lowest y of its bounds) is at -3: 5 units below the bomb.
    w.AddTemplate("Skills/Bomb", R"({"GroundBombSkill": {"explosionPrefab": "Skills/Boom"}})");
    engine::Ref<GroundBombSkill> bomb = w.Fire<GroundBombSkill>("Skills/Bomb", {3, 2, 0});
    // The bomb falls from y 2 to y -3, and 5 units in 0.5 s means a default speed of 10 units per
    // second.
    EXPECT_FLOAT_EQ(bomb->flightTime(), 0.5f);
    // The flight of 0.5 s is exactly 30 frames; the explosion belongs to the frame after them, so
    // none may exist yet.
    w.Frames(30);
    EXPECT_TRUE(Started<BaseSkill>("Boom").empty());
    w.Frames(1);
    const std::vector<BaseSkill*> booms = Started<BaseSkill>("Boom");
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_NEAR((booms[0]->transform().position() - engine::Vector3{3, -3, 0}).magnitude(), 0.0f, 1e-4f);
    // The explosion inherits the bomb's owner and so acts for the same side.
    EXPECT_EQ(booms[0]->owner(), w.player);
    EXPECT_TRUE(SkillWorld::Ended(bomb));
    // Runs another flight's length to show that the finished bomb doesn't set off a second
    // explosion.
    w.Frames(30);
    EXPECT_EQ(Started<BaseSkill>("Boom").size(), 1u);
}

TEST_F(AreaSkillsTest, AMirroredBombPointsTheOtherWay) {
    w.AddTemplate("Skills/Bomb",
                  R"({"GroundBombSkill": {"explosionPrefab": "Skills/Boom", "RotateToTarget": true}})");
    w.harness().resources().AddText("Skills/Mirrored", R"({"type": "Template", "name": "Bomb",
        "transform": {"scale": [-1, 1, 1]},
        "components": {"GroundBombSkill": {"explosionPrefab": "Skills/Boom", "RotateToTarget": true}}})");
    // Both bombs start from the same point with the same target, so the mirrored scale alone
    // accounts for the difference in angle.
    const float plain = w.Fire<GroundBombSkill>("Skills/Bomb", {0, 2, 0})->transform().eulerAngles().z;
    const float mirrored = w.Fire<GroundBombSkill>("Skills/Mirrored", {0, 2, 0})->transform().eulerAngles().z;
    // fmod keeps the sign of its first argument, so 720 is added to make it positive. Angles of
    // 300 and 120 give -180 + 720 = 540, which leaves 180.
    EXPECT_NEAR(std::fmod(mirrored - plain + 720.0f, 360.0f), 180.0f, 1e-3f);
}

TEST_F(AreaSkillsTest, ABombHiddenOnTheWayNeverExplodesAndOneWithoutSpeedArrivesAtOnce) {
    w.AddTemplate("Skills/Bomb", R"({"GroundBombSkill": {"explosionPrefab": "Skills/Boom"}})");
    GroundBombSkill* bomb = w.Fire<GroundBombSkill>("Skills/Bomb", {3, 2, 0});
    w.Frames(10);
    bomb->HideSkill();
    // Together with the 10 frames before, this goes well past frame 31, when the bomb would have
    // exploded.
    w.Frames(40);
    EXPECT_TRUE(Started<BaseSkill>("Boom").empty());

    w.AddTemplate("Skills/Stuck",
                  R"({"GroundBombSkill": {"explosionPrefab": "Skills/Boom", "moveSpeed": 0}})");
    // Errors are compared with the count taken here, so only the one logged for the missing speed
    // matters.
    const std::int64_t errors = engine::Log::ErrorCount();
    engine::Ref<GroundBombSkill> stuck = w.Fire<GroundBombSkill>("Skills/Stuck", {3, 2, 0});
    // No frame has run since Fire: the bomb must arrive, explode and end while it is being
    // started.
    EXPECT_TRUE(SkillWorld::Ended(stuck));
    EXPECT_EQ(Started<BaseSkill>("Boom").size(), 1u);
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
    // Dividing the 5 units by a speed of 0 would give infinity, so the flight time has to come
    // from a separate case.
    EXPECT_FALSE(std::isnan(stuck->flightTime()) || std::isinf(stuck->flightTime()));
}

TEST_F(AreaSkillsTest, ASpawnerEndsOnlyOnceItsLastEntryRanAndTheOwnersClipIsOver) {
    w.AddTemplate("Skills/Volley",
                  R"({"SpawnBulletSkill": {"animList": [{"animName": "Cast", "startTime": 0}],
        "bulletList": [{"prefab": "Skills/Orb", "timeCreate": 0.1, "offset": [1, 1, 0]}]}})");
    // Entered before the skill is fired, so that the state is there to record the spawner's report
    // when it ends.
    auto& state = w.EnterRecordingUltimate(w.player);
    engine::Ref<SpawnBulletSkill> volley = w.Fire<SpawnBulletSkill>("Skills/Volley", {});
    w.Frames(8);
    // The orb is due at 0.1 s, which is frame 6, so it is out by frame 8.
    EXPECT_EQ(Started<BaseSkill>("Orb").size(), 1u);
    w.Frames(22);  // Cast lasts 0.51 s
    // After 30 frames, 0.5 s, the only bullet is long gone but the clip has 0.01 s left, and that
    // alone keeps the spawner alive.
    EXPECT_FALSE(SkillWorld::Ended(volley));
    w.Frames(3);
    EXPECT_TRUE(SkillWorld::Ended(volley));
    ASSERT_EQ(state.reports.size(), 1u);
    EXPECT_TRUE(state.reports[0].isEndSkill);

    // Once its owner has left the ultimate, it only hides.
    volley = w.Fire<SpawnBulletSkill>("Skills/Volley", {});
    // The 40 frames outlast the clip again, so the spawner does end, but with the owner idle there
    // is no ultimate to report to and the count stays at 1.
    w.player->currentState = w.player->idleState.get();
    w.Frames(40);
    EXPECT_TRUE(SkillWorld::Ended(volley));
    EXPECT_EQ(state.reports.size(), 1u);
}

TEST_F(AreaSkillsTest, ASnappedProjectileStartsNoNearerThanTheOpponent) {
    struct Case {
        const char* name;
        float offsetX;
        float expectedX;
    };
    // The player at x 0 faces the opponent at x 3.
    const Case cases[] = {{"Short", 1, 3}, {"Beyond", 5, 5}};
    // Offset 1 would put the orb at x 1, short of the opponent, so it is moved up to 3. Offset 5
    // is already beyond and stays at 5. The height comes from the offset in both cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Skills/Snap") + c.name;
        w.AddTemplate(path,
                      R"({"SnapSpawnBulletSkill": {"bulletList": [{"prefab": "Skills/Orb", "timeCreate": 0,
            "offset": [)" +
                          std::to_string(c.offsetX) + R"(, 1, 0]}]}})");
        w.Fire<SpawnBulletSkill>(path, {});
        w.Frames(1);
        const std::vector<BaseSkill*> orbs = Started<BaseSkill>("Orb");
        ASSERT_EQ(orbs.size(), 1u);
        EXPECT_NEAR(orbs[0]->transform().position().x, c.expectedX, 1e-4f);
        EXPECT_NEAR(orbs[0]->transform().position().y, 1.0f, 1e-4f);
        // The orb would otherwise still be started in the next case, and Started would find two.
        orbs[0]->HideSkill();
        w.Frames(1);
    }
}

}  // namespace
}  // namespace game
