/*
 * Builds fighters through InitFighter and inspects the result: model, collider, input, combat
 * states, skin, materials and hat. The player's look comes from the saved profile and the
 * opponent's from static slots on GameManager, so each test fills these in before it builds the
 * fighter. A look that can't be used falls back to the default one, and the warning count shows
 * whether that was reported.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/TranformExtensions.h"
#include "game/battle/AIControl.h"
#include "game/battle/FighterWorld.h"
#include "game/battle/PlayerInputManager.h"

namespace game {
namespace {

using fighter_world::FighterWorld;
using fighter_world::kNpcId;
using fighter_world::kPlayerId;

// Searches the whole model below its root by name and returns null when there is no such part; the
// model must already be built.
engine::SceneObject* Part(BaseCharacter* fighter, const char* name) {
    engine::Transform* found = brume::TranformExtensions::FindDeepChild(&fighter->model()->transform(), name);
    return found ? &found->gameObject() : nullptr;
}

// An empty result means that the part has no renderer or no material. The part itself must exist,
// since the result of Part is used without a check.
std::string MaterialOf(BaseCharacter* fighter, const char* part) {
    const auto* renderer = Part(fighter, part)->GetComponent<engine::Renderer>();
    return renderer && renderer->material() ? renderer->material()->name() : "";
}

class BaseCharacterInitTest : public testing::Test {
protected:
    // Every call spawns another player in the same world, and InitFighter reads the saved look at
    // that moment, so the profile must be changed before the call.
    PlayerControl* BuildPlayer() {
        PlayerControl* player = world.SpawnPlayer();
        player->InitFighter(kPlayerId, fighter_world::Info(), fighter_world::Power());
        return player;
    }
    NpcControl* BuildNpc() {
        NpcControl* npc = world.SpawnNpc();
        npc->InitFighter(kNpcId, fighter_world::Info(), fighter_world::Power());
        return npc;
    }
    // An instantiated template carries the "(Clone)" suffix, so this finds a hat that was put on
    // during the build and not a part of the model.
    bool WearsHat(BaseCharacter* fighter) {
        return Part(fighter, "Character1_Head")->FindChild("Hat_Cap(Clone)") != nullptr;
    }

    FighterWorld world;
};

TEST_F(BaseCharacterInitTest, ABuiltFighterHasItsPartsStatesSoundsAndInput) {
    PlayerControl* player = BuildPlayer();
    ASSERT_NE(player->model(), nullptr);
    EXPECT_EQ(player->model()->transform().parent(), player->animatorHolder());
    EXPECT_EQ(player->model()->transform().localPosition(), engine::Vector3::zero());
    EXPECT_EQ(player->HitCollider()->gameObject().name(), "ATK_COLLIDER");
    EXPECT_EQ(player->characterMask(), 1 << engine::LayerMask::NameToLayer("PLAYER"));
    EXPECT_NE(player->physicHandler(), nullptr);
    EXPECT_EQ(player->audioHandle()->sounds.size(), 2u);
    EXPECT_NE(dynamic_cast<PlayerInputManager*>(player->inputCtr()), nullptr);
    EXPECT_EQ(player->atkComboState.size(), 2u);
    // A built fighter rests in its null state until StartFight, which makes it idle but still
    // paused.
    EXPECT_EQ(player->currentState, player->nullState.get());
    EXPECT_EQ(player->Animator()->GetAnimDuration("Attack_1"), 0.6f);

    NpcControl* npc = BuildNpc();
    // The opponent must have exactly the base Controller, so typeid is compared; a dynamic_cast,
    // as used for the player, would also accept a derived class.
    EXPECT_EQ(typeid(*npc->inputCtr()), typeid(Controller));
    ASSERT_NE(npc->GetAIControl(), nullptr);
    EXPECT_EQ(npc->GetAIControl()->parent(), npc);
    EXPECT_EQ(npc->GetAIControl()->maxAtkCombo(), 2.0f);
    EXPECT_EQ(npc->GetAIControl()->currentTask(), TaskIndex::None);

    player->SetEnemy(npc);
    player->StartFight();
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    EXPECT_TRUE(player->isPause());
    EXPECT_TRUE(player->Animator()->status());
    EXPECT_EQ(player->Animator()->playSpeed(), 1.0f);
}

TEST_F(BaseCharacterInitTest, SkinZeroIsTheDefaultLookAndAnotherSkinDressesTheSkinnableModel) {
    PlayerControl* plain = BuildPlayer();
    EXPECT_EQ(plain->model()->FindChild("Ver1"), nullptr);
    EXPECT_EQ(MaterialOf(plain, "Body"), "");

    // The skin is changed between two builds in one world, so the default look and the dressed one
    // come from the same setup apart from this value.
    world.profile().GetCharacterProgress(kPlayerId).SetCurrentSkin(1);
    PlayerControl* red = BuildPlayer();
    EXPECT_EQ(red->CharacterIndexSkin(), 1);
    EXPECT_NE(red->model()->FindChild("Ver1"), nullptr);
    EXPECT_EQ(MaterialOf(red, "Body"), "Dummy_Red");
    EXPECT_EQ(MaterialOf(red, "Weapon"), "Dummy_Red");
    EXPECT_FALSE(Part(red, "Scarf")->activeSelf());  // a winter part, not in a winter skin
    // The row recolours trails: "Red" is one of the gradients.
    const auto* trail = Part(red, "Trail_L")->GetComponent<engine::TrailRenderer>();
    EXPECT_EQ(trail->colorGradient(), *GlobalInfo::GetGradientColor("Red"));
}

TEST_F(BaseCharacterInitTest, ASavedSkinOrHatOutsideTheRowFallsBackToTheDefaultLookWithoutHat) {
    CharacterSaveInfo& saved = world.profile().GetCharacterProgress(kPlayerId);
    saved.SetCurrentSkin(9);
    saved.SetCurrentSkinMask(7);
    saved.SetIsActiveSkinMask(true);
    const std::int64_t warnings = engine::Log::WarningCount();
    PlayerControl* player = BuildPlayer();
    EXPECT_EQ(player->CharacterIndexSkin(), 0);
    EXPECT_EQ(player->model()->FindChild("Ver1"), nullptr);
    EXPECT_FALSE(WearsHat(player));
    EXPECT_TRUE(Part(player, "Hair")->activeSelf());  // no hat: nothing is hidden for one
    // One warning is for the skin and one for the hat; both indices are replaced, and neither
    // counts as an error.
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 2);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(BaseCharacterInitTest, ThePlayerWearsItsSavedVisibleHat) {
    CharacterSaveInfo& saved = world.profile().GetCharacterProgress(kPlayerId);
    // Index 0 is a real hat, so the separate active flag decides whether it is worn. Wearing it
    // hides the hair.
    saved.SetCurrentSkinMask(0);
    saved.SetIsActiveSkinMask(true);
    PlayerControl* player = BuildPlayer();
    ASSERT_TRUE(WearsHat(player));
    EXPECT_FALSE(Part(player, "Hair")->activeSelf());
    EXPECT_EQ(player->CharacterIndexSkinMask(), 0);
}

TEST_F(BaseCharacterInitTest, TheOpponentTakesTheOpponentSlotsAndWearsItsHatOnlyWithTheHatSkin) {
    GameManager::IndexSkinP2 = 4;  // "SkinMask": the skin that wears the hat
    GameManager::IndexSkinMaskP2 = 0;
    NpcControl* hatted = BuildNpc();
    EXPECT_EQ(hatted->CharacterIndexSkin(), 4);
    EXPECT_TRUE(WearsHat(hatted));

    GameManager::IndexSkinP2 = 3;  // "Winter": no hat, winter parts shown in the skin's material
    NpcControl* winter = BuildNpc();
    EXPECT_FALSE(WearsHat(winter));
    EXPECT_TRUE(Part(winter, "Scarf")->activeSelf());
    EXPECT_EQ(MaterialOf(winter, "Scarf"), "Dummy_Winter");

    GameManager::IndexSkinP2 = -2;  // the opponent's draw may be negative: the default look
    NpcControl* drawn = BuildNpc();
    // The negative index is kept as it is and gives the default look without a warning, unlike the
    // saved skin 9 above, which is reported and replaced by 0.
    EXPECT_EQ(drawn->CharacterIndexSkin(), -2);
    EXPECT_EQ(drawn->model()->FindChild("Ver1"), nullptr);
    EXPECT_EQ(engine::Log::WarningCount(), 0);
}

}  // namespace
}  // namespace game
