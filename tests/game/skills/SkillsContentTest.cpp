// Every fighter of the repository's content fires its normal special, and those with an
// animation-list ultimate run it, against a standing opponent on a flat arena: each lands its hits
// through the real states, skills, projectiles and effects, and nothing logs an error.

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Log.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/testkit/Harness.h"
#include "framework/core/TimeServer.h"
#include "game/battle/BattleManager.h"
#include "game/battle/FighterWorld.h"
#include "game/battle/NpcControl.h"
#include "game/battle/PlayerControl.h"
#include "game/battle/StateWorld.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/shell/GameManager.h"
#include "game/shell/PoolManager.h"
#include "game/shell/RegisterGameTypes.h"
#include "game/skills/UltimateSkillNew.h"

namespace game {
namespace {

// Every run here steps by this fixed frame, so the frame limits below convert to seconds: 600
// frames are 10 s and 900 are 15 s.
constexpr double kFrame = 1.0 / 60.0;

// One fight built from the game's own tables and assets. The constructor's order matters: types
// are registered and the config tables filled before the fighters are built, and the fighters
// exist before the battle manager, the pools and StartFight use them.
class SkillFight {
public:
    // `playerRow` is an index into the fighter table, not a fighter id; `at` throws when it is
    // past the last row.
    explicit SkillFight(size_t playerRow) {
        RegisterGameTypes();
        engine::SceneObject::Create("TimeServer")->AddComponent<brume::TimeServer>();
        GameManager::I()->SetEnabled(false);
        ConfigDataManager::I()->Init({});
        GameData::I()->SetData("");
        fighter_world::FighterWorld::MakeArena();
        state_world::MakeTouchKit();
        const auto& rows = ConfigDataManager::configFighter->records;
        player = Build<PlayerControl>(rows.at(playerRow), "Characters/PLAYER", 0.0f);
        // Row 0 meets row 1 and every other row meets row 0, so a fighter never faces its own row.
        npc = Build<NpcControl>(rows.at(playerRow == 0 ? 1 : 0), "Characters/NPC", 2.5f);
        player->SetEnemy(npc);
        npc->SetEnemy(player);
        auto* battle = BattleManager::I();
        battle->PlayerCharacter = player;
        battle->EnemyCharacter = npc;
        battle->SetMapBounds({{0, 3, 0}, {18, 9, 0}}, {{0, 3, 0}, {10, 6, 0}});
        // The casts give both entries one type, which the braced list needs for its element type
        // to be deduced.
        for (BaseCharacter* fighter :
             {static_cast<BaseCharacter*>(player), static_cast<BaseCharacter*>(npc)}) {
            // The list comes from the info that InitFighter was given in Build. The pools are
            // filled under each fighter's id before a skill state runs.
            PoolManager::I()->CacheCharacterData(fighter->CharacterId(), fighter->animInfo()->cacheData);
        }
        player->StartFight();
        npc->StartFight();
        player->SetIsPause(false);  // the player's states run; the opponent stands still
        harness.RunFrames(10, kFrame);
    }

    // Runs `state` from a full tank until the player is idle again; answers whether it was.
    bool Run(BasicState* state, int maxFrames) {
        // The energy is filled before the state is entered, so a skill's cost cannot be what stops
        // it.
        player->SetMP(player->maxMP());
        player->ChangeState(state);
        // The wait relies on ChangeState having left idle already: a player still idle would meet
        // the condition with nothing fired. The callers therefore check the damage as well as this
        // answer.
        return harness.RunUntil([&] { return player->stateID() == StateID::IdleStateID; }, maxFrames, kFrame);
    }

    // A member, so it is complete before the constructor's body creates the first scene object.
    // The two fighters below are plain pointers that this class does not own.
    engine::testkit::Harness harness;
    PlayerControl* player = nullptr;
    NpcControl* npc = nullptr;

private:
    // Instantiates the template, places the copy at `x` on the floor line and initialises it from
    // its table row. The template's object must carry a `T`, as the result of GetComponent is used
    // unchecked.
    template <class T>
    static T* Build(const ConfigFighterRecord& row, const char* templatePath, float x) {
        // The first level's key names both assets, the fighter's info and its power table, so the
        // two belong together.
        const std::string key = row.GetLevelData().at(0);
        auto fighterTemplate = engine::Resources::Load<engine::Template>(templatePath);
        T* fighter = engine::Instantiate(fighterTemplate.get())->GetComponent<T>();
        fighter->transform().SetPosition({x, 0.0f, 0.0f});
        fighter->InitFighter(row.id, engine::Resources::Load<CharacterInfo>("CharacterInfo/" + key),
                             engine::Resources::Load<CharacterPower>("CharacterPower/" + key));
        return fighter;
    }
};

// The parameter is the player's row in the fighter table.
class SkillsContent : public ::testing::TestWithParam<size_t> {};

TEST_P(SkillsContent, TheNormalSpecialFiresAndDealsDamage) {
    SkillFight fight(GetParam());
    SCOPED_TRACE(fight.player->animInfo()->animatorController);
    // Fatal on purpose: without projectiles the checks below would say nothing about the special.
    ASSERT_FALSE(fight.player->animInfo()->normalMoveData.projectiles.empty());
    // Taken after the fight is set up, so only errors logged while the special runs count against
    // it.
    const std::int64_t errors = engine::Log::ErrorCount();
    const int hp = fight.npc->HP();
    EXPECT_TRUE(fight.Run(fight.player->normalSkillState.get(), 600));
    fight.harness.RunFrames(60, kFrame);  // what is still in flight lands
    EXPECT_GT(fight.npc->TotalHits(), 0);
    EXPECT_LT(fight.npc->HP(), hp);
    EXPECT_FALSE(fight.player->isBulletReturn);
    EXPECT_EQ(engine::Log::ErrorCount(), errors);
}

// The range's end is exclusive: rows 0 to 11, the same twelve that the ultimates' loop below
// walks.
INSTANTIATE_TEST_SUITE_P(EveryFighter, SkillsContent, ::testing::Range<size_t>(0, 12));

// The ultimates of the other forms are built with their forms.
TEST(UltimatesContent, EveryAnimationListUltimateReachesItsEndAndDealsDamage) {
    int ran = 0;
    for (size_t row = 0; row < 12; ++row) {
        // A new fight for each row, torn down at the end of the pass, so no damage or energy
        // carries over to the next fighter.
        SkillFight fight(row);
        // A null root means that this fighter's ultimate is of another kind, and the row is passed
        // over.
        if (PoolManager::RootOf<UltimateSkillNew>(fight.player->animInfo()->ultiMoveData) == nullptr)
            continue;
        SCOPED_TRACE(fight.player->animInfo()->animatorController);
        ++ran;
        const std::int64_t errors = engine::Log::ErrorCount();
        const int hp = fight.npc->HP();
        EXPECT_TRUE(fight.Run(fight.player->ultimateSkillState.get(), 900));
        // Being idle again does not by itself show that the ultimate ran through, so its end flag
        // is checked too.
        EXPECT_TRUE(fight.player->ultimateSkillState->IsEndSkill);
        EXPECT_LT(fight.npc->HP(), hp);
        EXPECT_EQ(engine::Log::ErrorCount(), errors);
    }
    // Without this the test would pass with every row skipped.
    EXPECT_GE(ran, 4);
}

}  // namespace
}  // namespace game
