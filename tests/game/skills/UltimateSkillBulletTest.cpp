#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/skills/NormalBullet.h"
#include "game/skills/ParticleEffect.h"
#include "game/skills/SkillDataRecords.h"
#include "game/skills/SkillWorld.h"
#include "game/skills/UltimateSkillBulletNew.h"
#include "game/skills/UltimateSkillBulletWithAnim.h"
#include "game/skills/UltimateSkillNew.h"

namespace game {
namespace {

using skill_world::SkillWorld;

class UltimateSkillBulletTest : public ::testing::Test {
protected:
    UltimateSkillBulletTest() {
        w.AddTemplate("Skills/Orb", R"({"UltimateSkillBulletNew": {"collider2D": "Orb", "timeToHit": 0.11,
                                       "durationToEndHit": 0.51}, "BoxCollider2D": {}})");
        w.AddTemplate("Skills/Idle", R"({"UltimateSkillNew": {}})");
        // A spark of 0.31 s for the effects placed after a hit.
        w.harness().resources().AddText("Effects/Spark",
                                        R"({"type": "Template", "name": "Spark", "components": {
            "ParticleEffect": {"particleObj": "Spark"}, "ParticleSystem": {"duration": 0.31, "looping": false, "startLifetime": 0}}})");
        PoolManager::I()->CacheCharacterData(skill_world::kPlayerId,
                                             {IntPoolData{1, w.Load("Effects/Spark"), 2}});
    }
    // A projectile record flying right at 6 units per second with a box of 0.4.
    static ProjectileValue Value() {
        ProjectileValue value;
        value.moveSpeed = 6.0f;
        value.size = {0.4f, 0.4f};
        value.hitIndexName = HitDataIndexName::ULTI_MOVE_SMALL;      // 20 damage
        value.hitIndexNameAtLast = HitDataIndexName::ULTI_MOVE_BIG;  // 50 damage
        return value;
    }
    // Placed at `at`, aimed as its spawner does, started for the player and given `value`.
    engine::Ref<UltimateSkillBulletNew> Launch(const ProjectileValue& value, engine::Vector3 at,
                                               const std::string& path = "Skills/Orb") {
        UltimateSkillBulletNew* bullet = w.Copy<UltimateSkillBulletNew>(path, at);
        bullet->transform().SetRight({1, 0, 0});
        bullet->StartSkill(w.player);
        bullet->SetData(value);
        return bullet;
    }
    int Taken() const { return w.npc->maxHP() - w.npc->HP(); }

    SkillWorld w;
};

TEST_F(UltimateSkillBulletTest, AFreeProjectileAimsAtTheBodyCentreFromItsCorrectedPosition) {
    ProjectileValue value = Value();
    value.bulletType = BulletDirection::Free;
    value.targetMove = {0, -1, 0};  // aims as if it stood one lower
    auto bullet = Launch(value, {0, 5, 0});
    const float half = std::sqrt(0.5f);
    EXPECT_NEAR(bullet->moveDirection().x, half, 1e-5f);  // (3, 1) - (0, 4)
    EXPECT_NEAR(bullet->moveDirection().y, -half, 1e-5f);

    value.targetMove = {};
    auto still = Launch(value, {3, 1, 0});  // already at the centre: no way to go, and no NaN
    EXPECT_EQ(still->moveDirection(), engine::Vector3::zero());
}

TEST_F(UltimateSkillBulletTest, AProjectileTooFarAboveItsOwnerEndsWhenItFirstMoves) {
    ProjectileValue value = Value();
    value.moveSpeed = 0.01f;
    value.DelayMove = 0.11f;
    auto bullet = Launch(value, {-5, 31, 0});  // the body stands at y 0; the limit is 30
    w.Frames(6);
    EXPECT_FALSE(SkillWorld::Ended(bullet));
    w.Frames(1);
    EXPECT_TRUE(SkillWorld::Ended(bullet));
}

