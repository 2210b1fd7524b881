/*
 * Checks how pooled effects look, how long they last and where they are placed. Templates are
 * registered as JSON text, copies come from the pool manager or from GlobalInfo::SpawnEffect, and
 * lifetimes are measured by stepping frames until the copy is hidden or destroyed. The fighters'
 * skins decide which visual and tint appear, so a test that depends on a saved skin sets it before
 * the effect starts. The spawning fixture extends the basic one with a known red gradient and the
 * same two-entry pool list for both fighters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Label.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/PoolManager.h"
#include "game/skills/BaseSkill.h"
#include "game/skills/EffectDameHit.h"
#include "game/skills/ParticleEffect.h"
#include "game/skills/SkillDataRecords.h"
#include "game/skills/SkillWorld.h"

namespace game {
namespace {

using skill_world::kNpcId;
using skill_world::kPlayerId;
using skill_world::SkillWorld;

// A burst of particles: the plain system plays 0.31 s with particles living 0.2 s, the winter one
// 0.61 s, each inside its visual. `winterSystem` false gives the winter visual no system of its own;
// the ordinary system then sits beside both visuals.
std::string Burst(bool winterSystem, const std::string& more = "") {
    const std::string plainSystem = winterSystem ? "Burst/Plain" : "Burst/Sparks";
    // `more` follows a field in the same object, so it must begin with a comma. Without a winter
    // system the particleObj_Noel field is left out altogether rather than written empty.
    return std::string(R"({"type": "Template", "name": "Burst", "components": {"ParticleEffect": {
        "ParticalObj": "Burst/Plain", "ParticalObj_Noel": "Burst/Winter", "particleObj": ")") +
           plainSystem + R"(")" + (winterSystem ? R"(, "particleObj_Noel": "Burst/Winter")" : "") + more +
           R"(}},
      "children": [
        {"name": "Plain", "components": {"ParticleSystem": {"duration": 0.31, "looping": false, "startLifetime": 0.2}}},
        {"name": "Winter", "components": {"ParticleSystem": {"duration": 0.61, "looping": false, "startLifetime": 0.2}}},
        {"name": "Sparks", "components": {"ParticleSystem": {"duration": 0.31, "looping": false, "startLifetime": 0.2}}}]})";
}

class EffectsTest : public ::testing::Test {
protected:
    explicit EffectsTest(int playerSkin = 0) : w(playerSkin) {}

    ParticleEffect* Effect(const char* path) {
        return PoolManager::I()->GetEffect(w.Source<ParticleEffect>(path));
    }
    // Frames until the effect is gone (destroyed, or back in a pool), at most `limit`.
    template <class T>
    int FramesToHide(const engine::Ref<T>& effect, int limit = 120) {
        // The count starts at 1 because a frame runs before the look. The null test has to precede
        // IsHidden(), and the -1 for a run past `limit` can match no expected frame.
        for (int frame = 1; frame <= limit; ++frame) {
            w.Frames(1);
            if (effect.get() == nullptr || effect->IsHidden()) return frame;
        }
        return -1;
    }

    SkillWorld w;
};

TEST_F(EffectsTest, AParticleEffectShowsTheWinterVisualForAWinterSkinAndHidesWhenItsParticlesStop) {
    struct Case {
        const char* name;
        int savedSkin;  // of the fighter the effect is started for
        bool winterSystem;
        bool winter;
        int hideFrame;  // the first frame the chosen system no longer plays
    };
    // 0.51 s is 30.6 frames at 1/60 s, so the system is first seen stopped on frame 31; 0.81 s is
    // 48.6, hence 49. In the third case the winter visual is shown, yet the Sparks system's 0.51 s
    // set the time.
    const Case cases[] = {
        {"OrdinarySkin", 1, true, false, 31},  // 0.31 + 0.2 s
        {"WinterSkin", 3, true, true, 49},     // 0.61 + 0.2 s
        {"WinterWithoutItsSystemPlaysTheOrdinaryOne", 3, false, true, 31},
        {"SkinOutsideTheRow", 9, true, false, 31},  // a damaged save is not winter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A path per case keeps one case's template from standing in for the next one's.
        const std::string path = std::string("Effects/") + c.name;
        w.harness().resources().AddText(path, Burst(c.winterSystem));
        w.world.profile().GetCharacterProgress(kNpcId).SetCurrentSkin(c.savedSkin);
        engine::Ref<ParticleEffect> effect = Effect(path.c_str());
        effect->StartEffect(kNpcId);
        EXPECT_EQ(effect->gameObject().FindChild("Winter")->activeSelf(), c.winter);
        EXPECT_EQ(effect->gameObject().FindChild("Plain")->activeSelf(), !c.winter);
        EXPECT_EQ(FramesToHide(effect), c.hideFrame);
    }
}

TEST_F(EffectsTest, AParticleEffectWithAnEffectObjectHidesAfterItsTimeWhateverItsParticles) {
    w.harness().resources().AddText(
        "Effects/Timed", Burst(true, R"(, "objEffect": "Burst/Plain", "durationHideEffect": 0.21)"));
    engine::Ref<ParticleEffect> effect = Effect("Effects/Timed");
    effect->StartEffect(kNpcId);
    // 0.21 s is 12.6 frames, so it goes on frame 13, well before the 31 or more its particles
    // would take.
    EXPECT_EQ(FramesToHide(effect), 13);
}

TEST_F(EffectsTest, TheDamageNumberFadesInGrowsAndJumpsWithinItsRangeThenHides) {
    w.harness().resources().AddText("Effects/Number",
                                    R"({"type": "Template", "name": "Number", "components": {
        "EffectDameHit": {"DameText": "Number/Text", "minMaxRandomPowerJump": [0.5, 1.5],
          "valueDame": {"V3End": [2, 1, 3], "IntEnd": 1, "Duration": 0.61, "ease": 0}}},
      "children": [{"name": "Text", "components": {"RectTransform": {}, "WorldLabel": {}}}]})");
    const auto decidingBefore = engine::Runtime::Current().random().state();
    bool highJump = false;  // y above V3End.y: the upper bound is V3End.z
    // One random landing may well fall low, so twenty numbers are thrown and a single one above
    // V3End.y is enough for highJump.
    for (int i = 0; i < 20; ++i) {
        engine::Ref<EffectDameHit> number =
            PoolManager::I()->GetEffect(w.Source<EffectDameHit>("Effects/Number"));
        engine::Label* label = number->DameText.get();
        number->SetData(37 + i);
        EXPECT_EQ(label->text(), std::to_string(37 + i));
        EXPECT_EQ(label->alpha(), 0.0f);
        // Tweens start in the frame after they are made: the fade takes half of 0.61 s.
        w.Frames(19);
        // The first frame only starts the tween, so 19 frames give 18/60 = 0.300 s of fading,
        // short of 0.305 s; the 20th gives 0.317 s.
        EXPECT_LT(label->alpha(), 1.0f);
        w.Frames(1);
        EXPECT_EQ(label->alpha(), 1.0f);
        w.Frames(16);  // just before the end of the jump
        const engine::Vector3 at = label->transform().localPosition();
        EXPECT_NEAR(label->transform().localScale().x, 2.0f, 0.05f);
        EXPECT_LE(std::abs(at.x), 2.0f);
        EXPECT_GE(at.y, -1.0f - 1.5f);
        highJump |= at.y > 1.0f;
        // 19 + 1 + 16 frames have run, 35/60 = 0.583 s of jump. Two more make 0.617 s, the first
        // step past 0.61 s.
        EXPECT_EQ(FramesToHide(number), 2);
    }
    EXPECT_TRUE(highJump);
    // Its draws are cosmetic: the deciding stream is untouched.
    EXPECT_EQ(engine::Runtime::Current().random().state(), decidingBefore);
}

class SpawnEffectTest : public EffectsTest {
protected:
    SpawnEffectTest() : EffectsTest(1) {  // the player wears Red
        GlobalInfo::I()->gradient_Red.SetKeys({{engine::Color{1, 0, 0, 1}, 0.0f}}, {});
        w.harness().resources().AddText("Effects/Tinted",
                                        Burst(true, R"(, "ChangeColorFX": true, "namePrefab": ["Plain"])"));
        // The template's x scale is -1, so the rightward case, which expects 1, shows that the
        // sign comes from the attack direction and not from the template.
        w.AddTemplate("Skills/Mine", R"({"BaseSkill": {}, "BoxCollider2D": {}})",
                      R"(, "transform": {"scale": [-1, 1, 1]})");
        for (BaseCharacter* fighter :
             {static_cast<BaseCharacter*>(w.player), static_cast<BaseCharacter*>(w.npc)}) {
            PoolManager::I()->CacheCharacterData(
                fighter->CharacterId(),
                {IntPoolData{1, w.Load("Effects/Tinted"), 1}, IntPoolData{2, w.Load("Skills/Mine"), 1}});
        }
    }
};

TEST_F(SpawnEffectTest, TheOffsetAndTheScaleFollowTheOwnersAttackDirection) {
    struct Case {
        const char* name;
        bool byPlayer;  // the player attacks rightward, the opponent leftward
        engine::Vector3 expected;
        float scaleX;
    };
    // Only x is mirrored: 10 + 1 = 11 for the player and 10 - 1 = 9 for the opponent, while y = 20
    // + 2 and z = 0 + 3 are the same for both.
    for (const Case& c : {Case{"Rightward", true, {11, 22, 3}, 1}, Case{"Leftward", false, {9, 22, 3}, -1}}) {
        SCOPED_TRACE(c.name);
        BaseCharacter* owner = c.byPlayer ? static_cast<BaseCharacter*>(w.player) : w.npc;
        EffectValue value;
        value.id = 2;
        value.offset = {1, 2, 3};
        GlobalInfo::SpawnEffect(owner, {10, 20, 0}, value);
        const auto found = engine::FindObjectsOfType<BaseSkill>();
        ASSERT_EQ(found.size(), 1u);
        BaseSkill* placed = found.front();
        EXPECT_EQ(placed->transform().position(), c.expected);
        EXPECT_EQ(placed->transform().localScale().x, c.scaleX);
        EXPECT_TRUE(placed->IsStarted());  // a skill starts for the owner
        EXPECT_EQ(placed->owner(), owner);
        // Hidden so that the next case's search again finds exactly one skill.
        placed->HideSkill();
    }
}

TEST_F(SpawnEffectTest, AnEffectStartsForTheOpponentButWearsTheOwnersSkin) {
    w.world.profile().GetCharacterProgress(kNpcId).SetCurrentSkin(3);  // the opponent's skin is winter
    EffectValue value;
    value.id = 1;
    GlobalInfo::SpawnEffect(w.player, {}, value);
    const auto effects = engine::FindObjectsOfType<ParticleEffect>();
    ASSERT_EQ(effects.size(), 1u);
    // The two skins are told apart here: the winter visual follows from the opponent's saved skin
    // 3, the red keys from the player's skin 1.
    EXPECT_TRUE(effects.front()->gameObject().FindChild("Winter")->activeSelf());
    const auto* plain =
        effects.front()->gameObject().FindChild("Plain")->GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(plain->colorOverLifetime().has_value());
    EXPECT_EQ(plain->colorOverLifetime()->colorKeys(), GlobalInfo::I()->gradient_Red.colorKeys());
}

TEST_F(SpawnEffectTest, AnEntryTheOwnersListLacksPlacesNothing) {
    // The lists hold ids 1 and 2, so 7 finds no entry.
    EffectValue value;
    value.id = 7;
    GlobalInfo::SpawnEffect(w.player, {}, value);
    EXPECT_TRUE(engine::FindObjectsOfType<ParticleEffect>().empty());
}

}  // namespace
}  // namespace game
