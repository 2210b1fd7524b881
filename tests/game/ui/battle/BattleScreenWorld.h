#pragma once
// The battle screen's world: the fight of the states' world (two in-memory fighters on a floor, the
// touch-controls kit, a battle manager naming them) with the screen stack over it, the shipped
// audio manager and battle screen templates, a board holding the kit with the two skill-button
// displays and presets of known timing, and a profile whose tutorial is done.
//
//   BattleScreenWorld w;                    // a fixture: nothing spawned yet
//   auto [player, npc] = MakeFight();       // built, linked, standing on the floor
//   BattleMenu* menu = PushBattle();        // Init: the start sequence begins
//   RunUntilReleased();                     // READY, FIGHT: the fighters are released

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchJoystick.h"
#include "engine/input/TouchRig.h"
#include "engine/input/TouchStickRegion.h"
#include "engine/media/AudioRecorder.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/Sprite.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/InputNormalSkill.h"
#include "game/battle/InputUltimate.h"
#include "game/battle/StateWorld.h"
#include "game/battle/UpdatePosIndicatorArrow.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/AudioManager.h"
#include "game/ui/battle/BannerAnim.h"
#include "game/ui/battle/BattleMenu.h"

namespace game::battle_screen {

using state_world::kFrame;

// Seconds of the board's presets in this world.
inline constexpr float kBarSeconds = 0.3f;
inline constexpr float kComboSeconds = 0.2f;
inline constexpr float kComboHold = 1.0f;
inline constexpr float kFadeSeconds = 0.25f;

class BattleScreenWorld : public ::testing::Test {
protected:
    BattleScreenWorld() {
        MakeBoard();
        auto audio = engine::Resources::Load<engine::Template>("Audio/AudioManager");
        engine::Instantiate(audio.get());
        engine::Canvas::Create()->gameObject().AddComponent<brume::CanvasManager>();
        brume::CanvasManager::Init("UI/", GlobalInfo::UIChooseFighterMenu);
        brume::CanvasManager::EventOnMenuPushed.Subscribe(
            [this](brume::BaseUIMenu* screen) { pushed.push_back(screen->UIIdentifier); });
        GameData::I()->SetIsDoneTutorialBattle(true);
        harness().Tick();
        engine::AudioRecorder::Current().Clear();
    }

    engine::testkit::Harness& harness() { return states.harness(); }
    void Step(int frames = 1) { states.Step(frames); }

    // The board, with the kit the states' world made: the rig, the stick, the buttons the tutorial
    // teaches, the stick's region and the displays on KI and ULTIMATE.
    void MakeBoard() {
        board = engine::SceneObject::Create("GlobalInfo")->AddComponent<GlobalInfo>();
        ASSERT_EQ(GlobalInfo::I(), board);
        board->valueAnimPopup.V2End = {1.0f, 0.0f};
        board->valueAnimPopup.Duration = kFadeSeconds;
        board->valueHP.Duration = kBarSeconds;
        board->valueHP.FloatEnd = 0.2f;
        board->valueHP.Delay = 0.4f;
        board->valueHP.ease = engine::Ease::Linear;
        board->valueMP.Duration = 0.1f;
        board->valueMP.ease = engine::Ease::Linear;
        board->valueTotalHit.Duration = kComboSeconds;
        board->valueTotalHit.Delay = kComboHold;
        board->valueTotalHit.V2End = {1.2f, 1.0f};

        auto* kitRig = engine::FindObjectOfType<engine::TouchRig>();
        ASSERT_NE(kitRig, nullptr);
        engine::SceneObject* rig = &kitRig->gameObject();
        board->GameInputController = kitRig;
        for (const char* name : {"Joystick", "ATK", "BLOCK", "KI", "ULTIMATE"}) {
            engine::SceneObject* control = rig->FindChild(name);
            ASSERT_NE(control, nullptr) << name;
            board->touchButtonRigs.emplace_back(control->GetComponent<engine::TouchControl>());
        }
        auto* region =
            engine::SceneObject::Create("JoystickRegion", rig)->AddComponent<engine::TouchStickRegion>();
        region->SetTarget(rig->FindChild("Joystick")->GetComponent<engine::TouchJoystick>());
        board->touchDynamicJoyRigs = region;
        normalButton = Display<InputNormalSkill>(rig->FindChild("KI"));
        normalButton->KIButtonSprite = rig->FindChild("KI")->GetComponent<engine::TouchButton>();
        ultimateButton = Display<InputUltimate>(rig->FindChild("ULTIMATE"));
        ultimateButton->ULTIMATEButtonSprite =
            rig->FindChild("ULTIMATE")->GetComponent<engine::TouchButton>();
        board->inputButtonRigs = {engine::Ref<InputButtonRigBase>(normalButton),
                                  engine::Ref<InputButtonRigBase>(ultimateButton)};
    }

