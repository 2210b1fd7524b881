// How the collision queries and the removal of objects grow with the number of colliders.
//
//   BoxesEachCastOnce/N   N hit boxes (half the player's, half the opponent's) spread over a
//                         40 x 12 arena; in a frame every box moves and then casts one overlap box
//                         against the other side's skills and body, as projectiles do.
//   BoxesEachCastARay/N   the same boxes, each casting a short ray ahead of it instead.
//   BoxesSpreadOut/N      as BoxesEachCastOnce, on an arena that grows with N so that the boxes
//                         stay as crowded as 100 boxes on the 40 x 12 arena: in a fixed arena the
//                         hits themselves grow with the square of N, here they do not.
//   DespawnAll/N          N projectiles made under one skill object and destroyed in one frame,
//                         first made to last, with the destruction pass that follows.
//
// Read the growth: going from N to 10 N should cost about 10 times as much (a little more in the
// fixed arena, where every box meets more others), never 100 times.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// A fixed sequence of numbers in [0, 1), so that every run places the boxes alike.
struct Sequence {
    uint64_t state = 0x9E3779B97F4A7C15ull;
    float Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
    }
};

struct Swarm {
    Runtime rt;
    Physics2D& physics = Physics2D::Current();
    int playerTargets = LayerMask::GetMask("NPC", "NPC-SKILL");
    int npcTargets = LayerMask::GetMask("PLAYER", "PLAYER-SKILL");
    std::vector<Transform*> boxes;  // alternately the player's and the opponent's
    std::vector<RaycastHit2D> hits;
    int frame = 0;

    // `spread` scales the arena's width and height.
    explicit Swarm(int count, float spread = 1.0f) {
        Body("PLAYER", -3);
        Body("NPC", 3);
        Sequence random;
        SceneObject* skills[] = {Skill("PLAYER-SKILL"), Skill("NPC-SKILL")};
        for (int i = 0; i < count; ++i) {
            SceneObject* box = SceneObject::Create("Bullet", skills[i % 2]);
            box->SetLayer(skills[i % 2]->layer());
            box->transform().SetLocalPosition(
                {(random.Next() * 40 - 20) * spread, random.Next() * 12 * spread, 0});
            box->transform().SetLocalEulerAngles({0, 0, random.Next() * 360});
            box->AddComponent<BoxCollider2D>()->SetSize(
                {0.4f + random.Next() * 0.6f, 0.3f + random.Next() * 0.3f});
            boxes.push_back(&box->transform());
        }
    }
    static void Body(const char* layer, float x) {
        SceneObject* body = SceneObject::Create(layer);
        body->SetLayer(LayerMask::NameToLayer(layer));
        body->transform().SetLocalPosition({x, 1, 0});
        body->AddComponent<CapsuleCollider2D>()->SetSize({0.8f, 2});
    }
    static SceneObject* Skill(const char* layer) {
        SceneObject* skill = SceneObject::Create("Skill");
        skill->SetLayer(LayerMask::NameToLayer(layer));
        return skill;
    }

    // Back and forth, so that the swarm stays where it is over millions of frames.
    Vector3 Step(Vector3 p, size_t i) const {
        const float dx = (frame + i) % 2 == 0 ? 0.05f : -0.05f;
        return p + Vector3{i % 2 == 0 ? dx : -dx, 0, 0};
    }

    size_t CastBoxes() {
        ++frame;
        size_t found = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            Transform& t = *boxes[i];
            t.SetLocalPosition(Step(t.localPosition(), i));
            const Vector3 p = t.localPosition();
            found += physics.BoxCastAll({p.x, p.y}, {0.7f, 0.4f}, 10, {}, 0,
                                        i % 2 == 0 ? playerTargets : npcTargets, hits);
        }
        return found;
    }

    size_t CastRays() {
        ++frame;
        size_t found = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            Transform& t = *boxes[i];
            t.SetLocalPosition(Step(t.localPosition(), i));
            const Vector3 p = t.localPosition();
            const Vector2 ahead{i % 2 == 0 ? 1.0f : -1.0f, 0};
            found += static_cast<bool>(
                physics.Raycast({p.x, p.y}, ahead, 1.5f, i % 2 == 0 ? playerTargets : npcTargets));
        }
        return found;
    }
};

void BM_BoxesEachCastOnce(benchmark::State& state) {
    Swarm swarm(static_cast<int>(state.range(0)));
    size_t found = 0;
    for (auto _ : state) {
        found = swarm.CastBoxes();
        benchmark::DoNotOptimize(found);
    }
    state.SetComplexityN(state.range(0));
    state.counters["hitsPerFrame"] = static_cast<double>(found);
}

void BM_BoxesSpreadOut(benchmark::State& state) {
    Swarm swarm(static_cast<int>(state.range(0)), std::sqrt(static_cast<float>(state.range(0)) / 100.0f));
    size_t found = 0;
    for (auto _ : state) {
        found = swarm.CastBoxes();
        benchmark::DoNotOptimize(found);
    }
    state.SetComplexityN(state.range(0));
    state.counters["hitsPerFrame"] = static_cast<double>(found);
}

void BM_BoxesEachCastARay(benchmark::State& state) {
    Swarm swarm(static_cast<int>(state.range(0)));
    size_t found = 0;
    for (auto _ : state) {
        found = swarm.CastRays();
        benchmark::DoNotOptimize(found);
    }
    state.SetComplexityN(state.range(0));
    state.counters["hitsPerFrame"] = static_cast<double>(found);
}

void BM_DespawnAll(benchmark::State& state) {
    Runtime rt;
    const int count = static_cast<int>(state.range(0));
    std::vector<SceneObject*> bullets;
    for (auto _ : state) {
        state.PauseTiming();
        SceneObject* skill = SceneObject::Create("Skill");
        bullets.clear();
        for (int i = 0; i < count; ++i) {
            SceneObject* bullet = SceneObject::Create("Bullet", skill);
            bullet->AddComponent<BoxCollider2D>();
            bullets.push_back(bullet);
        }
        state.ResumeTiming();
        for (SceneObject* bullet : bullets) SceneObject::Destroy(bullet);
        rt.Tick();
        state.PauseTiming();
        SceneObject::Destroy(skill);
        rt.Tick();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_BoxesEachCastOnce)->Arg(10)->Arg(100)->Arg(1000)->Complexity()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoxesSpreadOut)->Arg(10)->Arg(100)->Arg(1000)->Complexity()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoxesEachCastARay)->Arg(10)->Arg(100)->Arg(1000)->Complexity()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DespawnAll)->Arg(100)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