TEST_F(UltimateSkillBulletTest, AOneHitProjectileThatSurvivesItsHitNeverHitsAgain) {
    ProjectileValue value = Value();
    value.isDontDepawnWhenHit = true;
    auto bullet = Launch(value, {1, 1, 0});
    w.Frames(40);
    EXPECT_FALSE(SkillWorld::Ended(bullet));
    EXPECT_GT(bullet->transform().position().x, 4.0f);  // flew on through the opponent
    EXPECT_FALSE(bullet->checksHits());
    EXPECT_EQ(w.npc->TotalHits(), 1);
}

TEST_F(UltimateSkillBulletTest, EffectsAfterTheFirstHitArePlacedWhileItFliesOnThenItHides) {
    ProjectileValue value = Value();
    value.isSpawnEffectWhenFirstHit = true;
    EffectValue spark;
    spark.id = 1;
    spark.duration = 0.11f;
    value.effectValues = {spark, spark};
    value.effectValues[1].duration = 0.21f;  // counted from the start of the effect step, not apart
    auto bullet = Launch(value, {2, 1, 0});
    ASSERT_TRUE(w.harness().RunUntil([&] { return w.npc->TotalHits() == 1; }, 20));
    EXPECT_TRUE(bullet->placesEffects());
    EXPECT_TRUE(bullet->moves());
    auto sparks = [] { return engine::FindObjectsOfType<ParticleEffect>().size(); };
    // The effect clock runs from the frame of the hit.
    w.Frames(5);
    EXPECT_EQ(sparks(), 0u);
    w.Frames(1);
    EXPECT_EQ(sparks(), 1u);
    w.Frames(6);
    EXPECT_EQ(sparks(), 2u);
    EXPECT_FALSE(SkillWorld::Ended(bullet));
    w.Frames(1);
    EXPECT_TRUE(SkillWorld::Ended(bullet));  // after its last effect
    EXPECT_EQ(w.npc->TotalHits(), 1);
}

TEST_F(UltimateSkillBulletTest, MultiHitContactTimeGrowsOnlyInContact) {
    // Still, on the opponent: hits more than 0.11 s apart; after 0.51 s of contact the next
    // contact is the last hit with its own row.
    w.Frames(40);                               // the engine's time past 0.5 + 0.11
    w.npc->physicHandler()->SetEnabled(false);  // no knock-back carries the opponent away
    ProjectileValue value = Value();
    value.moveSpeed = 0;
    value.bulletHitType = BulletHitType::Multip_hit;
    auto bullet = Launch(value, {3, 1, 0});
    std::vector<int> damage;
    for (int frame = 1; frame <= 40 && !SkillWorld::Ended(bullet); ++frame) {
        const int before = Taken();
        w.Frames(1);
        if (Taken() != before) damage.push_back(Taken() - before);
    }
    EXPECT_EQ(damage, (std::vector<int>{20, 20, 20, 20, 20, 50}));
    EXPECT_TRUE(SkillWorld::Ended(bullet));
}

TEST_F(UltimateSkillBulletTest, ItCancelsTheOpponentsSmallProjectileAndGoesOn) {
    w.AddTemplate("Skills/Pebble",
                  R"({"NormalBullet": {"moveSpeed": 0}, "BoxCollider2D": {"size": [0.4, 0.4]}})",
                  R"(, "tag": "SMALL_SKILL")");
    engine::Ref<NormalBullet> pebble = w.Fire<NormalBullet>("Skills/Pebble", {-3, 4, 0}, w.npc);
    auto bullet = Launch(Value(), {-4, 4, 0});
    w.Frames(12);
    EXPECT_TRUE(SkillWorld::Ended(pebble));
    EXPECT_FALSE(SkillWorld::Ended(bullet));
}

class UltimateHitEventTest : public UltimateSkillBulletTest {
protected:
    // A hit-event projectile of a running ultimate, which waits for it to spawn its next one.
    engine::Ref<UltimateSkillBulletNew> LaunchForUltimate(ProjectileValue value) {
        ultimate = w.Fire<UltimateSkillNew>("Skills/Idle", {});
        value.isHitEvent = true;
        value.isBulletHitEvent = true;
        value.nameAnimOpponent = "Stagger";
        value.parentSkill = &ultimate->gameObject();
        return Launch(value, {1, 1, 0});
    }

    engine::Ref<UltimateSkillNew> ultimate;
};