    template <class T>
    static T* Display(engine::SceneObject* button) {
        engine::SceneObject* display = engine::SceneObject::Create("SkillDisplay", button);
        T* rig = display->AddComponent<T>();
        rig->IconBGFull = engine::SceneObject::Create("Ring", display)->AddComponent<engine::Image>();
        return rig;
    }

    // Both fighters built from the states' assets, linked, started and released, with the battle
    // manager naming them; the opponent is fighter `npcId`. Each carries a hidden indicator arrow.
    std::pair<PlayerControl*, NpcControl*> MakeFight(
        int npcId = state_world::kNpcId, std::shared_ptr<CharacterPower> power = state_world::Power()) {
        auto& w = states.world();
        player = w.SpawnPlayer({0, 0, 0});
        npc = w.SpawnNpc({3, 0, 0});
        player->InitFighter(state_world::kPlayerId, state_world::Info(), power);
        npc->InitFighter(npcId, state_world::Info(), power);
        player->SetEnemy(npc);
        npc->SetEnemy(player);
        for (BaseCharacter* fighter :
             {static_cast<BaseCharacter*>(player), static_cast<BaseCharacter*>(npc)}) {
            engine::SceneObject* arrow =
                engine::SceneObject::Create("IndicatorArrow", &fighter->gameObject());
            fighter->IndicatorArrow = arrow->AddComponent<UpdatePosIndicatorArrow>();
            arrow->SetActive(false);
        }
        BattleManager::I()->PlayerCharacter = player;
        BattleManager::I()->EnemyCharacter = npc;
        player->StartFight();
        npc->StartFight();
        player->SetIsPause(false);
        npc->SetIsPause(false);
        Step(2);
        return {player, npc};
    }

    BattleMenu* PushBattle() {
        menu = dynamic_cast<BattleMenu*>(brume::CanvasManager::Push(GlobalInfo::UIBattleMenu));
        return menu;
    }

    static float BannerSeconds(const engine::Ref<engine::SceneObject>& banner) {
        return banner->GetComponent<BannerAnim>()->duration;
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->activeSelf();
    }
    bool Released() const { return player && npc && !player->isPause() && !npc->isPause(); }

    // Runs the start sequence to FIGHT's end; answers the frame the fighters were released in.
    std::int64_t RunUntilReleased() {
        EXPECT_TRUE(harness().RunUntil([&] { return Released(); }, 600))
            << "the fighters were never released";
        return engine::Time::frameCount();
    }

    void PressBack() {
        engine::Keyboard::Current().TapKey(engine::KeyCode::Escape);
        Step();
    }

    // The clips played since the last check.
    static std::vector<std::string> TakeSounds() {
        std::vector<std::string> clips;
        for (const engine::AudioRecord& r : engine::AudioRecorder::Current().records()) {
            if (r.event == engine::AudioEvent::Play) clips.push_back(r.clip);
        }
        engine::AudioRecorder::Current().Clear();
        return clips;
    }

    static bool Stopped(const std::string& clip) {
        for (const engine::AudioRecord& r : engine::AudioRecorder::Current().records()) {
            if (r.event == engine::AudioEvent::Stop && r.clip == clip) return true;
        }
        return false;
    }

    state_world::StateWorld states;
    GlobalInfo* board = nullptr;
    InputNormalSkill* normalButton = nullptr;
    InputUltimate* ultimateButton = nullptr;
    PlayerControl* player = nullptr;
    NpcControl* npc = nullptr;
    BattleMenu* menu = nullptr;
    std::vector<std::string> pushed;
};

}  // namespace game::battle_screen
