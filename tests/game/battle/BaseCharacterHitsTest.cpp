/*
 * Follows a hit from the attack box to the victim: whether the box finds the opponent, whether a
 * guard stops the hit, how much damage is taken, which state follows and which effects appear.
 * CheckAtkComboHit and hitOpponent enter from the attacker's side, OnGetHit from the victim's, and
 * OnGetDame takes the damage alone. The fixture builds an arena and a fight and lets both fighters
 * settle, so the tests can rely on their positions; the opponent stands at x 3.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/io/Log.h"
#include "engine/media/Haptics.h"
#include "engine/res/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/battle/FighterWorld.h"
#include "game/skills/BaseEffect.h"

namespace game {
namespace {

using fighter_world::FighterWorld;
using fighter_world::MakeHit;

constexpr engine::Vector3 kAt{2, 1, 0};
constexpr engine::Vector3 kRight{1, 0, 0};

class BaseCharacterHitsTest : public testing::Test {
protected:
    // The arena is made before the two frames run, because the fighters need a floor to settle on.
    BaseCharacterHitsTest() {
        world.MakeArena();
        std::tie(player, npc) = world.MakeFight();
        world.harness().RunFrames(2);  // both settle on the floor
    }

    // The damage the victim takes from a hit of that row of its attacker's power table.
    int DamageTo(BaseCharacter* victim, HitDataIndexName index) {
        // Measures the loss as a difference in health, so it works from any starting value as long
        // as nothing refills the victim, as training mode would.
        const int before = victim->HP();
        victim->OnGetDame(index);
        return before - victim->HP();
    }

    FighterWorld world;
    PlayerControl* player = nullptr;
    NpcControl* npc = nullptr;
};

// One row of the damage table: the bonuses switched on for the player's side and the damage the
// opponent must lose.
struct DamageCase {
    const char* name;
    HitDataIndexName row;  // dame 100 (ATK_COMBO_1), 5 (ATK_COMBO_2) or 10 (NORMAL_MOVE)
    float sidePercent;
    bool damageBooster;  // booster row 1 is 0.1
    bool doubleDamage;
    // Multiplies the damage by four, on top of the doubling, so both together give a factor of
    // eight.
    bool damageReward;
    int expected;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamageFormulaTest : public BaseCharacterHitsTest, public testing::WithParamInterface<DamageCase> {};

// Side percentage and booster are added together before they multiply the row's damage: 100 x (1 +
// 0.2 + 0.1) = 130. The doubling and the reward then multiply that result.
TEST_P(DamageFormulaTest, PlayerHitsTheOpponentWithEveryBonus) {
    const DamageCase& c = GetParam();
    GlobalInfo::PercentValueDMG_P1 = c.sidePercent;
    if (c.damageBooster) world.TakeBooster(BoosterType::DMG);
    GlobalInfo::IsMultipDame = c.doubleDamage;
    world.profile().SetIsEnableRewardDmg(c.damageReward);
    // The largest row takes 1040, more than the usual maximum of 1000. SetHP keeps values above
    // the maximum, so the full loss can be measured without a death.
    npc->SetHP(100000);
    EXPECT_EQ(DamageTo(npc, c.row), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamageFormulaTest,
    testing::Values(DamageCase{"Plain", HitDataIndexName::ATK_COMBO_1, 0.0f, false, false, false, 100},
                    // 100 x 1.3 = 130, x 2 = 260, x 4 = 1040.
                    DamageCase{"EveryBonus", HitDataIndexName::ATK_COMBO_1, 0.2f, true, true, true, 1040},
                    // 7.5 rounds up to the even 8; 12.5 rounds down to the even 12.
                    DamageCase{"HalfToEvenUp", HitDataIndexName::ATK_COMBO_2, 0.5f, false, false, false, 8},
                    DamageCase{"HalfToEvenDown", HitDataIndexName::NORMAL_MOVE, 0.25f, false, false, false,
                               12},
                    DamageCase{"DoubleOnly", HitDataIndexName::NORMAL_MOVE, 0.0f, false, true, false, 20}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(BaseCharacterHitsTest, TheOpponentsHitsGetNeitherTheBoosterNorTheReward) {
    GlobalInfo::PercentValueDMG_P1 = 0.9f;  // the player's side: not the attacker's here
    GlobalInfo::PercentValueDMG_P2 = 0.2f;
    world.TakeBooster(BoosterType::DMG);
    world.profile().SetIsEnableRewardDmg(true);
    GlobalInfo::IsMultipDame = true;
    EXPECT_EQ(DamageTo(player, HitDataIndexName::ATK_COMBO_1), 240);  // 100 x 1.2 x 2
}

TEST_F(BaseCharacterHitsTest, OnlyABrokenHitGetsThroughAGuard) {
    struct Row {
        HitType type;
        bool damages;
    };
    const Row rows[] = {{HitType::None, false},
                        {HitType::Normal, false},
                        {HitType::Hard, false},
                        {HitType::Broken, true},
                        {HitType::Custom, false}};
    for (const Row& row : rows) {
        // Adds the hit type's number to a failure message, since all rows share the same checks.
        SCOPED_TRACE(static_cast<int>(row.type));
        npc->SetHP(1000);
        npc->ChangeState(npc->blockState.get());
        // The hit counter is not reset between rows, so only its increase is compared.
        const int hits = npc->TotalHits();
        // A guarded hit still returns true: it connected, even though it took no health and
        // changed no state.
        EXPECT_TRUE(npc->OnGetHit(kAt, kRight, MakeHit(HitDataIndexName::ATK_COMBO_1, row.type)));
        EXPECT_EQ(npc->HP(), row.damages ? 900 : 1000);
        EXPECT_EQ(npc->stateID(), row.damages ? StateID::HittedStateID : StateID::BlockStateID);
        EXPECT_EQ(npc->TotalHits() - hits, row.damages ? 1 : 0);
        // The broken hit leaves the victim reeling; it goes back to idle so that the next row can
        // enter its guard from a neutral state.
        if (row.damages) npc->ChangeState(npc->idleState.get());
        npc->SetHP(1000);
    }
}

TEST_F(BaseCharacterHitsTest, AnUnguardedHitReelsAndCountsAndAReelingVictimStaysReeling) {
    auto* panel = engine::SceneObject::Create("Panel")->AddComponent<BattleInfo>();
    std::vector<int> counts;
    panel->UpdateTotalHit = [&](BaseCharacter* fighter, int hits) {
        EXPECT_EQ(fighter, npc);
        counts.push_back(hits);
    };
    npc->SetBattleInfo(panel);
    ASSERT_TRUE(npc->OnGetHit(kAt, kRight, MakeHit(HitDataIndexName::ATK_COMBO_1, HitType::Normal)));
    EXPECT_EQ(npc->stateID(), StateID::HittedStateID);
    EXPECT_EQ(npc->hittedState->hitDirection(), (engine::Vector2{1, 0}));

    // The state object is remembered to show that the second hit keeps the victim in the same
    // state while replacing the hit's data and direction.
    BasicState* reeling = npc->currentState;
    // A hit from straight above: the direction becomes the way from the attacker to the victim
    // (the opposite of the victim's attack direction once it faces the attacker).
    npc->UpdateFacingEnemy();
    // This direction has no horizontal part, so it can't say which way to push. The attacker
    // stands to the left of the victim, which gives {1, 0}.
    ASSERT_TRUE(npc->OnGetHit(kAt, {0, -1, 0}, MakeHit(HitDataIndexName::ATK_COMBO_2, HitType::Hard)));
    EXPECT_EQ(npc->currentState, reeling);
    EXPECT_EQ(npc->hittedState->hitData().hitType, HitType::Hard);
    EXPECT_EQ(npc->hittedState->hitDirection(), (engine::Vector2{1, 0}));
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(npc->TotalHits(), 2);
    EXPECT_EQ(npc->HP(), 1000 - 100 - 5);
}

// The same hit is delivered three times, and only the first, from a combo state against an
// unguarded victim, pays 5 energy: 50 becomes 55 and stays there.
TEST_F(BaseCharacterHitsTest, TheAttackerGainsEnergyOnlyForAnUnguardedComboHit) {
    const HitData hit = MakeHit(HitDataIndexName::ATK_COMBO_1, HitType::Normal);
    player->SetMP(50);
    player->ChangeState(player->atkComboState[0].get());
    player->hitOpponent(kAt, kRight, hit);
    EXPECT_EQ(player->MP(), 55.0f);

    npc->ChangeState(npc->blockState.get());
    player->hitOpponent(kAt, kRight, hit);  // guarded: connected, no energy
    EXPECT_EQ(player->MP(), 55.0f);

    npc->ChangeState(npc->idleState.get());
    player->ChangeState(player->idleState.get());  // not a combo step: no energy
    player->hitOpponent(kAt, kRight, hit);
    EXPECT_EQ(player->MP(), 55.0f);
}

TEST_F(BaseCharacterHitsTest, OnlyThePlayerFeelsItsHitsAndOnlyWithVibrationOn) {
    world.profile().SetVibrationStatus(true);
    // The recorded pulses are shared by the whole process, so they are cleared before the counting
    // starts.
    engine::Haptics::Clear();
    npc->OnGetDame(HitDataIndexName::ATK_COMBO_1);
    EXPECT_TRUE(engine::Haptics::pulses().empty());
    player->OnGetDame(HitDataIndexName::ATK_COMBO_1);
    EXPECT_EQ(engine::Haptics::pulses().size(), 1u);
    world.profile().SetVibrationStatus(false);
    player->OnGetDame(HitDataIndexName::ATK_COMBO_1);
    EXPECT_EQ(engine::Haptics::pulses().size(), 1u);
}

TEST_F(BaseCharacterHitsTest, AHitWithoutDamageRowOrDefinitionDoesNothingAndWarnsOncePerIndex) {
    const std::int64_t warnings = engine::Log::WarningCount();
    const HitData unknown = MakeHit(HitDataIndexName::ULTI_MOVE_BIG, HitType::Hard);
    // Both calls meet the same missing row three times, six attempts in all, yet only one warning
    // may be added for this index.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(npc->OnGetHit(kAt, kRight, unknown));
        npc->OnGetDame(HitDataIndexName::ULTI_MOVE_BIG);
    }
    EXPECT_EQ(npc->HP(), 1000);
    EXPECT_EQ(npc->stateID(), StateID::IdleStateID);
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 1);

    // The attack box finds the opponent but the step's hit has no definition: nothing is delivered.
    player->transform().SetPosition({2, 0, 0});
    // A different index is used here because warnings are counted per index; the one above has
    // already used up its warning. With the player at x 2 the box centre lies at 3, right on the
    // opponent, so the missing definition is the only reason for the refusal.
    HitEvent event;
    event.hitIndex = HitDataIndexName::ULTI_MOVE_SMALL;
    event.hitCollider.localPos = {1, 1, 0};
    event.hitCollider.size = {1, 1};
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(player->CheckAtkComboHit(event));
    EXPECT_EQ(npc->HP(), 1000);
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 2);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(BaseCharacterHitsTest, TheAttackBoxIsPosedInTheMirroredBodyAndCastAgainstTheOpponent) {
    HitEvent event;
    event.combatType = CombatType::Combat;
    event.hitIndex = HitDataIndexName::ATK_COMBO_1;
    // The box is 1 wide and centred 1.5 in front of the body, so it covers 1.0 to 2.0 ahead of the
    // player. From x 0 it ends at 2.0, short of the opponent's edge at 2.5.
    event.hitCollider.localPos = {1.5f, 1, 0};
    event.hitCollider.size = {1, 1};

    player->transform().SetPosition({0, 0, 0});  // the opponent's body spans 2.5..3.5: out of reach
    EXPECT_FALSE(player->CheckAtkComboHit(event));
    player->transform().SetPosition({1.2f, 0, 0});  // the box reaches 2.7 - 3.2
    EXPECT_TRUE(player->CheckAtkComboHit(event));
    EXPECT_EQ(npc->HP(), 900);
    EXPECT_EQ(npc->stateID(), StateID::HittedStateID);

    // Facing left, the box's position is mirrored with the body; its own offset is not.
    npc->ChangeState(npc->idleState.get());
    // Facing left, the box centre lies at 4.8 - 1.5 = 3.3. An offset of 1 moves it to 4.3, where
    // it spans 3.8 to 4.8 and misses the body ending at 3.5; an offset of -1 moves it to 2.3,
    // where it reaches 2.8 and hits.
    player->transform().SetPosition({4.8f, 0, 0});
    player->UpdateFacingEnemy();
    ASSERT_FALSE(player->isFacingRight);
    player->HitCollider()->SetOffset({1, 0});
    EXPECT_FALSE(player->CheckAtkComboHit(event));  // box centre 3.3 + 1: clear of the body
    player->HitCollider()->SetOffset({-1, 0});
    EXPECT_TRUE(player->CheckAtkComboHit(event));  // 3.3 - 1
    EXPECT_EQ(npc->HP(), 800);
}

TEST_F(BaseCharacterHitsTest, SparksAndDamageNumbersShowWhereTheHitLands) {
    auto& res = world.harness().resources();
    // The template's scale is negative on purpose for the check below: the spark's x scale must
    // come out as positive 2, so its sign follows the hit's direction and only its size comes from
    // the template.
    res.AddText(
        "Effects/Spark",
        R"({"type": "Template", "name": "Spark", "transform": {"scale": [-2, 1, 1]}, "components": {"BaseEffect": {}}})");
    res.AddText("Effects/Number", R"({"type": "Template", "name": "Number",
        "components": {"EffectDameHit": {"DameText": "Number/Text"}},
        "children": [{"name": "Text", "components": {"Label": {}}}]})");
    // The effect record is part of the fighter's info, so the opponent is initialised again with
    // the changed copy. Its enemy and the start of the fight are then set once more.
    auto info = fighter_world::Info();
    info->effectDameHit.prefab = engine::Resources::Load<engine::Template>("Effects/Number");
    info->effectDameHit.offset = {0, 2, 0};
    npc->InitFighter(fighter_world::kNpcId, info, fighter_world::Power());
    npc->SetEnemy(player);
    npc->StartFight();

    HitData hit = MakeHit(HitDataIndexName::ATK_COMBO_1, HitType::Normal);
    hit.hitEffect = engine::Resources::Load<engine::Template>("Effects/Spark");
    ASSERT_TRUE(npc->OnGetHit({2.5f, 1.2f, 0}, kRight, hit));
    engine::SceneObject* spark = engine::Runtime::Current().FindObject("Spark(Clone)");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->transform().position(), (engine::Vector3{2.5f, 1.2f, -0.5f}));  // just in front
    EXPECT_EQ(spark->transform().localScale(), (engine::Vector3{2, 1, 1}));  // turned away from the attacker

    engine::SceneObject* number = engine::Runtime::Current().FindObject("Number(Clone)");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->transform().position(), (npc->transform().position() + engine::Vector3{0, 2, 0}));
    // The number shows the damage taken, 100 for this row, and not the health that is left.
    EXPECT_EQ(number->FindChild("Text")->GetComponent<engine::Label>()->text(), "100");
}

TEST_F(BaseCharacterHitsTest, SpawnedEffectsTakeTheirOffsetInTheMirroredBody) {
    world.harness().resources().AddText(
        "Effects/Guard",
        R"({"type": "Template", "name": "Guard", "transform": {"scale": [1.5, 1, 1]}, "components": {"BaseEffect": {}}})");
    npc->UpdateFacingEnemy();  // the opponent at x 3 faces the player: left
    EffectData guard;
    guard.prefab = engine::Resources::Load<engine::Template>("Effects/Guard");
    guard.offset = {1, 0.5f, 0};
    BaseEffect* effect = npc->SpawnFX(guard);
    ASSERT_NE(effect, nullptr);
    // The effect has no parent, so it doesn't move with the fighter; position and mirroring are
    // worked out once, at the spawn: 3 - 1 = 2 for x and 1.5 x -1 for the scale.
    EXPECT_EQ(effect->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(effect->transform().position().x, 2.0f);  // 1 in front of a body facing left
    EXPECT_FLOAT_EQ(effect->transform().position().y, 0.5f);
    EXPECT_FLOAT_EQ(effect->transform().lossyScale().x, -1.5f);  // with the body's mirroring

    const std::int64_t errors = engine::Log::ErrorCount();
    EXPECT_EQ(npc->SpawnFX(EffectData{}), nullptr);  // a record without a template: logged, nothing made
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
}

}  // namespace
}  // namespace game
