// The cost of skills in a battle frame: two fighters of the repository's content pressing into each
// other, with a dozen projectiles in flight over them (each casting its box every frame) and six
// effects playing; and the same with two multi-hit projectiles landing on the opponent ten times a
// second (reactions, sparks and damage numbers included). Compare the rows with each other and with
// the fighters-only frame of FighterBench, not with a clock: the battle frame's target is 20 us.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchArena.h"
#include "engine/scene/Runtime.h"
#include "engine/time/FrameClock.h"
#include "game/battle/BattleManager.h"
#include "game/battle/NpcControl.h"
#include "game/battle/PlayerControl.h"
#include "game/shell/PoolManager.h"
#include "game/skills/NormalBullet.h"
#include "game/skills/ParticleEffect.h"
#include "game/skills/SkillDataRecords.h"
#include "game/skills/UltimateSkillBulletNew.h"

namespace {

constexpr double kFrame = engine::FrameClock::kDefaultFrame;

template <class T>
T* Copy(const char* path) {
    auto source = engine::AssetRef<engine::Template>(engine::Resources::Load<engine::Template>(path), path);
    return game::PoolManager::I()->GetSkill(game::PoolManager::RootOf<T>(source));
}

struct SkillFight {
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    game::PlayerControl* player = nullptr;
    game::NpcControl* npc = nullptr;
    std::vector<engine::SceneObject*> flying;  // what FillTheAir and SawTheOpponent started

    SkillFight() {
        bench_arena::SetUp();
        game::GameData::I()->SetCurrentGameMode(game::GameMode::TRAINING);  // nobody falls
        player = bench_arena::Fighter<game::PlayerControl>("Characters/PLAYER", 1, "kaito", -2.0f);
        npc = bench_arena::Fighter<game::NpcControl>("Characters/NPC", 2, "sable", 2.0f);
        player->SetEnemy(npc);
        npc->SetEnemy(player);
        game::BattleManager::I()->SetMapBounds({{0, 3, 0}, {18, 9, 0}}, {{0, 3, 0}, {10, 6, 0}});
        game::PoolManager::I()->CacheCharacterData(1, player->animInfo()->cacheData);
        game::PoolManager::I()->CacheCharacterData(2, npc->animInfo()->cacheData);
        player->StartFight();
        npc->StartFight();
        player->SetIsPause(false);
        npc->SetIsPause(false);
        engine::Resources& res = engine::Resources::Current();
        res.AddText("Bench/Drift", R"({"type": "Template", "name": "Drift", "components": {
            "NormalBullet": {"moveSpeed": 0.0001}, "BoxCollider2D": {"size": [0.5, 0.5]}}})");
        res.AddText("Bench/Orb", R"({"type": "Template", "name": "Orb", "components": {
            "UltimateSkillBulletNew": {"collider2D": "Orb", "timeToHit": 0.1, "durationToEndHit": 1e9},
            "BoxCollider2D": {}}})");
        for (int i = 0; i < 10; ++i) runtime->Tick(kFrame);  // settle on the floor
    }

    // A dozen projectiles over the fighters' heads, touching nothing, and six effects playing.
    void FillTheAir() {
        for (int i = 0; i < 8; ++i) {
            auto* drift = Copy<game::NormalBullet>("Bench/Drift");
            drift->transform().SetPosition({-6.0f + 1.5f * static_cast<float>(i), 6.0f, 0.0f});
            drift->StartSkill(i % 2 ? static_cast<game::BaseCharacter*>(npc) : player);
            flying.push_back(&drift->gameObject());
        }
        for (int i = 0; i < 4; ++i)
            Orb({-4.0f + 2.5f * static_cast<float>(i), 8.0f, 0.0f}, 0.0001f, game::BulletHitType::One_Hit);
        for (int i = 0; i < 6; ++i) {
            auto* ring = game::PoolManager::I()->SpawnObject(1, 2);
            auto* effect = dynamic_cast<game::ParticleEffect*>(ring);
            if (effect == nullptr) throw std::runtime_error("kaito's pool list has no effect 2");
            if (engine::ParticleSystem* particles = effect->particleObj.get()) particles->SetLoop(true);
            effect->StartEffect(2);
            flying.push_back(&effect->gameObject());
        }
    }
    // Two projectiles standing on the opponent, hitting it ten times a second.
    void SawTheOpponent() {
        for (int i = 0; i < 2; ++i) Orb({2.0f, 1.2f, 0.0f}, 0.0f, game::BulletHitType::Multip_hit);
    }
    void Orb(engine::Vector3 at, float speed, game::BulletHitType mode) {
        auto* orb = Copy<game::UltimateSkillBulletNew>("Bench/Orb");
        orb->transform().SetPosition(at);
        orb->StartSkill(player);
        game::ProjectileValue value;
        value.moveSpeed = speed;
        value.size = {0.6f, 0.6f};
        value.bulletHitType = mode;
        value.hitIndexName = game::HitDataIndexName::ULTI_MOVE_SMALL;
        orb->SetData(value);
        flying.push_back(&orb->gameObject());
    }

    void Frame() {
        player->physicHandler()->Move({0.1f, 0.0f});
        npc->physicHandler()->Move({-0.1f, 0.0f});
        runtime->Tick(kFrame);
    }
    // How many of the started projectiles and effects are still playing.
    double Live() const {
        double live = 0;
        for (const engine::SceneObject* object : flying) live += object->activeSelf() ? 1 : 0;
        return live;
    }
};

void BM_BattleFrameProjectilesAndEffectsInFlight(benchmark::State& state) {
    SkillFight fight;
    fight.FillTheAir();
    for (auto _ : state) fight.Frame();
    state.counters["live"] = fight.Live();
}
BENCHMARK(BM_BattleFrameProjectilesAndEffectsInFlight);

void BM_BattleFrameMultiHitProjectilesLanding(benchmark::State& state) {
    SkillFight fight;
    fight.FillTheAir();
    fight.SawTheOpponent();
    for (auto _ : state) fight.Frame();
    state.counters["live"] = fight.Live();
}
BENCHMARK(BM_BattleFrameMultiHitProjectilesLanding);

}  // namespace
