// Two fighters of the repository's content fight on a flat test arena until one is knocked out:
// the player driven through the touch controls by the scripted-input driver, the opponent by the
// game's own computer opponent.

#include <gtest/gtest.h>

#include <cstdint>

#include "app/ScriptedInputDriver.h"
#include "engine/io/Log.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/scene/DigestRegistry.h"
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
#include "game/shell/RegisterGameTypes.h"

namespace duel {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kTenMinutes = 10 * 60 * 60;

struct Outcome {
    int frames = 0;  // until the knock-out
    bool playerWins = false;
    std::uint64_t digest = 0;
    std::int64_t errors = 0;  // logged during the fight
    int playerHitsTaken = 0;
    int npcHitsTaken = 0;
};

template <class T>
T* Build(const game::ConfigFighterRecord& row, const char* templatePath, float x) {
    const std::string key = row.GetLevelData().at(0);
    auto fighterTemplate = engine::Resources::Load<engine::Template>(templatePath);
    T* fighter = engine::Instantiate(fighterTemplate.get())->GetComponent<T>();
    fighter->transform().SetPosition({x, 0.0f, 0.0f});
    fighter->InitFighter(row.id, engine::Resources::Load<game::CharacterInfo>("CharacterInfo/" + key),
                         engine::Resources::Load<game::CharacterPower>("CharacterPower/" + key));
    return fighter;
}

// The fight of the table's fighters at positions p1 and p2, in a fresh engine context.
Outcome Fight(size_t p1, size_t p2, std::uint64_t seed) {
    engine::testkit::Harness harness(seed);
    game::RegisterGameTypes();
    engine::SceneObject::Create("TimeServer")->AddComponent<brume::TimeServer>();
    game::GameManager::I()->SetEnabled(false);
    game::ConfigDataManager::I()->Init({});
    game::GameData::I()->SetData("");
    EXPECT_TRUE(game::ConfigDataManager::I()->InitDone());
    game::fighter_world::FighterWorld::MakeArena();
    game::state_world::MakeTouchKit();

    const auto& rows = game::ConfigDataManager::configFighter->records;
    auto* player = Build<game::PlayerControl>(rows.at(p1), "Characters/PLAYER", -3.0f);
    auto* npc = Build<game::NpcControl>(rows.at(p2), "Characters/NPC", 3.0f);
    player->SetEnemy(npc);
    npc->SetEnemy(player);
    game::BattleManager::I()->PlayerCharacter = player;
    game::BattleManager::I()->EnemyCharacter = npc;
    player->StartFight();
    npc->StartFight();
    // As the battle screen does: half energy, then the fighters are released.
    player->SetMP(player->MP() * 0.5f);
    npc->SetMP(npc->MP() * 0.5f);
    player->SetIsPause(false);
    npc->SetIsPause(false);

    ScriptedInputDriver driver(*player, *npc);
    const std::int64_t errors = engine::Log::ErrorCount();
    Outcome outcome;
    while (outcome.frames < kTenMinutes && !player->isDead() && !npc->isDead()) {
        driver.Step();
        harness.Tick(kFrame);
        ++outcome.frames;
    }
    outcome.playerWins = npc->isDead();
    outcome.playerHitsTaken = player->TotalHits();
    outcome.npcHitsTaken = npc->TotalHits();
    outcome.digest = engine::DigestRegistry::Current().Compute();
    outcome.errors = engine::Log::ErrorCount() - errors;
    EXPECT_TRUE(player->isDead() || npc->isDead()) << "no knock-out in ten minutes";
    EXPECT_FALSE(player->isDead() && npc->isDead());
    return outcome;
}

TEST(ScriptedFightContent, EndsInAKnockOutWithoutALoggedError) {
    const Outcome outcome = Fight(0, 1, 7);
    EXPECT_EQ(outcome.errors, 0);
    // Both sides fought: the player's combos landed and so did some of the opponent's.
    EXPECT_GT(outcome.npcHitsTaken, 10);
    EXPECT_GT(outcome.playerHitsTaken, 0);
}

TEST(ScriptedFightContent, TheSameSeedFightsTheSameFight) {
    const Outcome first = Fight(2, 3, 11);
    const Outcome second = Fight(2, 3, 11);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.playerWins, second.playerWins);
    EXPECT_EQ(first.digest, second.digest);
}

}  // namespace
}  // namespace duel