TEST_F(UltimateHitEventTest, ALandedHitEventForcesTheReactionAndLetsTheUltimateSpawnAgain) {
    auto& state = w.EnterRecordingUltimate(w.player);
    auto bullet = LaunchForUltimate(Value());
    ASSERT_TRUE(w.harness().RunUntil([&] { return w.npc->TotalHits() == 1; }, 20));
    EXPECT_TRUE(SkillWorld::Plays(w.npc, "Stagger"));
    EXPECT_EQ(ultimate->combatType(), CombatType::SpawnProjectile);
    EXPECT_TRUE(SkillWorld::Ended(bullet));
    EXPECT_TRUE(state.reports.empty());
}

TEST_F(UltimateHitEventTest, AHitEventOnAGuardStillHitsThenEndsTheUltimate) {
    auto& state = w.EnterRecordingUltimate(w.player);
    w.npc->ChangeState(w.npc->blockState.get());
    auto bullet = LaunchForUltimate(Value());
    const int run = ultimate->skillId();
    w.Frames(20);
    // The guard took the blow (no damage), and the ultimate ended with its run's report.
    EXPECT_EQ(w.npc->TotalHits(), 0);
    EXPECT_EQ(w.npc->stateID(), StateID::BlockStateID);
    ASSERT_EQ(state.reports.size(), 1u);
    EXPECT_EQ(state.reports[0].skillId, run);
    EXPECT_TRUE(SkillWorld::Ended(ultimate));
    EXPECT_TRUE(SkillWorld::Ended(bullet));
}

TEST_F(UltimateHitEventTest, AHitEventWhoseUltimateIsGoneSkipsIt) {
    w.EnterRecordingUltimate(w.player);
    auto bullet = LaunchForUltimate(Value());
    ultimate->HideSkill();  // a weak handle: the projectile finds nothing and goes on
    ASSERT_TRUE(w.harness().RunUntil([&] { return w.npc->TotalHits() == 1; }, 20));
    EXPECT_TRUE(SkillWorld::Plays(w.npc, "Stagger"));
    EXPECT_TRUE(SkillWorld::Ended(bullet));
}

TEST_F(UltimateHitEventTest, TheOwnerHitDuringItsUltimateEndsTheProjectileWithoutAReport) {
    auto& state = w.EnterRecordingUltimate(w.player);
    auto bullet = LaunchForUltimate(Value());
    w.Frames(2);
    w.player->OnGetHit({0, 1, 0}, {-1, 0, 0},
                       fighter_world::MakeHit(HitDataIndexName::ATK_COMBO_1, HitType::Normal));
    ASSERT_EQ(w.player->stateID(), StateID::HittedStateID);
    w.Frames(1);
    EXPECT_TRUE(SkillWorld::Ended(bullet));
    EXPECT_TRUE(state.reports.empty());
}

TEST_F(UltimateSkillBulletTest, AnAnimatedProjectileHangsOnItsOwnerAtItsSetUp) {
    w.AddTemplate(
        "Skills/Blade",
        R"({"UltimateSkillBulletWithAnim": {"collider2D": "Blade", "Anims": [{"duration": 5, "moveSpeed": 0}],
        "Parents": [{"nameObj": "Character1_RightHand_2", "duration": 0.21, "bulletHitType": 1},
                    {"nameObj": "", "duration": 5, "bulletHitType": 0}]}, "BoxCollider2D": {}})");
    auto blade = Launch(Value(), {-4, 2, 0}, "Skills/Blade");
    ASSERT_NE(blade->transform().parent(), nullptr);
    EXPECT_EQ(blade->transform().parent()->gameObject().name(), "Character1_RightHand_2");
    EXPECT_EQ(blade->transform().localPosition(), engine::Vector3::zero());
    // The first step is taken again at 0.21 s, the second (let go, no hits) 5 s later.
    w.Frames(13);
    EXPECT_EQ(dynamic_cast<const UltimateSkillBulletWithAnim*>(blade.get())->timeline().IndexParent, 1);
    EXPECT_NE(blade->transform().parent(), nullptr);
}

}  // namespace
}  // namespace game
