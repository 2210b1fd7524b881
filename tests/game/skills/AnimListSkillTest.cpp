#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "framework/ui/BruModelAnimator.h"
#include "game/skills/NormalSkillNew.h"
#include "game/skills/SkillWorld.h"
#include "game/skills/UltimateSkillBulletNew.h"
#include "game/skills/UltimateSkillNew.h"

namespace game {
namespace {

using skill_world::SkillWorld;

// An animation-list skill template: `form` is NormalSkillNew or UltimateSkillNew, `entries` its
// list as JSON, with a melee box on the skill itself.
std::string ListSkill(const std::string& form, const std::string& entries, const std::string& more = "") {
    return R"({")" + form + R"(": {"boxCollider2D": "Skill", "bullets": ["Skills/Orb"], "mListAnimInfo": [)" +
           entries + "]" + more + R"(}, "BoxCollider2D": {"size": [1, 1]}})";
}

// A melee box of an entry: over the opponent (who stands 3 to the right) unless told otherwise.
std::string Box(float duration, const std::string& more = "", float offsetX = 3.0f) {
    return R"({"duration": )" + std::to_string(duration) + R"(, "OffsetBox": [)" + std::to_string(offsetX) +
           R"(, 1], "SizeBox": [1.5, 1.5])" + more + "}";
}

class AnimListSkillTest : public ::testing::Test {
protected:
    AnimListSkillTest() {
        // The chained projectiles fly right from one unit in front of their owner.
        w.AddTemplate("Skills/Orb",
                      R"({"UltimateSkillBulletNew": {"collider2D": "Orb"}, "BoxCollider2D": {}})");
    }
    void AddSkill(const std::string& path, const std::string& form, const std::string& entries,
                  const std::string& more = "") {
        w.harness().resources().AddText(path, R"({"type": "Template", "name": "Skill", "components": )" +
                                                  ListSkill(form, entries, more) + "}");
    }
    // The frames, counted from 1, at which the skill's current entry changed, until it ended.
    template <class T>
    std::vector<int> EntryChanges(const engine::Ref<T>& skill, int limit, int* endFrame) {
        std::vector<int> changes;
        int index = skill->currentIndex();
        for (int frame = 1; frame <= limit; ++frame) {
            w.Frames(1);
            if (SkillWorld::Ended(skill)) {
                *endFrame = frame;
                return changes;
            }
            if (skill->currentIndex() != index) changes.push_back(frame);
            index = skill->currentIndex();
        }
        *endFrame = -1;
        return changes;
    }

