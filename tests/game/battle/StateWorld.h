#pragma once
// A fight for the fighter states, the player's input and the computer opponent: the fighter world
// with richer assets (a three-step combo, a two-phase normal skill firing one projectile, an
// ultimate run by a test skill that reports its end after a set time, sounds with clips), an arena,
// the touch-controls kit as the battle screen carries it, and a battle manager that names the
// player's fighter. Clip lengths avoid whole frames, so that "after n frames" never sits on an edge.
//
//   StateWorld w;                          // nothing spawned yet
//   auto [player, npc] = w.MakeFight();    // built, linked, released, settled on the floor
//   w.kit().TapButton("ATK"); w.Step();    // the player starts its combo

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchControls.h"
#include "engine/input/TouchJoystick.h"
#include "engine/input/TouchRig.h"
#include "engine/media/AudioRecorder.h"
#include "engine/physics/LayerMaskContent.h"
#include "engine/res/RegisterComponent.h"
#include "engine/time/Time.h"
#include "framework/core/ObjectPool.h"
#include "framework/ui/BruModelAnimator.h"
#include "game/battle/AIControl.h"
#include "game/battle/BattleManager.h"
#include "game/battle/FighterWorld.h"
#include "game/battle/NPCStates.h"
#include "game/skills/BaseControlSkill.h"

namespace game::state_world {

using fighter_world::kNpcId;
using fighter_world::kPlayerId;

inline constexpr double kFrame = 1.0 / 60.0;

// An ultimate that reports its end to its owner's ultimate state after `duration` seconds of its
// own, then hides; a negative duration never ends.
class TestUltimateSkill : public BaseControlSkill {
public:
    float duration = 1.0f;
    ENGINE_REFLECT_DERIVED(BaseControlSkill, duration)

    void StartSkill(BaseCharacter* owner) override {
        BaseControlSkill::StartSkill(owner);
        _skillId = owner->ultimateSkillState->skillId();
        elapsed = 0.0f;
    }

protected:
    void Update() override {
        if (!IsStarted() || duration < 0.0f) return;
        elapsed += static_cast<float>(engine::Time::deltaTime());
        if (elapsed < duration) return;
        BaseCharacter* fighter = owner();
        if (fighter && fighter->stateID() == StateID::UltimateSkillStateID) {
            const UltiSkillReloadParam done(_skillId, true);
            fighter->currentState->ReloadState(&done);
        }
        HideSkill();
    }

private:
    float elapsed = 0.0f;
};

// Draws the opponent makes, scripted: each call takes the next value queued for it; an empty queue
// answers the top of the range, so that every roll fails and nothing happens by chance.
class ScriptedRandom : public AIRandomSource {
public:
    std::deque<int> ints;
    std::deque<float> floats;
    int intDraws = 0;

