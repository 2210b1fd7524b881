/*
 * Checks what a skill takes from its owner when it starts, namely its layer and target mask, and
 * how it leaves when hidden. A fresh copy is destroyed, while a pooled one goes back to its pool
 * exactly once, however many times it is hidden. The pool tests first cache a template under the
 * player's id, then spawn and start a copy, and finally read the pool's availableObjects.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/ObjectPool.h"
#include "game/shell/PoolManager.h"
#include "game/skills/BaseSkill.h"
#include "game/skills/NormalBullet.h"
#include "game/skills/SkillWorld.h"

namespace game {
namespace {

using skill_world::SkillWorld;

class BaseSkillTest : public ::testing::Test {
protected:
    BaseSkillTest() {
        // The child Aura has a collider of its own, which lets the layer test look below the root.
        w.AddTemplate("Skills/Box", R"({"BaseSkill": {}, "BoxCollider2D": {}})",
                      R"(, "children": [{"name": "Aura", "components": {"CircleCollider2D": {}}}])");
        // A one-hit ball flying right at 6 units per second with the Broken hit (10 damage).
        w.AddTemplate("Skills/Ball",
                      R"({"NormalBullet": {"moveSpeed": 6}, "BoxCollider2D": {"size": [0.4, 0.4]}})");
    }
    static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

    SkillWorld w;
};

TEST_F(BaseSkillTest, ASkillLandsOnItsSidesLayerAndAimsAtTheOtherSide) {
    struct Case {
        bool player;
        const char* own;
        const char* otherSkills;
        const char* otherBody;
    };
    for (const Case& c : {Case{true, "PLAYER-SKILL", "NPC-SKILL", "NPC"},
                          Case{false, "NPC-SKILL", "PLAYER-SKILL", "PLAYER"}}) {
        SCOPED_TRACE(c.own);
        BaseCharacter* owner = c.player ? static_cast<BaseCharacter*>(w.player) : w.npc;
        auto* skill = w.Fire<BaseSkill>("Skills/Box", {}, owner);
        ASSERT_NE(skill, nullptr);
        EXPECT_TRUE(skill->IsStarted());
        EXPECT_EQ(skill->gameObject().layer(), Layer(c.own));
        // Every collider below the skill goes with it, not only the root's.
        EXPECT_EQ(skill->gameObject().FindChild("Aura")->layer(), Layer(c.own));
        // The mask has one bit per layer and must equal exactly these two. Were they layers 8 and
        // 9, it would be 256 + 512 = 768; a bit for the owner's own side would make the comparison
        // fail.
        EXPECT_EQ(static_cast<int>(skill->targetMask()),
                  (1 << Layer(c.otherSkills)) | (1 << Layer(c.otherBody)));
    }
}

TEST_F(BaseSkillTest, AFreshCopyIsDestroyedWhenHiddenAndAPooledOneGoesBackToItsPool) {
    auto* fresh = w.Fire<BaseSkill>("Skills/Box", {});
    fresh->HideSkill();
    EXPECT_TRUE(fresh->gameObject().isPendingDestroy());
    EXPECT_FALSE(fresh->IsStarted());
    // The pointer is still good here: destruction is only pending and no frame has run since the
    // first hide.
    fresh->HideSkill();  // a second hide of a copy on its way out does nothing

    // The first 1 is the key that SpawnObject is given below; the pool is filed under the player's
    // id.
    PoolManager::I()->CacheCharacterData(skill_world::kPlayerId, {IntPoolData{1, w.Load("Skills/Box"), 1}});
    auto* pooled = dynamic_cast<BaseSkill*>(PoolManager::I()->SpawnObject(skill_world::kPlayerId, 1));
    ASSERT_NE(pooled, nullptr);
    pooled->StartSkill(w.player);
    pooled->HideSkill();
    pooled->HideSkill();
    const brume::ObjectPool* pool = pooled->Pool();
    EXPECT_FALSE(pooled->gameObject().isPendingDestroy());
    EXPECT_FALSE(pooled->gameObject().activeSelf());
    // A second return would list the same object twice, and the pool could then hand it to two
    // users at once.
    EXPECT_EQ(pool->availableObjects.size(), 1u);
    EXPECT_EQ(engine::Log::WarningCount(), 0);
}

TEST_F(BaseSkillTest, APooledProjectileHitAndKilledInOneFrameIsPooledOnce) {
    w.npc->SetHP(5);  // one hit of 10 kills
    PoolManager::I()->CacheCharacterData(skill_world::kPlayerId, {IntPoolData{1, w.Load("Skills/Ball"), 1}});
    auto* ball = dynamic_cast<NormalBullet*>(PoolManager::I()->SpawnObject(skill_world::kPlayerId, 1));
    ASSERT_NE(ball, nullptr);
    // At 6 units per second the ball moves 0.1 a frame. Its front edge starts at 2.2 + 0.2 = 2.4
    // and is at 2.6 after two frames, enough to touch the opponent standing at x 3.
    ball->transform().SetPosition({2.2f, 1.0f, 0.0f});
    ball->StartSkill(w.player);
    w.Frames(2);
    ASSERT_TRUE(w.npc->isDead());  // the landing hid the ball, and the dead victim hid it again
    const brume::ObjectPool* pool = ball->Pool();
    EXPECT_EQ(pool->availableObjects.size(), 1u);
    EXPECT_EQ(engine::Log::WarningCount(), 0);

    // Spawning twice proves it from the outside: the first call gets the ball back, and the second
    // must get another object, which it wouldn't if the ball had been pooled twice.
    brume::PooledObject* first = PoolManager::I()->SpawnObject(skill_world::kPlayerId, 1);
    brume::PooledObject* second = PoolManager::I()->SpawnObject(skill_world::kPlayerId, 1);
    EXPECT_EQ(first, ball);
    EXPECT_NE(second, first);
}

TEST_F(BaseSkillTest, ASkillWhoseOwnerIsGoneGoesBackToItsPool) {
    PoolManager::I()->CacheCharacterData(skill_world::kPlayerId, {IntPoolData{1, w.Load("Skills/Ball"), 1}});
    auto* ball = dynamic_cast<NormalBullet*>(PoolManager::I()->SpawnObject(skill_world::kPlayerId, 1));
    // Eight units from the opponent, more than a second of flight, so the ball can't end by
    // hitting something before the fighters are removed.
    ball->transform().SetPosition({-5.0f, 1.0f, 0.0f});
    ball->StartSkill(w.player);
    w.Frames(1);
    // The arena goes with its fighters while the ball is in flight.
    engine::SceneObject::Destroy(&w.player->gameObject());
    engine::SceneObject::Destroy(&w.npc->gameObject());
    // Gives the destruction time to take effect and the ball an update in which to find its owner
    // gone.
    w.Frames(2);
    EXPECT_FALSE(ball->IsStarted());
    // Losing the owner must not turn the return into a destruction, as the pool still needs the
    // object for later spawns.
    EXPECT_FALSE(ball->gameObject().isPendingDestroy());
    EXPECT_EQ(ball->Pool()->availableObjects.size(), 1u);
}

}  // namespace
}  // namespace game