    SkillWorld w;
};

TEST_F(AnimListSkillTest, EachEntryStartsWhenThePreviousClipHasPlayed) {
    // Cast 0.51 s, Strike 0.31 s, Finish 0.21 s: the entries start at frames 31 and 50, and the
    // skill ends 13 frames into the last one.
    AddSkill("Skills/Normal", "NormalSkillNew",
             R"({"nameAnim": "Cast"}, {"nameAnim": "Strike"}, {"nameAnim": "Finish"})");
    engine::Ref<NormalSkillNew> skill = w.Fire<NormalSkillNew>("Skills/Normal", {});
    EXPECT_TRUE(SkillWorld::Plays(w.player, "Cast"));
    EXPECT_EQ(skill->transform().parent(), &w.player->transform());
    int end = 0;
    EXPECT_EQ(EntryChanges(skill, 120, &end), (std::vector<int>{31, 50}));
    EXPECT_EQ(end, 63);
    EXPECT_TRUE(SkillWorld::Plays(w.player, "Finish"));
}

TEST_F(AnimListSkillTest, AnEntryLastsItsClipPlusItsExtension) {
    // A clip the model lacks counts -1 s long.
    AddSkill(
        "Skills/Stretched", "NormalSkillNew",
        R"({"nameAnim": "Cast", "plusDuration": 0.2}, {"nameAnim": "NoSuchClip", "plusDuration": 1.21})");
    engine::Ref<NormalSkillNew> skill = w.Fire<NormalSkillNew>("Skills/Stretched", {});
    int end = 0;
    EXPECT_EQ(EntryChanges(skill, 120, &end), (std::vector<int>{43}));  // 0.71 s
    EXPECT_EQ(end, 43 + 13);                                            // 0.21 s
}

TEST_F(AnimListSkillTest, ALoopingDashWaitsUntilTheOwnerIsNearTheOpponent) {
    struct Case {
        const char* name;
        float dashSpeed;
        bool arrives;
    };
    for (const Case& c : {Case{"Dashing", 6.0f, true}, Case{"StandingStill", 0.0f, false}}) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Skills/") + c.name;
        AddSkill(path, "NormalSkillNew",
                 R"({"nameAnim": "Dash", "isLoop": true, "moveSpeed": )" + std::to_string(c.dashSpeed) +
                     R"(}, {"nameAnim": "Strike"})",
                 R"(, "distanceNearby": 1.5)");
        w.player->transform().SetPosition({0, 0, 0});
        engine::Ref<NormalSkillNew> skill = w.Fire<NormalSkillNew>(path, {});
        w.Frames(1);
        // The first frame marks the loop finished and moves on, but the list waits.
        EXPECT_EQ(skill->currentIndex(), 1);
        EXPECT_FALSE(skill->isPlayingAnim());
        EXPECT_TRUE(SkillWorld::Plays(w.player, "Dash"));
        float before = w.player->bodyTrans()->position().x;
        bool arrived = false;
        for (int frame = 0; frame < 90 && !arrived; ++frame) {
            before = w.player->bodyTrans()->position().x;
            w.Frames(1);
            arrived = skill->isPlayingAnim();
        }
        EXPECT_EQ(arrived, c.arrives);
        if (c.arrives) {
            // The next entry starts in the very frame the owner comes within reach.
            EXPECT_LT(before, 3.0f - 1.5f);
            EXPECT_GE(w.player->bodyTrans()->position().x, 3.0f - 1.5f);
            EXPECT_TRUE(SkillWorld::Plays(w.player, "Strike"));
            EXPECT_FALSE(skill->isDashing());
        } else {
            EXPECT_FALSE(SkillWorld::Ended(skill));  // it never ends by itself
        }
        if (!SkillWorld::Ended(skill)) skill->HideSkill();
        w.Frames(1);
    }
}

TEST_F(AnimListSkillTest, AMeleeBoxIsTestedOnlyInsideItsWindow) {
    struct Case {
        const char* name;
        float disableHit;
        int hits;
    };
    // With no window the box is disarmed in the frame it is armed, before any test.
    for (const Case& c : {Case{"NoWindow", 0.0f, 0}, Case{"Window", 0.2f, 1}}) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Skills/Box") + c.name;
        AddSkill(path, "NormalSkillNew",
                 R"({"nameAnim": "Cast", "combatType": 0, "listCombatValue": [)" + Box(0.1f) + "]}",
                 R"(, "durationDisableHit": )" + std::to_string(c.disableHit));
        const int before = w.npc->TotalHits();
        engine::Ref<NormalSkillNew> skill = w.Fire<NormalSkillNew>(path, {});
        ASSERT_TRUE(w.harness().RunUntil([&] { return SkillWorld::Ended(skill); }, 60));
        EXPECT_EQ(w.npc->TotalHits() - before, c.hits);
    }
}

TEST_F(AnimListSkillTest, ABoxThatMustConnectAndMissesEndsTheSkillAtOnce) {
    // Armed at 0.11 s (frame 7), tested in frame 8, which ends the skill when it missed.
    struct Case {
        const char* name;
        float offsetX;
        bool ends;
    };
    for (const Case& c : {Case{"Misses", -4.0f, true}, Case{"Connects", 3.0f, false}}) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Skills/Must") + c.name;
        AddSkill(path, "NormalSkillNew",
                 R"({"nameAnim": "Cast", "combatType": 0, "listCombatValue": [)" +
                     Box(0.11f, R"(, "waitToEvent": true)", c.offsetX) + "]}",
                 R"(, "durationDisableHit": 0.3)");
        engine::Ref<NormalSkillNew> skill = w.Fire<NormalSkillNew>(path, {});
        w.Frames(7);
        EXPECT_FALSE(SkillWorld::Ended(skill));
        w.Frames(1);
        EXPECT_EQ(SkillWorld::Ended(skill), c.ends);
        if (!SkillWorld::Ended(skill)) skill->HideSkill();
        w.Frames(1);
    }
}

TEST_F(AnimListSkillTest, AHitEventForcesTheReactionOrEndsTheSkillOnAGuard) {
    struct Case {
        const char* name;
        bool blocking;
    };
    for (const Case& c : {Case{"Open", false}, Case{"Guarding", true}}) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Skills/Event") + c.name;
        // The box is the first of its entry and its hitEvent is 1: it raises the event.
        AddSkill(path, "NormalSkillNew",
                 R"({"nameAnim": "Cast", "combatType": 0, "listCombatValue": [)" +
                     Box(0.05f, R"(, "hitEvent": 1, "nameAnimOpponent": "Stagger")") + "]}",
                 R"(, "durationDisableHit": 0.3)");
        w.npc->ChangeState(c.blocking ? static_cast<BasicState*>(w.npc->blockState.get())
                                      : w.npc->idleState.get());
        w.npc->PlayAnimation("Idle", true, true);
        const int hits = w.npc->TotalHits();
        engine::Ref<NormalSkillNew> skill = w.Fire<NormalSkillNew>(path, {});
        w.Frames(6);
        EXPECT_EQ(w.npc->TotalHits(), hits);  // a hit event deals no damage
        EXPECT_EQ(SkillWorld::Plays(w.npc, "Stagger"), !c.blocking);
        EXPECT_EQ(SkillWorld::Ended(skill), c.blocking);
        if (!SkillWorld::Ended(skill)) skill->HideSkill();
        w.Frames(1);
    }
}