    int Range(int /*minInclusive*/, int maxExclusive) override {
        ++intDraws;
        if (ints.empty()) return maxExclusive - 1;
        const int value = ints.front();
        ints.pop_front();
        return value;
    }
    float Range(float a, float b) override {
        if (floats.empty()) return std::max(a, b);
        const float value = floats.front();
        floats.pop_front();
        return value;
    }
    // A percentage roll that succeeds for any rate above 0, or fails for any rate below 100.
    void Pass() { ints.push_back(0); }
    void Fail() { ints.push_back(99); }
};

inline ForceInfo NoPush() { return ForceInfo(FighterForceMode::OneTime, {0, 0}, 0, 0, 0); }

inline AnimationHitData Step(const char* clip, float hitBegin, float hitEnd) {
    AnimationHitData step;
    step.animeName = clip;
    step.forceInfo = NoPush();
    step.delayToReturnStateIdle = 0.2f;
    HitEvent event;
    event.combatType = CombatType::Combat;
    event.hitIndex = HitDataIndexName::ATK_COMBO_1;
    event.hitBeginTime = hitBegin;
    event.hitEndTime = hitEnd;
    event.hitCollider.localPos = {1.0f, 1.0f, 0.0f};
    event.hitCollider.size = {1.0f, 1.0f};
    step.hitEvent = {event};
    return step;
}

inline SoundData Sound(SoundIndex index, const std::string& clip) {
    auto audio = std::make_shared<engine::AudioClip>();
    audio->SetName(clip);
    audio->length = 0.1f;
    SoundData d;
    d.soundIndex = index;
    d.clip = audio;
    return d;
}

// A template of the world's content, as a designer reference to it.
inline engine::AssetRef<engine::Template> Template(const char* path) {
    return {engine::Resources::Load<engine::Template>(path), path};
}

inline std::shared_ptr<CharacterInfo> Info() {
    auto info = fighter_world::Info();
    info->idleAnim = "Idle";
    info->moveForwardAnim = "WalkForward";
    info->moveBackwardAnim = "WalkBack";
    info->jumpUpAnim = "JumpUp";
    info->jumpDownAnim = "JumpDown";
    info->blockAnim = "Block";
    info->wakeAnim = "Wake";
    info->DeadAnim = "Dead";
    info->comboAtkAnim = {Step("Attack_1", 0.1f, 0.31f), Step("Attack_2", 0.1f, 0.31f),
                          Step("Attack_3", 0.1f, 0.31f)};
    info->normalMoveData.animeName = {"Skill_1", "Skill_2"};
    ProjectileData bullet;
    bullet.prefab = Template("Test/Bullet");
    bullet.timeCreate = 0.21f;
    info->normalMoveData.projectiles = {bullet};
    info->normalMoveData.CanDestroyBulletOnExit = true;
    info->ultiMoveData = Template("Test/Ultimate");
    info->HitDataList.push_back(
        fighter_world::MakeHit(HitDataIndexName::ULTI_MOVE_WAIT, HitType::Normal, NoPush()));
    info->SoundDataList = {};
    const std::pair<SoundIndex, const char*> sounds[] = {
        {SoundIndex::WALK, "WALK"},
        {SoundIndex::RUN, "RUN"},
        {SoundIndex::JUMP, "JUMP"},
        {SoundIndex::BLOCK, "BLOCK"},
        {SoundIndex::ATK_1, "ATK_1"},
        {SoundIndex::START_SKILL, "START_SKILL"},
        {SoundIndex::RELOAD_SKILL, "RELOAD_SKILL"},
        {SoundIndex::END_SKILL, "END_SKILL"},
        {SoundIndex::START_ULTIMATE, "START_ULTIMATE"},
        {SoundIndex::RELOAD_ULTIMATE, "RELOAD_ULTIMATE"},
        {SoundIndex::END_ULTIMATE, "END_ULTIMATE"},
        {SoundIndex::DEAD, "DEAD"},
    };
    for (const auto& [index, name] : sounds) info->SoundDataList.push_back(Sound(index, name));
    return info;
}

inline std::shared_ptr<CharacterPower> Power(int maxHP = 1000) {
    auto power = fighter_world::Power(maxHP);
    power->records = {{HitDataIndexName::ATK_COMBO_1, 100, 0.21f},
                      {HitDataIndexName::ATK_COMBO_2, 5, 0.31f},
                      {HitDataIndexName::NORMAL_MOVE, 10, 0.41f},
                      {HitDataIndexName::ULTI_MOVE_WAIT, 1, 0.11f}};
    power->NormalMoveCost = 20;
    power->UltimateMoveCost = 50;
    return power;
}

// The touch controls as the game scene carries them: a rig with the stick and the six buttons.
inline void MakeTouchKit() {
    engine::SceneObject* rig = engine::SceneObject::Create("GameInputController");
    rig->AddComponent<engine::TouchRig>();
    auto* stick = engine::SceneObject::Create("Joystick", rig)->AddComponent<engine::TouchJoystick>();
    stick->SetIdentifier("Joystick");
    for (const char* name : {"ATK", "CHARGE", "BLOCK", "KI", "ULTIMATE", "SCREEN_TAB"}) {
        auto* button = engine::SceneObject::Create(name, rig)->AddComponent<engine::TouchButton>();
        button->SetIdentifier(name);
    }
}

class StateWorld {
public:
    StateWorld() {
        static const bool registered = [] {
            engine::RegisterComponent<TestUltimateSkill, BaseControlSkill>("TestUltimateSkill");
            return true;
        }();
        (void)registered;
        auto& res = world_.harness().resources();
        res.AddText("Animators/Dummy", R"({"type": "AnimatorController", "fields": {"states": [
            {"name": "Idle", "length": 1, "loop": true}, {"name": "WalkForward", "length": 1, "loop": true},
            {"name": "WalkBack", "length": 1, "loop": true}, {"name": "JumpUp", "length": 0.51},
            {"name": "JumpDown", "length": 0.51}, {"name": "Block", "length": 0.31},
            {"name": "Wake", "length": 0.41}, {"name": "Dead", "length": 1.01},
            {"name": "Attack_1", "length": 0.61}, {"name": "Attack_2", "length": 0.61},
            {"name": "Attack_3", "length": 0.61}, {"name": "Hit_1", "length": 0.41},
            {"name": "HitHard", "length": 0.81}, {"name": "Skill_1", "length": 0.31},
            {"name": "Skill_2", "length": 0.41}]}})");
        res.AddText("Test/Bullet",
                    R"({"type": "Template", "name": "Bullet", "components": {"BaseSkill": {}}})");
        res.AddText("Test/Ultimate",
                    R"({"type": "Template", "name": "Ultimate", "components": {"TestUltimateSkill": {}}})");
        world_.MakeArena();
        MakeTouchKit();
    }

    fighter_world::FighterWorld& world() { return world_; }
    engine::testkit::Harness& harness() { return world_.harness(); }
    engine::TouchControls& kit() { return engine::TouchControls::Current(); }
    ConfigAIRecord& ai() { return ConfigDataManager::configAI->records.front(); }

    // Both fighters built from these assets, linked, started, released and settled on the floor,
    // with the battle manager naming the player.
    std::pair<PlayerControl*, NpcControl*> MakeFight(std::shared_ptr<CharacterInfo> info = Info(),
                                                     float npcX = 5.0f,
                                                     std::shared_ptr<CharacterPower> power = Power()) {
        player_ = world_.SpawnPlayer({0, 0, 0});
        npc_ = world_.SpawnNpc({npcX, 0, 0});
        player_->InitFighter(kPlayerId, info, power);
        npc_->InitFighter(kNpcId, info, power);
        player_->SetEnemy(npc_);
        npc_->SetEnemy(player_);
        BattleManager::I()->PlayerCharacter = player_;
        BattleManager::I()->EnemyCharacter = npc_;
        player_->StartFight();
        npc_->StartFight();
        player_->SetIsPause(false);
        npc_->SetIsPause(false);
        Step(2);
        return {player_, npc_};
    }

    // The opponent's draws from now on.
    ScriptedRandom& ScriptAI() {
        auto source = std::make_unique<ScriptedRandom>();
        ScriptedRandom& script = *source;
        npc_->GetAIControl()->SetRandomSource(std::move(source));
        return script;
    }

    void Step(int frames = 1) { harness().RunFrames(frames, kFrame); }

    // Whether the fighter's model now plays that clip.
    static bool Plays(const BaseCharacter& fighter, const char* clip) {
        const auto* model = dynamic_cast<const brume::BruModelAnimator*>(fighter.Animator());
        return model && model->animator() && model->animator()->currentStateInfo().IsName(clip);
    }

    // How often the fighter's sound of that name was started since the world was made.
    static int Played(const std::string& clip) {
        int count = 0;
        for (const auto& r : engine::AudioRecorder::Current().records())
            count += r.event == engine::AudioEvent::Play && r.clip == clip ? 1 : 0;
        return count;
    }

private:
    fighter_world::FighterWorld world_;
    PlayerControl* player_ = nullptr;
    NpcControl* npc_ = nullptr;
};

}  // namespace game::state_world
