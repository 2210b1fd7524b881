#pragma once
// A fight for skills, projectiles and effects: the fighter world's two fighters on its flat arena
// (the player at x 0 facing right, the opponent at x 3), their model's controller with the skill
// clips below, hit rows for every hit index the skills use, a battle manager with camera bounds
// from x -12 to 12 and y -5 to 11, and in-memory skill and effect templates added by each test.
// Both fighters stay paused, so their states never move on by themselves; the frame is fixed at
// 1/60 s and clip lengths avoid whole frames, so "after n frames" never sits on an edge.
//
//   SkillWorld w;
//   w.AddTemplate("Skills/Ball", R"({"NormalBullet": {"moveSpeed": 6}, "BoxCollider2D": {}})");
//   engine::Ref<NormalBullet> ball = w.Fire<NormalBullet>("Skills/Ball", {1, 1, 0});  // the player's
//   w.Frames(10);
//   EXPECT_TRUE(SkillWorld::Ended(ball));   // a fresh copy is gone once it has hidden

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/core/ObjectPool.h"
#include "framework/ui/BruModelAnimator.h"
#include "game/battle/BasicState.h"
#include "game/battle/BattleManager.h"
#include "game/battle/FighterWorld.h"
#include "game/shell/PoolManager.h"
#include "game/skills/BaseSkill.h"

namespace game::skill_world {

using fighter_world::kNpcId;
using fighter_world::kPlayerId;

inline constexpr double kFrame = 1.0 / 60.0;

// Clips of the fighters' model; none is a whole number of frames long.
inline const char* kController = R"({"type": "AnimatorController", "fields": {"states": [
    {"name": "Idle", "length": 1, "loop": true}, {"name": "Attack_1", "length": 0.6},
    {"name": "Hit_1", "length": 0.41}, {"name": "HitHard", "length": 0.81},
    {"name": "Cast", "length": 0.51}, {"name": "Dash", "length": 0.41, "loop": true},
    {"name": "Strike", "length": 0.31}, {"name": "Finish", "length": 0.21},
    {"name": "Stagger", "length": 0.71}, {"name": "Catch", "length": 0.25}]}})";

// A state standing for the ultimate state, recording what it is told.
class RecordingUltimateState : public BasicState {
public:
    explicit RecordingUltimateState(BaseCharacter& fighter)
        : BasicState(StateID::UltimateSkillStateID, fighter) {}
    void ReloadState(const ReloadStateParam* param) override {
        if (const auto* report = dynamic_cast<const UltiSkillReloadParam*>(param)) reports.push_back(*report);
    }
    std::vector<UltiSkillReloadParam> reports;
};

class SkillWorld {
public:
    // `playerSkin`: the skin the player's fighter wears (0 Default, 1 Red, 2 Blue, 3 Winter, 4 the
    // hat-wearing SkinMask).
    explicit SkillWorld(int playerSkin = 0) {
        world.profile().GetCharacterProgress(kPlayerId).SetCurrentSkin(playerSkin);
        world.harness().resources().AddText("Animators/Dummy", kController);
        world.MakeArena();
        auto info = fighter_world::Info();
        info->HitDataList.push_back(
            fighter_world::MakeHit(HitDataIndexName::ULTI_MOVE_SMALL, HitType::Normal));
        info->HitDataList.push_back(fighter_world::MakeHit(HitDataIndexName::ULTI_MOVE_BIG, HitType::Hard));
        auto power = fighter_world::Power();
        power->records.push_back({HitDataIndexName::ULTI_MOVE_SMALL, 20, 0.3f});
        power->records.push_back({HitDataIndexName::ULTI_MOVE_BIG, 50, 0.5f});
        player = world.SpawnPlayer();
        npc = world.SpawnNpc();
        player->InitFighter(kPlayerId, info, power);
        npc->InitFighter(kNpcId, info, fighter_world::Power());
        npc->SetEnemy(player);
        player->SetEnemy(npc);
        player->StartFight();
        npc->StartFight();
        engine::SceneObject* arena = engine::SceneObject::Create("Battle");
        arena->AddComponent<BattleManager>()->SetMapBounds({{0, 3, 0}, {12, 8, 0}}, {{0, 3, 0}, {10, 6, 0}});
        Frames(2);  // both settle on the floor
        player->UpdateFacingEnemy();
        npc->UpdateFacingEnemy();
    }

    // A template of one object named after the path's last part, with `components` (a JSON object).
    void AddTemplate(const std::string& path, const std::string& components, const std::string& extra = "") {
        const std::string name = path.substr(path.rfind('/') + 1);
        world.harness().resources().AddText(path, R"({"type": "Template", "name": ")" + name +
                                                      R"(", "components": )" + components + extra + "}");
    }
    engine::AssetRef<engine::Template> Load(const std::string& path) {
        return engine::AssetRef<engine::Template>(engine::Resources::Load<engine::Template>(path), path);
    }
    template <class T>
    T* Source(const std::string& path) {
        return PoolManager::RootOf<T>(Load(path));
    }
    // A fresh copy placed at `at`, not started.
    template <class T>
    T* Copy(const std::string& path, engine::Vector3 at = {}) {
        T* copy = PoolManager::I()->GetSkill(Source<T>(path));
        if (copy) copy->transform().SetPosition(at);
        return copy;
    }
    // A fresh copy placed at `at` and started for `owner` (the player by default).
    template <class T>
    T* Fire(const std::string& path, engine::Vector3 at, BaseCharacter* owner = nullptr) {
        T* copy = Copy<T>(path, at);
        if (copy) copy->StartSkill(owner ? owner : player);
        return copy;
    }

    // A copy from a pool of its own, placed at `at` and started for `owner` (the player by default):
    // it goes back to its pool when it ends, so a test can still look at it.
    template <class T>
    T* Pooled(const std::string& path, engine::Vector3 at, BaseCharacter* owner = nullptr) {
        const int list = 900 + pooledLists++;
        PoolManager::I()->CacheCharacterData(list, {IntPoolData{1, Load(path), 1}});
        T* copy = dynamic_cast<T*>(PoolManager::I()->SpawnObject(list, 1));
        if (copy == nullptr) return nullptr;
        copy->transform().SetPosition(at);
        copy->StartSkill(owner ? owner : player);
        return copy;
    }

    // A fresh copy is destroyed when it ends, so tests hold it by handle.
    template <class T>
    static bool Ended(const engine::Ref<T>& skill) {
        return skill.get() == nullptr || !skill->IsStarted();
    }

    // Puts `fighter` in a stand-in ultimate state that records the reports it gets.
    RecordingUltimateState& EnterRecordingUltimate(BaseCharacter* fighter) {
        recorders.push_back(std::make_unique<RecordingUltimateState>(*fighter));
        fighter->currentState = recorders.back().get();
        return *recorders.back();
    }

    // Whether the fighter's model is playing that clip now.
    static bool Plays(const BaseCharacter* fighter, std::string_view clip) {
        const auto* model = dynamic_cast<const brume::BruModelAnimator*>(fighter->Animator());
        return model && model->animator() && model->animator()->currentStateInfo().IsName(clip);
    }

    void Frames(int n = 1) { world.harness().RunFrames(n, kFrame); }
    engine::testkit::Harness& harness() { return world.harness(); }

    fighter_world::FighterWorld world;
    PlayerControl* player = nullptr;
    NpcControl* npc = nullptr;
    std::vector<std::unique_ptr<RecordingUltimateState>> recorders;
    int pooledLists = 0;
};

}  // namespace game::skill_world
