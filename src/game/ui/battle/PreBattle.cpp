/*
 * Covers the change from menu to fight and does the loading behind it in one routine. Init trims
 * the skin cache to the two fighters, and UpdateUI then counts the match, starts the slide and
 * launches CRLoadThread. That routine runs in a fixed order: arena scene, menu camera off, unused
 * assets, battle, minimum time, hand-over. It stores the arena index in mArena at its start, and
 * GiveUp relies on that index to unload the right scene when a step fails.
 */
#include "game/ui/battle/PreBattle.h"

#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigMap.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"
#include "game/services/GameTracking.h"
#include "game/shell/GameManager.h"
#include "game/ui/battle/FighterSkinEntry.h"
#include "game/ui/roster/ChooseFighterMenu.h"

namespace game {
namespace {

constexpr const char* kScreen = "PreBattle";

// The deadline and the wait for it both read this clock, so they can be compared directly.
double Now() { return engine::Runtime::Current().time().time(); }

// Looks at the slot's first id only. An empty slot, a table not loaded or an unknown fighter adds
// nothing, so the list can end up with fewer than two names.
void AddSkinMaterial(std::vector<std::string>& names, const std::vector<std::int32_t>& slot, int indexSkin) {
    const auto& table = ConfigDataManager::configFighter;
    const ConfigFighterRecord* row = table && !slot.empty() ? table->GetRecord(slot.front()) : nullptr;
    if (row == nullptr) return;
    if (const SkinItem* skin = SkinEntryOrFirst(*row, indexSkin, kScreen))
        names.push_back(skin->MaterialLink);
}

void SetMenuCamera(bool enabled) {
    if (GameManager* manager = engine::FindObjectOfType<GameManager>()) {
        if (engine::Camera* camera = manager->MenuCamera.get()) camera->SetEnabled(enabled);
    }
}

}  // namespace

void PreBattle::Awake() {
    GlobalInfo::CheckBacgroundOnEvent(BG.get(), GameRemoteConfig::I()->IsEventNoel);
    // Records where the layout puts each illustration before a slide moves it. PlayFighterAnim
    // aims at this x, even when an interrupted slide has left the panel elsewhere.
    for (auto [panel, backup] :
         {std::pair{&RectTranFighterAnimP1, &backupPosP1}, std::pair{&RectTranFighterAnimP2, &backupPosP2}}) {
        if (const engine::RectTransform* rect = panel->get()) {
            const engine::Vector3 position = rect->transform().localPosition();
            *backup = {position.x, position.y};
        }
    }
}

std::vector<std::string> PreBattle::FightSkinMaterials() {
    std::vector<std::string> names;
    const std::vector<std::int32_t>& player = GameManager::P1FighterID;
    // front() on an empty vector is undefined, hence the test; the 0 used instead has no effect,
    // as AddSkinMaterial skips an empty slot.
    AddSkinMaterial(names, player, player.empty() ? 0 : GameData::I()->GetCharacterSkin(player.front()));
    AddSkinMaterial(names, GameManager::P2FighterID, GameManager::IndexSkinP2);
    return names;
}

void PreBattle::Init(const brume::InitParams& /*initParams*/) {
    GameManager::CacheSkinMaterial(FightSkinMaterials(), true);
    UpdateUI();
    GameTracking::TrackPlay();
}

void PreBattle::UpdateUI() {
    GameData::I()->AddMatchCount();
    PlayFighterAnim();
    // Opened at 42.0, the screen has its deadline at 43.0: a load done at 42.6 waits 0.4 seconds
    // more, one done at 44.0 does not wait.
    mWaitLoadTime = Now() + kMinimumShown;
    // Two loads at once would both write mArena and each add an arena scene.
    mLoad.Stop();
    mLoad = StartCoroutine(CRLoadThread());
}

void PreBattle::PlayFighterAnim() {
    engine::RectTransform* p1 = RectTranFighterAnimP1.get();
    engine::RectTransform* p2 = RectTranFighterAnimP2.get();
    if (p1 == nullptr || p2 == nullptr) return;
    for (auto [rect, backup] : {std::pair{p1, backupPosP1}, std::pair{p2, backupPosP2}}) {
        // Ends a slide still under way, so that two tweens do not move the same x.
        engine::KillTweens(&rect->transform());
        valueFighterAnim.Apply(
            engine::TweenLocalMoveX(rect->transform(), backup.x, valueFighterAnim.Duration));
    }
}

std::int32_t PreBattle::ChooseArena() {
    const bool winter = GameRemoteConfig::I()->IsEventNoel;
    const std::int32_t arena = winter ? GlobalInfo::Random_Map_ID() : GameData::I()->GetMiniMap();
    if (BattleManager::IsArenaIndex(arena)) return arena;
    const auto& table = ConfigDataManager::configMap;
    engine::Log::Error(std::string(kScreen) + ": no arena " + std::to_string(arena) +
                       " in the arena table (" + std::to_string(table ? table->rowCount() : 0) +
                       " rows); loading arena 0");
    // The correction is stored by theme, so a bad winter pick leaves the profile's own arena as it
    // was.
    if (winter)
        GlobalInfo::GetMap_ID = 0;
    else
        GameData::I()->SetMiniMap(0);
    return 0;
}

engine::Routine PreBattle::CRLoadThread() {
    engine::SceneManager& scenes = engine::Runtime::Current().scenes();
    mArena = ChooseArena();
    // Additive keeps the open scenes, so the menu is still there for GiveUp to go back to.
    const engine::AsyncOperationPtr arena =
        scenes.LoadSceneAsync(ArenaSceneBuildIndex(mArena), engine::LoadSceneMode::Additive);
    co_await arena;
    if (arena->failed()) {
        GiveUp("the scene of arena " + std::to_string(mArena) + " does not load", false);
        co_return;
    }

    // Switched off only once the arena has loaded; GiveUp switches it on again when no battle was
    // started.
    SetMenuCamera(false);
    co_await engine::WaitForSeconds(kStepWait);

    co_await scenes.UnloadUnusedAssets();
    BattleManager* battle = BattleManager::Find();
    if (battle == nullptr) {
        GiveUp("the scene of arena " + std::to_string(mArena) + " has no battle manager", false);
        co_return;
    }
    co_await battle->StartCoroutine(battle->LoadBattle());
    // Looked up again because the manager may have gone during the wait, which would leave the old
    // pointer dangling. The load hands back no result, so its success is judged by both fighters
    // being there.
    battle = BattleManager::Find();
    if (battle == nullptr || !battle->PlayerCharacter || !battle->EnemyCharacter) {
        GiveUp("the battle in arena " + std::to_string(mArena) + " did not load (see the log)", true);
        co_return;
    }

    co_await engine::WaitUntil([this] { return Now() >= mWaitLoadTime; });

    ChooseFighterMenu::ChangeStatusFighterAnim(false);
    co_await engine::WaitForSeconds(kStepWait);

    // The battle screen goes up before this one closes, so there is no moment without a screen.
    brume::CanvasManager::Push(GlobalInfo::UIBattleMenu);
    if (engine::ParticleSystem* snow = GlobalInfo::I()->SnowEffect.get()) snow->Stop();
    Pop();
}

void PreBattle::GiveUp(const std::string& error, bool battleStarted) {
    engine::Log::Error(std::string(kScreen) + ": " + error + "; back to the main menu");
    BattleManager* battle = BattleManager::Find();
    if (battleStarted && battle != nullptr) {
        // Started on the GameManager because PopAllLayer below closes this screen, and a routine
        // of its own could end with it.
        if (GameManager* host = GameManager::I()) host->StartCoroutine(battle->UnloadBattle());
    } else {
        SetMenuCamera(true);
        engine::SceneManager& scenes = engine::Runtime::Current().scenes();
        // After a failed scene load there may be nothing to unload, so the scene is looked up
        // first.
        if (scenes.GetSceneByBuildIndex(ArenaSceneBuildIndex(mArena)) != nullptr)
            scenes.UnloadSceneAsync(ArenaSceneBuildIndex(mArena));
    }
    // Clears the whole menu layer, this screen included, before the main menu goes on it.
    brume::CanvasManager::PopAllLayer(brume::eUILayer::Menu);
    brume::CanvasManager::Push(GlobalInfo::UIChooseFighterMenu);
}

}  // namespace game
