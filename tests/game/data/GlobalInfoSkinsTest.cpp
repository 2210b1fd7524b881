/*
 * Checks GlobalInfo's lookups and small presentation helpers: skin and hat indices, colour
 * gradients, the choice and playing of hit sounds, and the winter menu background. The lookups
 * answer from the installed fighter table or from the GlobalInfo instance in the scene, so each
 * test runs inside a World. Most of the cases are about misses, since these helpers answer unknown
 * names, bad indices and null pointers with a neutral value instead of failing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/res/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/HitData.h"
#include "game/data/GlobalInfo.h"
#include "game/data/GlobalInfoTestWorld.h"
#include "game/shell/AudioHandle.h"

namespace game {
namespace {

using global_info_world::Fighter;
using global_info_world::InstallRoster;
using global_info_world::World;

class GlobalInfoSkinsTest : public ::testing::Test {
protected:
    // This replaces the roster that World installed, so fighter 9 is the only row. Its skins run
    // Default 0, None 1, Red 2, SkinMask 3, Winter 4, Red 5, and its hats Cap 0, None 1, Crown 2.
    void SetUp() override {
        // Fighter 9 names a skin "None", wears hats on "SkinMask" and has a winter skin.
        InstallRoster(
            {Fighter(9, {"Default", "None", "Red", "SkinMask", "Winter", "Red"}, {"Cap", "None", "Crown"})});
    }

    World world;
};

// Both lookups answer 0 for a miss, which is also the index of the first entry, so a caller can't
// tell "Default" from an unknown name. Each name is put to both lookups to show that skins and
// hats are searched apart: "Red" gives skin 2 but hat 0. Case matters, so "red" finds nothing.
TEST_F(GlobalInfoSkinsTest, SkinsAndHatsAreFoundByTheirExactName) {
    struct Case {
        std::int32_t id;
        const char* name;
        std::int32_t skin;
        std::int32_t hat;
    };
    const std::vector<Case> cases = {
        {9, "Red", 2, 0},    // the first of two
        {9, "Crown", 0, 2},  // a hat is no skin
        {9, "None", 0, 0},   // "None" means no skin, even where a skin or hat bears the name
        {9, "", 0, 0},      {9, "red", 0, 0}, {9, "Default", 0, 0}, {42, "Red", 0, 0},  // no such fighter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " '" + c.name + "'");
        EXPECT_EQ(GlobalInfo::GetIndextSkin(c.id, c.name), c.skin);
        EXPECT_EQ(GlobalInfo::GetIndextSkinMask(c.id, c.name), c.hat);
    }
}

TEST_F(GlobalInfoSkinsTest, TheHatCarrierAndTheWinterSkinAreToldByIndex) {
    // One flag for each of the six skins: index 3 is the skin named "SkinMask", and index 4 is
    // "Winter", the name for which the Fighter helper sets IsEventNoel.
    const std::vector<bool> mask = {false, false, false, true, false, false};
    const std::vector<bool> winter = {false, false, false, false, true, false};
    for (std::int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(GlobalInfo::GetIndexSkinUseMask(9, i), mask[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(GlobalInfo::GetIndexSkinUseNoel(9, i), winter[static_cast<std::size_t>(i)]) << i;
    }
    // Outside the row, or without one: no hat carrier, no winter skin.
    for (const auto& [id, index] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{9, 6}, {9, -1}, {42, 3}}) {
        // Index 6 is one past the last skin and -1 lies before the first. Index 3 would be the hat
        // carrier of fighter 9, but fighter 42 has no row at all.
        EXPECT_FALSE(GlobalInfo::GetIndexSkinUseMask(id, index));
        EXPECT_FALSE(GlobalInfo::GetIndexSkinUseNoel(id, index));
    }
}

TEST_F(GlobalInfoSkinsTest, EachColourNameGivesItsDesignerGradient) {
    GlobalInfo& info = world.info();
    // Addresses are compared, not colours: the lookup must return the instance's own gradient, so
    // the pointer is good only as long as that GlobalInfo exists.
    const std::vector<std::pair<std::string, const engine::Gradient*>> named = {
        {"Green", &info.gradient_Green},       {"Yellow", &info.gradient_Yellow},
        {"Red", &info.gradient_Red},           {"Blue", &info.gradient_Blue},
        {"PaleBlue", &info.gradient_PaleBlue}, {"Pink", &info.gradient_Pink},
        {"Purple", &info.gradient_Purple},
    };
    for (const auto& [name, gradient] : named)
        EXPECT_EQ(GlobalInfo::GetGradientColor(name), gradient) << name;
    // Names match exactly, so "green" misses, and a miss is null; callers have to check before
    // using the result.
    for (const char* other : {"green", "Orange", "", "SkinMask"}) {
        EXPECT_EQ(GlobalInfo::GetGradientColor(other), nullptr) << other;
    }
}

TEST_F(GlobalInfoSkinsTest, TheHitSoundFollowsTheAttackersStateAndTheHitsKind) {
    struct Case {
        StateID attacker;
        HitType hit;
        SoundIndex sound;
    };
    // The attacker's state is weighed together with the hit's kind. An ultimate has its own sound
    // for hard and for other hits; a normal skill has one only for hits that are not hard. A hard
    // hit outside an ultimate gives HIT_FINAL, whichever of these states it comes from.
    const std::vector<Case> cases = {
        {StateID::UltimateSkillStateID, HitType::Hard, SoundIndex::START_HIT_ULTIMATE},
        {StateID::UltimateSkillStateID, HitType::Normal, SoundIndex::START_HIT_NORMAL_ULTIMATE},
        {StateID::NormalSkillStateID, HitType::Normal, SoundIndex::START_HIT_SKILL},
        {StateID::NormalSkillStateID, HitType::Hard, SoundIndex::HIT_FINAL},
        {StateID::AtkComboStateID, HitType::Hard, SoundIndex::HIT_FINAL},
    };
    // The seed is fixed for repeatable runs; none of the sounds expected here depends on a draw.
    engine::Random random(3);
    for (const Case& c : cases) {
        HitData hit;
        hit.hitType = c.hit;
        EXPECT_EQ(GlobalInfo::HitSoundFor(c.attacker, &hit, random), c.sound)
            << static_cast<int>(c.attacker) << " " << static_cast<int>(c.hit);
    }
    // Missing hit data is a hit that is not hard.
    EXPECT_EQ(GlobalInfo::HitSoundFor(StateID::NormalSkillStateID, nullptr, random),
              SoundIndex::START_HIT_SKILL);
    EXPECT_EQ(GlobalInfo::HitSoundFor(StateID::UltimateSkillStateID, nullptr, random),
              SoundIndex::START_HIT_NORMAL_ULTIMATE);
}

TEST_F(GlobalInfoSkinsTest, APlainHitDrawsEachOfTheFirstFiveHitSoundsAndNeverTheSixth) {
    // With an even draw, the chance that 500 tries miss one of five sounds is negligible, and the
    // fixed seed repeats the same run each time. Comparing whole sets checks both sides: all five
    // turn up and nothing else does.
    engine::Random random(11);
    HitData hit;
    hit.hitType = HitType::Broken;
    std::set<SoundIndex> drawn;
    for (int i = 0; i < 500; ++i)
        drawn.insert(GlobalInfo::HitSoundFor(StateID::AtkComboStateID, &hit, random));
    EXPECT_EQ(drawn, (std::set<SoundIndex>{SoundIndex::HIT_1, SoundIndex::HIT_2, SoundIndex::HIT_3,
                                           SoundIndex::HIT_4, SoundIndex::HIT_5}));
}

TEST_F(GlobalInfoSkinsTest, TheHitSoundPlaysOnTheHitFightersHandle) {
    auto* sound = engine::SceneObject::Create("Victim")->AddComponent<AudioHandle>();
    // The handle knows just this one sound. A hard hit from the idle state picks HIT_FINAL without
    // a draw, so a playing source shows that the right index was chosen.
    SoundData hard;
    hard.soundIndex = SoundIndex::HIT_FINAL;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->length = 1.0f;
    hard.clip = clip;
    sound->InitAudio({hard});
    HitData hit;
    hit.hitType = HitType::Hard;

    GlobalInfo::PlaySoundRandomHit(sound, StateID::IdleStateID, &hit);
    GlobalInfo::PlaySoundRandomHit(nullptr, StateID::IdleStateID, &hit);  // no handle: nothing

    // Both asserts come before the source is used, so a handle without its sound fails the test
    // instead of crashing it.
    ASSERT_EQ(sound->sounds.size(), 1u);
    ASSERT_NE(sound->sounds[0].source.get(), nullptr);
    EXPECT_TRUE(sound->sounds[0].source->isPlaying());
}

TEST_F(GlobalInfoSkinsTest, TheWinterBackgroundTakesItsSpriteAndMovesDownExceptOnFourToThree) {
    auto* camera = engine::SceneObject::Create("MenuCamera")->AddComponent<engine::Camera>();
    world.gameManager()->MenuCamera = camera;
    struct Case {
        int width;
        int height;
        bool status;
        const char* sprite;
        // The expected anchored position: (3, 4) is where the background starts, so the same value
        // here means it was not moved.
        engine::Vector2 position;
    };
    // 1920x1080 is about 1.78 and gets both the sprite and the move to (0, -50). 1024x768 is 1.33,
    // that is 4:3, and gets the sprite only. With the status off nothing changes, whatever the
    // screen.
    const std::vector<Case> cases = {
        {1920, 1080, true, "BG_Noel", {0.0f, -50.0f}},
        {1024, 768, true, "BG_Noel", {3.0f, 4.0f}},
        {1920, 1080, false, "", {3.0f, 4.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.status ? " on" : " off"));
        // The screen size has to be in place before the call, since the helper decides on the move
        // when it is called.
        world.harness().device().SetScreenSize(c.width, c.height);
        // Each case gets a new background, so a sprite or position set by the case before can't
        // make this one pass.
        auto* background = engine::SceneObject::Create("Background")->AddComponent<engine::RectTransform>();
        background->SetAnchoredPosition({3.0f, 4.0f});
        auto* image = background->gameObject().AddComponent<engine::Image>();

        GlobalInfo::CheckBacgroundOnEvent(image, c.status);

        EXPECT_EQ(image->spriteName(), c.sprite);
        EXPECT_EQ(background->anchoredPosition(), c.position);
    }
    GlobalInfo::CheckBacgroundOnEvent(nullptr, true);  // no image: nothing
}

}  // namespace
}  // namespace game
