/*
 * Exercises projectiles and their variants by firing copies in a two-fighter world and stepping
 * frames. A test writes a template with Add, then obtains a copy in one of several ways: Copy
 * places it unstarted, Fire starts a fresh one that is destroyed at its end, and a pooled one can
 * still be inspected afterwards. That lifetime decides whether a raw pointer will do or a Ref is
 * needed. At 1/60 s a frame, a speed of 6 moves 0.1 units, which the start positions and frame
 * counts build on. Cases in a table share one world, so leftovers are hidden between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/skills/NormalBullet.h"
#include "game/skills/NormalBulletWithAnimation.h"
#include "game/skills/NormalBulletWithEndForce.h"
#include "game/skills/NormalBulletWithHitMissAction.h"
#include "game/skills/SkillWorld.h"

namespace game {
namespace {

using skill_world::SkillWorld;

class NormalBulletTest : public ::testing::Test {
protected:
    // A projectile template with a box of 0.4; `fields` are its component's fields.
    void Add(const std::string& path, const std::string& component, const std::string& fields,
             const std::string& tag = "") {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
        // name.
        const std::string name = path.substr(path.rfind('/') + 1);
        // The tag field is written only when there is a tag; `fields` goes inside braces of its
        // own and needs no comma at either end.
        w.harness().resources().AddText(path, R"({"type": "Template", "name": ")" + name + R"(", )" +
                                                  (tag.empty() ? "" : R"("tag": ")" + tag + R"(", )") +
                                                  R"("components": {")" + component + R"(": {)" + fields +
                                                  R"(}, "BoxCollider2D": {"size": [0.4, 0.4]}}})");
    }
    // The fighter's damage taken so far.
    int Taken(const BaseCharacter* fighter) const { return fighter->maxHP() - fighter->HP(); }

    SkillWorld w;
};

TEST_F(NormalBulletTest, EachDirectionModeAimsOnceAtTheStart) {
    struct Case {
        const char* name;
        int bulletType;
        bool byPlayer;
        engine::Vector3 at;
        engine::Vector2 expected;
    };
    // The opponent's body is a capsule 1 wide and 2 high standing at x 3 on the floor: centre (3, 1).
    const Case cases[] = {
        {"HorizontalRight", 0, true, {1, 1, 0}, {1, 0}},
        {"HorizontalLeft", 0, false, {2, 1, 0}, {-1, 0}},
        {"Vertical", 1, true, {1, 1, 0}, {0, 1}},
        {"FreeTowardTheBodyCentre", 2, true, {0, 5, 0}, {0.6f, -0.8f}},
        {"FreeFromTheCentreItselfIsZero", 2, true, {3, 1, 0}, {0, 0}},
    };
    // For the free mode, the way from (0, 5) to the centre (3, 1) is (3, -4), 5 long, hence (0.6,
    // -0.8). Starting on the centre leaves a zero-length way, which must give zero rather than
    // NaN.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Skills/") + c.name;
        Add(path, "NormalBullet",
            R"("bulletType": )" + std::to_string(c.bulletType) + R"(, "bulletHitType": 0)");
        // Copied and started separately, because the odd scale has to be in place before
        // StartSkill to show that the free mode resets it to one.
        auto* bullet = w.Copy<NormalBullet>(path, c.at);
        bullet->transform().SetLocalScale({-2, 1, 1});
        bullet->StartSkill(c.byPlayer ? static_cast<BaseCharacter*>(w.player) : w.npc);
        const engine::Vector2 d = bullet->moveDirection();
        EXPECT_NEAR(d.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(d.y, c.expected.y, 1e-5f);
        EXPECT_FALSE(std::isnan(d.x) || std::isnan(d.y));
        if (c.bulletType == 2) {
            EXPECT_EQ(bullet->transform().localScale(), engine::Vector3::one());
        }
        // It does not home: moving the opponent changes nothing.
        w.npc->transform().SetPosition({5, 0, 0});
        w.Frames(1);
        EXPECT_EQ(bullet->moveDirection(), d);
        // Put back, since the next case expects the opponent's centre at x 3.
        w.npc->transform().SetPosition({3, 0, 0});
        bullet->HideSkill();
        w.Frames(1);
    }
}

TEST_F(NormalBulletTest, AOneHitProjectileHitsTheBodyOnceAndHides) {
    Add("Skills/Ball", "NormalBullet", R"("moveSpeed": 6)");
    engine::Ref<NormalBullet> ball = w.Fire<NormalBullet>("Skills/Ball", {1, 1, 0});
    // The front edge starts at 1.2 and the body at 2.5, so contact comes after about 13 frames of
    // 0.1; 60 is just a limit.
    ASSERT_TRUE(w.harness().RunUntil([&] { return SkillWorld::Ended(ball); }, 60));
    EXPECT_EQ(w.npc->TotalHits(), 1);
    EXPECT_EQ(Taken(w.npc), 10);
    EXPECT_EQ(w.npc->stateID(), StateID::HittedStateID);
    EXPECT_EQ(ball.get(), nullptr);  // a fresh copy is destroyed, not pooled
}

TEST_F(NormalBulletTest, ProjectilesMeetingEachOther) {
    struct Case {
        const char* name;
        const char* playerTag;
        const char* npcTag;
        bool playerEnds;
        bool npcEnds;
    };
    // The two fly at each other on a line above both fighters, so they can only meet each other.
    const Case cases[] = {
        {"TwoSmallOnesCancel", "SMALL_SKILL", "SMALL_SKILL", true, true},
        {"ABigOneCancelsASmallOneAndLandsOnIt", "", "SMALL_SKILL", true, true},
        {"ASmallOneLandsOnABigOneThatFliesOn", "SMALL_SKILL", "", true, false},
        // The first to test lands on the other, which is left alone.
        {"ABigOneLandsOnABigOneThatFliesOn", "", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string mine = std::string("Skills/Mine") + c.name;
        const std::string theirs = std::string("Skills/Theirs") + c.name;
        Add(mine, "NormalBullet", R"("moveSpeed": 6)", c.playerTag);
        Add(theirs, "NormalBullet", R"("moveSpeed": 6)", c.npcTag);
        engine::Ref<NormalBullet> a = w.Fire<NormalBullet>(mine, {0.5f, 4, 0});
        engine::Ref<NormalBullet> b = w.Fire<NormalBullet>(theirs, {2.5f, 4, 0}, w.npc);
        // The boxes' near edges are 1.6 apart and close by 0.2 a frame, so they meet after about 8
        // frames; 12 leaves room for the outcome to settle.
        w.Frames(12);
        EXPECT_EQ(SkillWorld::Ended(a), c.playerEnds);
        EXPECT_EQ(SkillWorld::Ended(b), c.npcEnds);
        EXPECT_EQ(w.npc->TotalHits() + w.player->TotalHits(), 0);
        // A survivor would otherwise still be flying during the next case.
        for (const auto& left : {a, b}) {
            if (!SkillWorld::Ended(left)) left->HideSkill();
        }
        w.Frames(1);
    }
}

TEST_F(NormalBulletTest, AMultiHitProjectileHitsApartThenLandsItsLastHit) {
    // Standing on the opponent: hits more than 0.11 s apart, and the first contact after 0.51 s of
    // flight is the last hit, with its own row (50 damage instead of 10).
    Add("Skills/Saw", "NormalBullet",
        R"("moveSpeed": 0, "bulletHitType": 2, "timeToHit": 0.11, "durationToHit": 0.51,
           "durationToEndHit": 2, "multipLastHitIndex": 100)");
    w.Frames(40);  // the first repeated hit needs the engine's time past 0.5 + 0.11
    w.npc->physicHandler()->SetEnabled(false);  // no knock-back carries the opponent out of reach
    engine::Ref<NormalBullet> saw = w.Fire<NormalBullet>("Skills/Saw", {3, 1, 0});
    std::vector<int> hitFrames;
    std::vector<int> damage;
    for (int frame = 1; frame <= 40 && !SkillWorld::Ended(saw); ++frame) {
        const int before = Taken(w.npc);
        w.Frames(1);
        if (Taken(w.npc) != before) {
            hitFrames.push_back(frame);
            damage.push_back(Taken(w.npc) - before);
        }
    }
    // Six frames are 0.100 s, not above 0.11, so repeated hits come every seventh frame, 0.117 s
    // apart. At frame 30 the flight is 0.500 s, at 31 it is 0.517 s, past 0.51: the last hit lands
    // then, two frames after the previous one, without waiting out timeToHit.
    EXPECT_EQ(hitFrames, (std::vector<int>{1, 8, 15, 22, 29, 31}));
    EXPECT_EQ(damage, (std::vector<int>{10, 10, 10, 10, 10, 50}));
    EXPECT_TRUE(SkillWorld::Ended(saw));
}

TEST_F(NormalBulletTest, AMultiHitProjectileWhoseLifetimeEndsFirstHidesAndMisses) {
    // No fighter stands near x -5 to be hit, and the lifetime of 0.21 s comes well before the 2 s
    // after which a contact would be the last hit. So it expires: 12 frames are 0.200 s, 13 are
    // 0.217 s.
    Add("Skills/Saw", "NormalBulletWithHitMissAction",
        R"("moveSpeed": 0, "bulletHitType": 2, "timeToHit": 5, "durationToHit": 2, "durationToEndHit": 0.21,
           "missActionList": {"Actions": [{"ActionName": 1}]})");
    // A pooled copy outlives its end, so missed() and the action's count can still be read.
    auto* saw = w.Pooled<NormalBulletWithHitMissAction>("Skills/Saw", {-5, 1, 0});
    w.Frames(12);
    EXPECT_TRUE(saw->IsStarted());
    w.Frames(1);
    EXPECT_FALSE(saw->IsStarted());
    EXPECT_TRUE(saw->missed());
    EXPECT_EQ(saw->missActionList.Actions[0].startCount(), 1);
}

TEST_F(NormalBulletTest, ABoomerangComesBackToItsOwnerOrIsLost) {
    // Without a rigid body the landing turns it back along the mirrored push.
    Add("Skills/Boomerang", "NormalBulletWithEndForce",
        R"("moveSpeed": 12, "isBulletReturn": true, "animEnd": "Catch", "forceVector": [-1, 0])");
    auto* caught = w.Pooled<NormalBulletWithEndForce>("Skills/Boomerang", {1, 1, 0});
    // The owner's flag is raised by the start of the flight and has to stay up through the hit; it
    // falls when the boomerang ends.
    EXPECT_TRUE(w.player->isBulletReturn);
    ASSERT_TRUE(w.harness().RunUntil([&] { return w.npc->TotalHits() == 1; }, 30));
    EXPECT_EQ(caught->moveDirection(), engine::Vector2(-1, 0));
    EXPECT_TRUE(caught->IsStarted());  // an end-force projectile flies on after its hit
    EXPECT_TRUE(w.player->isBulletReturn);
    ASSERT_TRUE(w.harness().RunUntil([&] { return !caught->IsStarted(); }, 30));
    EXPECT_LE(caught->transform().position().x, w.player->transform().position().x);
    EXPECT_FALSE(w.player->isBulletReturn);
    EXPECT_TRUE(SkillWorld::Plays(w.player, "Catch"));

    // Catch is still the current animation here. Without going back to Idle, the check on the lost
    // boomerang would pass on the leftover.
    w.player->PlayAnimation("Idle", true, true);
    Add("Skills/RisingBoomerang", "NormalBulletWithEndForce",
        R"("moveSpeed": 12, "bulletType": 1, "isBulletReturn": true, "animEnd": "Catch")");
    auto* lost = w.Pooled<NormalBulletWithEndForce>("Skills/RisingBoomerang", {-1, 1, 0});  // up and away
    // It climbs 0.2 a frame from y 1, so it leaves the bounds above y 11 after some 51 frames.
    // Lost that way, it still clears the owner's flag and plays Catch.
    ASSERT_TRUE(w.harness().RunUntil([&] { return !lost->IsStarted(); }, 120));
    EXPECT_GT(lost->transform().position().y, 11.0f);
    EXPECT_FALSE(w.player->isBulletReturn);
    EXPECT_TRUE(SkillWorld::Plays(w.player, "Catch"));
}

TEST_F(NormalBulletTest, ABoomerangEndingAnyOtherWayLetsGoOfItsOwnerWithoutTheCatch) {
    Add("Skills/Boomerang", "NormalBullet", R"("moveSpeed": 6, "isBulletReturn": true, "animEnd": "Catch")");
    Add("Skills/SpinningBoomerang", "NormalBullet",
        R"("moveSpeed": 0, "isBulletReturn": true, "animEnd": "Catch", "bulletHitType": 2, "durationToEndHit": 0.11)");
    Add("Skills/Shield", "NormalBullet", R"("moveSpeed": 0)", "SMALL_SKILL");
    struct Case {
        const char* name;
        const char* path;
        engine::Vector3 at;
    };
    // The order matters: VictimDead stays last because it leaves the opponent dead, as the final
    // check confirms, and an earlier case has that opponent fire the shield.
    const Case cases[] = {
        {"HiddenByTheSkillsExit", "Skills/Boomerang", {-5, 1, 0}},
        {"CancelledByASmallSkill", "Skills/Boomerang", {-6, 4, 0}},
        {"MultiHitTimeRunsOut", "Skills/SpinningBoomerang", {-5, 1, 0}},
        {"VictimDead", "Skills/Boomerang", {2.2f, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.player->PlayAnimation("Idle", true, true);
        engine::Ref<NormalBullet> boomerang = w.Fire<NormalBullet>(c.path, c.at);
        ASSERT_TRUE(w.player->isBulletReturn);
        const std::string name = c.name;
        // MultiHitTimeRunsOut has no line here: its end comes by itself, at 0.11 s or 7 frames,
        // inside the 10 stepped below.
        if (name == "HiddenByTheSkillsExit") boomerang->HideSkill();
        // The boxes at x -6 and -5.6 are 0.4 wide and so start edge to edge; they meet at once, at
        // a height that keeps both fighters out of it.
        if (name == "CancelledByASmallSkill") w.Fire<NormalBullet>("Skills/Shield", {-5.6f, 4, 0}, w.npc);
        // One point of health makes the ordinary 10-damage hit fatal.
        if (name == "VictimDead") w.npc->SetHP(1);
        w.Frames(10);
        EXPECT_TRUE(SkillWorld::Ended(boomerang));
        EXPECT_FALSE(w.player->isBulletReturn);
        EXPECT_FALSE(SkillWorld::Plays(w.player, "Catch"));
    }
    EXPECT_TRUE(w.npc->isDead());
}

TEST_F(NormalBulletTest, AProjectileEndsWhereItLeavesTheCameraBounds) {
    // The bounds reach up to y 11, edge included.
    Add("Skills/Rising", "NormalBullet", R"("moveSpeed": 6, "bulletType": 1)");
    // At 0.1 a frame, five frames reach 10.95 and the sixth 11.05, the first position beyond the
    // edge. The pooled copy keeps that position for the last check.
    auto* rising = w.Pooled<NormalBullet>("Skills/Rising", {-5, 10.45f, 0});
    w.Frames(5);
    EXPECT_TRUE(rising->IsStarted());  // at 10.95
    w.Frames(1);
    EXPECT_FALSE(rising->IsStarted());
    EXPECT_NEAR(rising->transform().position().y, 11.05f, 1e-4f);
}

TEST_F(NormalBulletTest, TheHitOrMissProjectileMissesPastItsTarget) {
    // Flying right it misses beyond 1.5 units past the opponent whatever missDistance says; flying
    // left, beyond missDistance.
    struct Case {
        const char* name;
        bool byPlayer;  // the player flies right at the opponent at x 3; the opponent left at x 0
        float startX;
        float missDistance;
    };
    const Case cases[] = {
        {"RightPastOnePointFive", true, 4.45f, 5.0f},
        {"LeftPastOne", false, -0.95f, 1.0f},
        {"LeftPastTwo", false, -1.95f, 2.0f},
    };
    // Starts are 0.05 short of the line, and one frame moves 0.1: 4.45 becomes 4.55, past 3 + 1.5;
    // -0.95 becomes -1.05, past 0 - 1. If missDistance 5 counted, the first case would need x
    // beyond 8. At y 4 the projectiles pass over the fighters without contact.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Skills/") + c.name;
        Add(path, "NormalBulletWithHitMissAction",
            R"("moveSpeed": 6, "bulletHitType": 0, "missDistance": )" + std::to_string(c.missDistance) +
                R"(, "missActionList": {"Actions": [{"ActionName": 3}]})");
        auto* bullet = w.Copy<NormalBulletWithHitMissAction>(path, {c.startX, 4, 0});
        bullet->StartSkill(c.byPlayer ? static_cast<BaseCharacter*>(w.player) : w.npc);
        EXPECT_FALSE(bullet->missed());
        w.Frames(1);  // 0.1 further: now past
        EXPECT_TRUE(bullet->missed());
        w.Frames(5);
        EXPECT_EQ(bullet->missActionList.Actions[0].startCount(), 1);  // once
        bullet->HideSkill();
        w.Frames(1);
    }
}

TEST_F(NormalBulletTest, TheHitOrMissProjectileStartsItsHitListOnAReelingVictim) {
    Add("Skills/Hook", "NormalBulletWithHitMissAction",
        R"("moveSpeed": 6, "DelayDestroy": 5, "hitActionList": {"Actions": [{"ActionName": 3}]},
           "missActionList": {"Actions": [{"ActionName": 4}]})");
    // The front edge covers the 0.3 to the body in three or four frames, so six are enough. A
    // DelayDestroy of 5 s keeps the timed end out of this test.
    auto* hook = w.Pooled<NormalBulletWithHitMissAction>("Skills/Hook", {2, 1, 0});
    w.Frames(6);
    EXPECT_EQ(w.npc->stateID(), StateID::HittedStateID);
    EXPECT_EQ(hook->hitActionList.Actions[0].startCount(), 1);
    EXPECT_EQ(hook->missActionList.Actions[0].startCount(), 0);
    EXPECT_EQ(hook->hitActionList.Actions[0].charOwner(), w.player);
}

TEST_F(NormalBulletTest, TheHitOrMissProjectileEndsItselfAfterItsDelay) {
    Add("Skills/Timed", "NormalBulletWithHitMissAction",
        R"("moveSpeed": 0, "bulletHitType": 0, "DelayDestroy": 0.31)");
    engine::Ref<NormalBulletWithHitMissAction> timed =
        w.Fire<NormalBulletWithHitMissAction>("Skills/Timed", {-5, 1, 0});
    // 18 frames are 0.300 s, below 0.31; 20 are 0.333 s, past it with a frame to spare.
    w.Frames(18);
    EXPECT_FALSE(SkillWorld::Ended(timed));
    w.Frames(2);
    EXPECT_TRUE(SkillWorld::Ended(timed));
}

TEST_F(NormalBulletTest, AnEndForceProjectileWithoutABodyFliesBackAlongTheMirroredPush) {
    Add("Skills/Rebound", "NormalBulletWithEndForce", R"("moveSpeed": 6, "forceVector": [-1, 0])");
    struct Case {
        const char* name;
        bool byPlayer;
        engine::Vector3 at;
        engine::Vector2 back;
    };
    for (const Case& c :
         {Case{"FiredRight", true, {1, 1, 0}, {-1, 0}}, Case{"FiredLeft", false, {2, 1, 0}, {1, 0}}}) {
        SCOPED_TRACE(c.name);
        BaseCharacter* victim = c.byPlayer ? static_cast<BaseCharacter*>(w.npc) : w.player;
        // The same forceVector of (-1, 0) sends a shot fired right back left, and comes out as (1,
        // 0) for one fired left. A null shooter stands for the player.
        auto* rebound =
            w.Pooled<NormalBulletWithEndForce>("Skills/Rebound", c.at, c.byPlayer ? nullptr : w.npc);
        ASSERT_TRUE(w.harness().RunUntil([&] { return victim->TotalHits() == 1; }, 30));
        EXPECT_EQ(rebound->moveDirection(), c.back);
        // With its collider off it cannot touch the victim again on the way back, even though it
        // is still started.
        EXPECT_FALSE(rebound->hitCollider()->enabled());
        EXPECT_TRUE(rebound->IsStarted());  // it flies on
        w.Frames(10);
        EXPECT_EQ(victim->TotalHits(), 1);  // and never hits again
        rebound->HideSkill();
    }
}

TEST_F(NormalBulletTest, AnEndForceProjectileWithABodyIsThrownOffByThePhysics) {
    // Gravity is scaled to 0, so the rise checked at the end has to come from the push's upward
    // part and not from gravity.
    w.harness().resources().AddText("Skills/Thrown", R"({"type": "Template", "name": "Thrown", "components": {
        "NormalBulletWithEndForce": {"moveSpeed": 6, "forceVector": [-100, 200], "rotationValue": 720,
                                     "rigidBody": "Thrown", "onHitDisableObjects": ["Thrown/Glow"]},
        "BoxCollider2D": {"size": [0.4, 0.4]}, "Rigidbody2D": {"gravityScale": 0}},
      "children": [{"name": "Glow"}]})");
    auto* thrown = w.Fire<NormalBulletWithEndForce>("Skills/Thrown", {1, 1, 0});
    engine::Rigidbody2D* body = thrown->rigidBody.get();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());  // held still until the hit
    ASSERT_TRUE(w.harness().RunUntil([&] { return w.npc->TotalHits() == 1; }, 30));
    EXPECT_FALSE(body->isKinematic());
    // Its own movement must stop once the body is dynamic, or both would move it at once.
    EXPECT_EQ(thrown->moveDirection(), engine::Vector2::zero());
    EXPECT_EQ(body->angularVelocity(), 720.0f);
    EXPECT_FALSE(thrown->gameObject().FindChild("Glow")->activeSelf());
    const engine::Vector3 landed = thrown->transform().position();
    w.Frames(6);
    const engine::Vector3 later = thrown->transform().position();
    EXPECT_LT(later.x, landed.x);  // the push, mirrored for a rightward flight
    EXPECT_GT(later.y, landed.y);
}

TEST_F(NormalBulletTest, AnAnimatedProjectileStartsBothTimelinesAfreshEachTime) {
    // A pooled copy started again must not take its steps early.
    Add("Skills/Flare", "NormalBulletWithAnimation",
        R"("moveSpeed": 0, "bulletHitType": 0,
           "Anims": [{"namAnim": "", "duration": 0.21, "moveSpeed": 0}, {"namAnim": "", "duration": 0.3, "moveSpeed": 1}],
           "Parents": [{"nameObj": "", "duration": 0.21, "bulletHitType": 0}])");
    // With a single copy in the pool, the second spawn has to hand back the same object, which an
    // assertion below confirms before the restart is judged.
    PoolManager::I()->CacheCharacterData(skill_world::kPlayerId, {IntPoolData{1, w.Load("Skills/Flare"), 1}});
    auto* flare =
        dynamic_cast<NormalBulletWithAnimation*>(PoolManager::I()->SpawnObject(skill_world::kPlayerId, 1));
    flare->StartSkill(w.player);
    w.Frames(10);  // 0.17 s: entry 0 not yet applied again
    EXPECT_EQ(flare->timeline().IndexAnim, 0);
    flare->HideSkill();
    ASSERT_EQ(PoolManager::I()->SpawnObject(skill_world::kPlayerId, 1), flare);
    flare->StartSkill(w.player);
    // Twelve frames are 0.200 s, short of 0.21, and the 13th reaches 0.217 s. Had the first run's
    // 10 frames been kept, 22 would have passed the mark already.
    w.Frames(12);
    EXPECT_EQ(flare->timeline().IndexAnim, 0);
    EXPECT_EQ(flare->timeline().IndexParent, 0);
    w.Frames(1);
    EXPECT_EQ(flare->timeline().IndexAnim, 1);
    EXPECT_EQ(flare->timeline().IndexParent, 1);
}

TEST_F(NormalBulletTest, AnAnimatedProjectileHangsOnItsOwnersPartOrStaysWherePlaced) {
    struct Case {
        const char* name;
        const char* part;
        bool attached;
    };
    for (const Case& c : {Case{"NamedInAnyCase", "character1_HEAD", true}, Case{"Empty", "", false},
                          Case{"Missing", "NoSuchBone", false}}) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Skills/Flare") + c.name;
        Add(path, "NormalBulletWithAnimation",
            R"("moveSpeed": 0, "bulletHitType": 0, "Anims": [{"duration": 5}],
               "Parents": [{"nameObj": ")" +
                std::string(c.part) + R"(", "duration": 5}])");
        // (-4, 2, 0) is kept for an empty or unknown part name; a matching one, compared without
        // regard to case, makes the projectile a child at local zero instead.
        auto* flare = w.Fire<NormalBulletWithAnimation>(path, {-4, 2, 0});
        const engine::Vector3 at = flare->transform().position();
        if (c.attached) {
            ASSERT_NE(flare->transform().parent(), nullptr);
            EXPECT_EQ(flare->transform().parent()->gameObject().name(), "Character1_Head");
            EXPECT_EQ(flare->transform().localPosition(), engine::Vector3::zero());
        } else {
            EXPECT_EQ(at, engine::Vector3(-4, 2, 0));
        }
        flare->HideSkill();
        w.Frames(1);
    }
}

}  // namespace
}  // namespace game
