// The collision queries of one battle frame among the 40 colliders of a busy fight: the four arena
// boxes, two fighter bodies with their attack boxes, and 32 projectile colliders under their skill
// objects. A frame goes as the game's does: each fighter moves and then its mover casts a floor ray
// and a wall ray (4 rays); the two combo boxes cast against the opponent's body; every projectile
// moves, and six of them cast an overlap box against their targets (8 box casts in all). Moving
// everything every frame matters: a collider's world shape is rebuilt after its transform changed,
// so a benchmark of still colliders would flatter the queries.
//
// The figures to read are ratios:
//   BattleFrame - MovesOnly       the queries of a frame;
//   BattleFrameEveryLayer         the same with every layer in every mask, so that every collider
//                                 is tested by every query (the brute force's worst case);
//   BattleFrameWithTemplates      the same fight after 200 template colliders were loaded: they
//                                 sit inactive in the collider list, and no query should pay for them.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

enum class Queries { None, GameMasks, EveryLayer };

struct Fight {
    Runtime rt;
    Physics2D& physics = Physics2D::Current();
    int map = LayerMask::GetMask("MAP");
    int wall = LayerMask::GetMask("WALL");
    int playerBody = LayerMask::GetMask("PLAYER");
    int npcBody = LayerMask::GetMask("NPC");
    int playerTargets = LayerMask::GetMask("NPC", "NPC-SKILL");
    int npcTargets = LayerMask::GetMask("PLAYER", "PLAYER-SKILL");
    std::vector<SceneObject*> fighters;
    std::vector<SceneObject*> bullets;  // player's first, then the opponent's
    std::vector<RaycastHit2D> hits;
    int frame = 0;

    SceneObject* Object(const char* name, const char* layer, Vector3 position,
                        SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->SetLayer(LayerMask::NameToLayer(layer));
        o->transform().SetLocalPosition(position);
        return o;
    }
    void ArenaBox(const char* name, const char* layer, Vector3 position, Vector2 size, SceneObject* parent) {
        Object(name, layer, position, parent)->AddComponent<BoxCollider2D>()->SetSize(size);
    }
    void Fighter(const char* name, const char* layer, float x, bool facingLeft) {
        SceneObject* root = Object(name, layer, {x, 0, 0});
        if (facingLeft) root->transform().SetLocalScale({-1, 1, 1});
        SceneObject* body = Object("BODY", layer, {0, 1, 0}, root);
        body->AddComponent<CapsuleCollider2D>()->SetSize({0.8f, 2.0f});
        SceneObject* atk = Object("ATK_COLLIDER", layer, {0.8f, 1.2f, 0}, root);
        atk->transform().SetLocalEulerAngles({0, 0, 15});
        atk->AddComponent<BoxCollider2D>()->SetSize({1.2f, 0.6f});
        fighters.push_back(root);
    }

    explicit Fight(int templateColliders = 0) {
        // Loaded templates are inactive trees made before the fight, each collider on a skill layer.
        SceneObject* holder = SceneObject::Create("Resources");
        holder->SetActive(false);
        for (int i = 0; i < templateColliders; ++i) {
            Object("Template", i % 2 == 0 ? "PLAYER-SKILL" : "NPC-SKILL", {}, holder)
                ->AddComponent<BoxCollider2D>();
        }
        SceneObject* mapCollider = SceneObject::Create("MapCollider");
        ArenaBox("bottom", "MAP", {0, -0.5f, 0}, {40, 1}, mapCollider);
        ArenaBox("top", "MAP", {0, 12.5f, 0}, {40, 1}, mapCollider);
        ArenaBox("left", "WALL", {-20.5f, 6, 0}, {1, 14}, mapCollider);
        ArenaBox("right", "WALL", {20.5f, 6, 0}, {1, 14}, mapCollider);
        Fighter("PLAYER", "PLAYER", -3, false);
        Fighter("NPC", "NPC", 3, true);
        for (int side = 0; side < 2; ++side) {
            const char* layer = side == 0 ? "PLAYER-SKILL" : "NPC-SKILL";
            SceneObject* skill = Object("Skill", layer, {side == 0 ? -2.0f : 2.0f, 1, 0});
            for (int i = 0; i < 16; ++i) {
                SceneObject* bullet =
                    Object("Bullet", layer, {(side == 0 ? 0.6f : -0.6f) * i, 0.15f * (i % 5), 0}, skill);
                if (i % 3 == 0) {
                    bullet->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
                } else {
                    bullet->transform().SetLocalEulerAngles({0, 0, 12.0f * i});
                    bullet->AddComponent<BoxCollider2D>()->SetSize({0.7f, 0.4f});
                }
                bullets.push_back(bullet);
            }
        }
    }

    // Back and forth, so that the fight stays where it is over millions of frames.
    Vector3 Step(Vector3 p) const { return p + Vector3{frame % 2 == 0 ? 0.05f : -0.05f, 0, 0}; }

    int Frame(Queries queries) {
        ++frame;
        const bool cast = queries != Queries::None;
        auto mask = [queries](int m) { return queries == Queries::EveryLayer ? Physics2D::kAllLayers : m; };
        int found = 0;
        for (SceneObject* fighter : fighters) {
            Transform& t = fighter->transform();
            t.SetPosition(Step(t.position()));
            if (!cast) continue;
            const Vector2 center{t.position().x, 1.0f};
            found += static_cast<bool>(physics.Raycast(center, {0, -1}, 1.2f, mask(map)));
            found += static_cast<bool>(physics.Raycast(center, {0, -1}, 1.2f, mask(wall)));
        }
        if (cast) {
            found +=
                static_cast<bool>(physics.BoxCast({-2.2f, 1.2f}, {1.2f, 0.6f}, 15, {}, 0, mask(npcBody)));
            found +=
                static_cast<bool>(physics.BoxCast({2.2f, 1.2f}, {1.2f, 0.6f}, 345, {}, 0, mask(playerBody)));
        }
        for (size_t i = 0; i < bullets.size(); ++i) {
            Transform& t = bullets[i]->transform();
            t.SetLocalPosition(Step(t.localPosition()));
            // Every fifth projectile of each side is one that casts this frame.
            if (!cast || i % 16 > 10 || i % 16 % 5 != 0) continue;
            const bool player = i < 16;
            const Vector3 p = t.position();
            found +=
                static_cast<int>(physics.BoxCastAll({p.x, p.y}, {0.7f, 0.4f}, player ? 10.0f : 350.0f, {}, 0,
                                                    mask(player ? playerTargets : npcTargets), hits));
        }
        return found;
    }
};

void RunFrames(benchmark::State& state, Queries queries, int templateColliders = 0) {
    Fight fight(templateColliders);
    int found = 0;
    for (auto _ : state) {
        found = fight.Frame(queries);
        benchmark::DoNotOptimize(found);
    }
    state.counters["listed"] = static_cast<double>(fight.physics.colliders().size());
    state.counters["hitsPerFrame"] = found;
}

void BM_BattleFrame(benchmark::State& state) { RunFrames(state, Queries::GameMasks); }
void BM_BattleFrameMovesOnly(benchmark::State& state) { RunFrames(state, Queries::None); }
void BM_BattleFrameEveryLayer(benchmark::State& state) { RunFrames(state, Queries::EveryLayer); }
void BM_BattleFrameWithTemplates(benchmark::State& state) { RunFrames(state, Queries::GameMasks, 200); }

BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameMovesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameEveryLayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameWithTemplates)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