TEST_F(AnimListSkillTest, TheUltimateReportsItsEndOnceWithItsRunThenHides) {
    AddSkill("Skills/Ultimate", "UltimateSkillNew", R"({"nameAnim": "Cast"})");
    auto& state = w.EnterRecordingUltimate(w.player);
    auto* ultimate = w.Pooled<UltimateSkillNew>("Skills/Ultimate", {});
    engine::Animator* model = dynamic_cast<brume::BruModelAnimator*>(w.player->Animator())->animator();
    EXPECT_EQ(model->cullingMode(), engine::AnimatorCullingMode::AlwaysAnimate);
    w.Frames(30);
    EXPECT_TRUE(state.reports.empty());
    w.Frames(1);
    ASSERT_EQ(state.reports.size(), 1u);
    EXPECT_TRUE(state.reports[0].isEndSkill);
    EXPECT_EQ(state.reports[0].skillId, w.player->ultimateSkillState->skillId());
    EXPECT_EQ(state.reports[0].skillId, ultimate->skillId());
    EXPECT_FALSE(ultimate->IsStarted());
    EXPECT_EQ(model->cullingMode(), engine::AnimatorCullingMode::CullUpdateTransforms);
    // A late ending (one of its projectiles) tells the state nothing more.
    ultimate->ReloadState();
    w.Frames(5);
    EXPECT_EQ(state.reports.size(), 1u);
}

TEST_F(AnimListSkillTest, TheUltimateTurnsToTheOpponentAtEveryHitEntryAndTheNormalSkillDoesNot) {
    struct Case {
        const char* form;
        float expectedX;
    };
    for (const Case& c : {Case{"UltimateSkillNew", -1.0f}, Case{"NormalSkillNew", 1.0f}}) {
        SCOPED_TRACE(c.form);
        const std::string path = std::string("Skills/Aim") + c.form;
        AddSkill(path, c.form, R"({"nameAnim": "Finish"}, {"nameAnim": "Strike", "combatType": 0})");
        w.EnterRecordingUltimate(w.player);
        w.player->isFacingRight = true;
        auto* skill = w.Fire<BaseSkill>(path, {});
        auto ownerDirectionX = [&] {
            if (auto* u = dynamic_cast<UltimateSkillNew*>(skill)) return u->ownerDirection().x;
            return dynamic_cast<NormalSkillNew*>(skill)->ownerDirection().x;
        };
        EXPECT_EQ(ownerDirectionX(), 1.0f);
        w.player->isFacingRight = false;  // turned round during the first entry
        w.Frames(14);
        EXPECT_EQ(ownerDirectionX(), c.expectedX);
        skill->HideSkill();
        w.Frames(1);
    }
    w.player->isFacingRight = true;
}

TEST_F(AnimListSkillTest, AChainedProjectilePausesTheUltimatesSpawningUntilItsHitEvent) {
    // The first projectile waits for its hit event; the second, due at once, comes only after it,
    // and only in an ultimate.
    const std::string orb =
        R"("indexBullet": 0, "moveSpeed": 6, "size": [0.4, 0.4], "offset": [1, 1, 0], "hitIndexName": 50)";
    const std::string entries =
        R"({"nameAnim": "Cast", "plusDuration": 0.5, "combatType": 1, "listProjectitleValue": [{)" + orb +
        R"(, "isHitEvent": true, "isBulletHitEvent": true, "nameAnimOpponent": "Stagger"}, {)" + orb + "}]}";
    struct Case {
        const char* form;
        int hits;
    };
    for (const Case& c : {Case{"UltimateSkillNew", 2}, Case{"NormalSkillNew", 1}}) {
        SCOPED_TRACE(c.form);
        const std::string path = std::string("Skills/Chain") + c.form;
        AddSkill(path, c.form, entries);
        w.EnterRecordingUltimate(w.player);
        w.npc->ChangeState(w.npc->idleState.get());
        w.npc->transform().SetPosition({3, 0, 0});
        const int before = w.npc->TotalHits();
        w.Fire<BaseSkill>(path, {});
        w.Frames(20);  // the first orb has landed
        EXPECT_EQ(w.npc->TotalHits() - before, 1);
        EXPECT_EQ(engine::FindObjectsOfType<UltimateSkillBulletNew>().size(), c.hits - 1u);
        w.Frames(30);
        EXPECT_EQ(w.npc->TotalHits() - before, c.hits);
        w.Frames(60);
    }
}

}  // namespace
}  // namespace game
