/*
 * Checks how a roster slot builds a fighter's model and dresses it in a skin, a hat and coloured
 * trails. Most tests pass a config row to SetFighters, then look up parts of the resulting model
 * by name and read their material, layer or active flag. The static helpers for skins, trails and
 * effects are also called directly on a transform, which changes an existing object in place. For
 * the player the hat depends on a flag in the profile, while the opponent's look comes from static
 * values in GameManager, so both must be set before SetFighters runs.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/TranformExtensions.h"
#include "game/battle/FighterWorld.h"
#include "game/ui/roster/ChangeFighterItem.h"

namespace game {
namespace {

using fighter_world::FighterWorld;

class ChangeFighterItemTest : public testing::Test {
protected:
    // Members are built in declaration order, so the world exists before the row is fetched and
    // before the body creates scene objects. The slot also needs its Pos object before the first
    // SetFighters call.
    ChangeFighterItemTest() : row(fighter_world::Row(fighter_world::kPlayerId)) {
        engine::SceneObject* slotObject = engine::SceneObject::Create("Slot");
        slot = slotObject->AddComponent<ChangeFighterItem>();
        slot->Pos = engine::SceneObject::Create("Pos", slotObject);
    }

    engine::SceneObject* Part(const char* name) {
        // The search starts at the current model, so the slot must hold one. A name that is not
        // found gives null, which MaterialOf and WearsHat do not accept.
        engine::Transform* found =
            brume::TranformExtensions::FindDeepChild(&slot->fighter->transform(), name);
        return found ? &found->gameObject() : nullptr;
    }
    std::string MaterialOf(const char* part) {
        const auto* renderer = Part(part)->GetComponent<engine::Renderer>();
        // An empty text covers both a part with no renderer and a renderer with no material, which
        // is how the default look reads.
        return renderer && renderer->material() ? renderer->material()->name() : "";
    }
    bool WearsHat() { return Part("Character1_Head")->FindChild("Hat_Cap(Clone)") != nullptr; }

    FighterWorld world;
    ConfigFighterRecord row;
    ChangeFighterItem* slot = nullptr;
};

TEST_F(ChangeFighterItemTest, SkinZeroShowsTheDefaultLookAndAnotherSkinItsMaterial) {
    slot->SetFighters(row, 0, 0, false, false);
    ASSERT_NE(slot->fighter.get(), nullptr);
    // "Ver1" serves as the mark of a skin other than the default: it is absent for skin 0 and
    // present for skin 2 below.
    EXPECT_EQ(slot->fighter->FindChild("Ver1"), nullptr);
    EXPECT_EQ(MaterialOf("Body"), "");
    EXPECT_EQ(slot->fighter->layer(), 5);
    EXPECT_EQ(Part("Weapon")->layer(), 5);
    EXPECT_EQ(slot->fighter->transform().localEulerAngles(), (engine::Vector3{0, 90, 0}));
    EXPECT_NE(slot->fighterElementItem.get(), nullptr);
    EXPECT_TRUE(slot->animator->currentStateInfo().IsName("Idle"));

    engine::SceneObject* first = slot->fighter.get();
    slot->SetFighters(row, 2, 0, false, false);
    EXPECT_NE(slot->fighter.get(), first);
    // The replaced model is only marked for destruction, and no frame has run since, so the old
    // pointer can still be read here.
    EXPECT_TRUE(first->isPendingDestroy());
    EXPECT_NE(slot->fighter->FindChild("Ver1"), nullptr);
    EXPECT_EQ(MaterialOf("Body"), "Dummy_Blue");
    EXPECT_EQ(MaterialOf("Head"), "Dummy_Blue");
    EXPECT_EQ(MaterialOf("Weapon"), "Dummy_Blue");
    EXPECT_EQ(MaterialOf("Hair"), "");  // neither a mesh under "Mesh" nor a weapon

    row.AnimatorController.clear();  // a fighter without a model leaves the slot empty
    slot->SetFighters(row, 0, 0, false, false);
    EXPECT_EQ(slot->fighter.get(), nullptr);
}

TEST_F(ChangeFighterItemTest, APlayerSkinOutsideTheListOrWithoutAMaterialKeepsTheDefaultLook) {
    // The two values lie just outside the list, one below the first index and one past the last;
    // both must fall back to the default look.
    for (int skin : {-1, static_cast<int>(row.skinItems.size())}) {
        slot->SetFighters(row, skin, 0, false, false);
        EXPECT_EQ(slot->fighter->FindChild("Ver1"), nullptr) << "skin " << skin;
        EXPECT_EQ(MaterialOf("Body"), "");
    }
    slot->SetFighters(row, 2, 0, false, false);
    // The model already wears skin 2, so a material that cannot be found must leave the blue one
    // on and not clear it.
    SkinItem missing = row.skinItems[2];
    missing.MaterialLink = "NoSuchMaterial";
    ChangeFighterItem::ChangeSkin(&slot->fighter->transform(), row.nameMaterialWeapon, row.item_Noel,
                                  missing);
    EXPECT_EQ(MaterialOf("Body"), "Dummy_Blue");
    EXPECT_EQ(MaterialOf("Weapon"), "Dummy_Blue");
}

TEST_F(ChangeFighterItemTest, WinterPartsShowOnlyInAWinterSkin) {
    slot->SetFighters(row, 3, 0, false, false);
    EXPECT_TRUE(Part("Scarf")->activeSelf());
    EXPECT_EQ(MaterialOf("Scarf"), "Dummy_Winter");
    // Changes the skin on the same model without rebuilding it, so the scarf shown by skin 3 has
    // to be switched off again.
    ChangeFighterItem::ChangeSkin(&slot->fighter->transform(), row.nameMaterialWeapon, row.item_Noel,
                                  row.skinItems[1]);
    EXPECT_FALSE(Part("Scarf")->activeSelf());
    EXPECT_EQ(MaterialOf("Body"), "Dummy_Red");
}

TEST_F(ChangeFighterItemTest, APlayersVisibleHatSitsOnTheHeadBoneExceptInTheShop) {
    world.profile().GetCharacterProgress(row.id).SetIsActiveSkinMask(true);
    slot->SetFighters(row, 0, 0, false, false);
    ASSERT_TRUE(WearsHat());
    const engine::SceneObject* hat = Part("Character1_Head")->FindChild("Hat_Cap(Clone)");
    // Zero offset and unit scale mean the hat takes its place from the head bone alone. The hair
    // is hidden while the hat is on.
    EXPECT_EQ(hat->transform().localPosition(), engine::Vector3::zero());
    EXPECT_EQ(hat->transform().localScale(), engine::Vector3::one());
    EXPECT_FALSE(Part("Hair")->activeSelf());

    // Only the last argument differs from the call above. The profile flag is still on, yet the
    // hat stays off and the hair returns.
    slot->SetFighters(row, 0, 0, false, true);
    EXPECT_FALSE(WearsHat());
    EXPECT_TRUE(Part("Hair")->activeSelf());
}

TEST_F(ChangeFighterItemTest, TheOpponentSlotWearsItsHatWithTheHatSkinWhateverThePlayersFlags) {
    // The player's hat flag is off on purpose: the opponent's hat must appear without it.
    world.profile().GetCharacterProgress(row.id).SetIsActiveSkinMask(false);
    GameManager::IndexSkinP2 = 4;
    GameManager::IndexSkinMaskP2 = 0;
    slot->SetFighters(row, 1, 3, true, false);  // the arguments give way to the opponent slots
    EXPECT_TRUE(WearsHat());
    EXPECT_NE(slot->fighter->FindChild("Ver1"), nullptr);

    // The hat index is still 0 from above, so the missing skin alone is what takes the hat away.
    GameManager::IndexSkinP2 = 9;  // a skin the row does not have: the default look, no hat
    slot->SetFighters(row, 1, 0, true, false);
    EXPECT_FALSE(WearsHat());
    EXPECT_EQ(slot->fighter->FindChild("Ver1"), nullptr);
}

TEST_F(ChangeFighterItemTest, TrailsTakeANamedColourUnderBothHands) {
    slot->SetFighters(row, 0, 0, false, false);
    engine::Transform* model = &slot->fighter->transform();
    const auto* left = Part("Trail_L")->GetComponent<engine::TrailRenderer>();
    const auto* right = Part("WeaponTrail")->GetComponent<engine::TrailRenderer>();
    // The red gradient is set before the calls that must do nothing; otherwise a wrongly applied
    // red could equal the default and pass unnoticed.
    GlobalInfo::I()->gradient_Red = engine::Gradient({{{1, 0, 0, 1}, 0}}, {});
    ChangeFighterItem::ChangeTrailColor(model, "Gold", true);  // no such colour
    ChangeFighterItem::ChangeTrailColor(model, "Red", false);  // the row does not recolour
    EXPECT_EQ(left->colorGradient(), engine::Gradient());
    ChangeFighterItem::ChangeTrailColor(model, "Red", true);
    EXPECT_EQ(left->colorGradient(), GlobalInfo::I()->gradient_Red);
    EXPECT_EQ(right->colorGradient(), GlobalInfo::I()->gradient_Red);  // on the hand bone's first child
}

TEST_F(ChangeFighterItemTest, EffectsTakeTheColourOnTheirNamedParticleSystems) {
    engine::SceneObject* effect = engine::SceneObject::Create("Spark");
    auto* glow = engine::SceneObject::Create("Glow", effect)->AddComponent<engine::ParticleSystem>();
    auto* smoke = engine::SceneObject::Create("Smoke", effect)->AddComponent<engine::ParticleSystem>();
    // An empty name list colours nothing and does not stand for all systems. Neither this call nor
    // the next, with its unknown colour, may touch the glow, so one check after both is enough.
    ChangeFighterItem::ChangeColorEffect(&effect->transform(), {}, "Blue");
    ChangeFighterItem::ChangeColorEffect(&effect->transform(), {"Glow"}, "Gold");
    EXPECT_FALSE(glow->colorOverLifetime().has_value());
    // A name that is not found is passed over and the names after it still count. Smoke is not
    // listed and stays as it was.
    ChangeFighterItem::ChangeColorEffect(&effect->transform(), {"Missing", "Glow"}, "Blue");
    EXPECT_TRUE(glow->colorOverLifetime().has_value());
    EXPECT_FALSE(smoke->colorOverLifetime().has_value());
}

}  // namespace
}  // namespace game
