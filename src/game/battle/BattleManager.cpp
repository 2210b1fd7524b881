/*
 * Puts a fight together over several frames and takes it down again. The load's steps build on
 * each other: the bounds step checks the arena and records its index, the build steps fill
 * PlayerCharacter and EnemyCharacter, and the last step fetches both again because frames have
 * passed since. A step that fails logs an error and ends the load, leaving in place what earlier
 * steps built. The unload takes what it needs from the manager before the scene goes and calls
 * only static functions of it afterwards.
 */
#include "game/battle/BattleManager.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/TouchRig.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/battle/ArenaExtents.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleCamera.h"
#include "game/battle/MapInfo.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/GameManager.h"
#include "game/shell/PoolManager.h"

namespace game {
namespace {

constexpr const char* kPlayerTemplate = "Characters/PLAYER";
constexpr const char* kOpponentTemplate = "Characters/NPC";

void LoadError(const std::string& problem) {
    engine::Log::Error("BattleManager: " + problem + "; the battle does not load");
}

void ShowTouchControls(bool shown) {
    if (engine::TouchRig* rig = GlobalInfo::I()->GameInputController.get())
        rig->gameObject().SetActive(shown);
}

}  // namespace

std::int32_t BattleManager::ArenaIndex() {
    return GameRemoteConfig::I()->IsEventNoel ? GlobalInfo::GetMap_ID : GameData::I()->GetMiniMap();
}

// A table that is not there counts as holding no arena. With 5 rows, 0 to 4 pass, while -1 and 5
// do not.
bool BattleManager::IsArenaIndex(std::int32_t arena) {
    const auto& table = ConfigDataManager::configMap;
    return table && arena >= 0 && arena < table->rowCount();
}

MapInfo* BattleManager::CurrentMap() const { return mCurrentMap.get(); }

bool BattleManager::IsObjectInMap(engine::Vector3 p) const {
    const engine::Vector3 min = mCameraMapBound.min();
    const engine::Vector3 max = mCameraMapBound.max();
    return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
}

// ---- the load -----------------------------------------------------------------------------------

engine::Routine BattleManager::LoadBattle() {
    ShowTouchControls(true);
    // Read once and handed on, so the load and the later unload work with the same arena even if
    // the profile's choice changes in between.
    const std::int32_t arena = ArenaIndex();
    if (!ComputeBounds(arena)) co_return;
    co_await engine::NextFrame{};

    PlayerCharacter = BuildFighter(kPlayerTemplate, GameManager::P1FighterID, "player");
    if (!PlayerCharacter) co_return;
    co_await engine::NextFrame{};

    EnemyCharacter = BuildFighter(kOpponentTemplate, GameManager::P2FighterID, "opponent");
    if (!EnemyCharacter) co_return;
    co_await engine::NextFrame{};

    WarmPools(PlayerCharacter.get());
    co_await engine::NextFrame{};

    WarmPools(EnemyCharacter.get());
    co_await engine::NextFrame{};

    StartFight();
}

// Step 1: the camera's height from the arena's row, and both boxes from the arena's edges.
bool BattleManager::ComputeBounds(std::int32_t arena) {
    if (!IsArenaIndex(arena)) {
        LoadError("arena " + std::to_string(arena) + " is not in the arena table");
        return false;
    }
    const MapInfo* map = CurrentMap();
    if (map == nullptr) {
        LoadError("the arena scene has no arena (mCurrentMap)");
        return false;
    }
    // Recorded only after both checks have passed. From here on SceneToUnload answers with this
    // arena, even when a later step stops the load.
    mLoadedArena = arena;
    const ConfigMapItem& row = ConfigDataManager::configMap->records[static_cast<size_t>(arena)];
    if (BattleCamera* camera = BattleCamera::Find()) camera->MinGroundToCameraOffsetY = row.ViewY;

    const ArenaExtents extents{map->left, map->right, map->sky, map->ground};
    // Only a warning: the load goes on with the edges as they are.
    if (!extents.StraddlesOrigin()) {
        engine::Log::Warning("BattleManager: arena " + std::to_string(arena) + " (" + row.nameMap +
                             ") does not straddle the origin; its width is right - left and its "
                             "height sky - ground");
    }
    const engine::Device& device = engine::Runtime::Current().device();
    const float size = GameManager::CameraOrthoDefaultSize();
    // The orthographic size is half the view's height, so twice the size times the screen's width
    // over its height is the view's full width. Size 5 on a 1920 by 1080 screen gives about 17.8
    // world units.
    const float view =
        2.0f * size * static_cast<float>(device.screenWidth()) / static_cast<float>(device.screenHeight());
    const engine::Vector3 center = extents.center();
    mMapBound = {center, extents.size(0.0f) * 0.5f};
    // The height grows by one orthographic size, which is half a view, while the width grows by a
    // whole view. An arena 30 wide and 10 high, with size 5 and view 17.8, gets half sizes of 23.9
    // and 7.5: 8.9 more on each side, 2.5 more above and below.
    mCameraMapBound = {center, engine::Vector3{extents.width() + view, extents.height() + size, 0.0f} * 0.5f};
    return true;
}

// Steps 2 and 3: the fighter of a slot, from its row's battle assets, under the manager.
BaseCharacter* BattleManager::BuildFighter(const char* templatePath, const std::vector<std::int32_t>& slot,
                                           const char* side) {
    const auto& table = ConfigDataManager::configFighter;
    // An empty slot is looked up as id -1, and of a longer slot only the first entry is used.
    const std::int32_t id = slot.empty() ? -1 : slot[0];
    const ConfigFighterRecord* row = table ? table->GetRecord(id) : nullptr;
    if (row == nullptr) {
        LoadError("the " + std::string(side) + "'s fighter " + std::to_string(id) +
                  " is not in the fighter table");
        return nullptr;
    }
    const std::vector<std::string> data = row->GetLevelData();
    // The first entry names both the info and the power asset, so an empty list or name is refused
    // before any path is built from it.
    if (data.empty() || data[0].empty()) {
        LoadError("fighter " + std::to_string(id) + " names no battle assets");
        return nullptr;
    }
    auto fighterTemplate = engine::Resources::Load<engine::Template>(templatePath);
    auto info = engine::Resources::Load<CharacterInfo>("CharacterInfo/" + data[0]);
    auto power = engine::Resources::Load<CharacterPower>("CharacterPower/" + data[0]);
    // All three are checked before anything is instantiated, so a missing asset leaves no object
    // behind.
    if (!fighterTemplate || !info || !power) {
        LoadError("the " + std::string(side) + "'s template " + templatePath + " or the battle assets of " +
                  data[0] + " are missing");
        return nullptr;
    }
    engine::SceneObject* object = engine::Instantiate(fighterTemplate.get(), &gameObject());
    BaseCharacter* fighter = object->GetComponent<BaseCharacter>();
    if (fighter == nullptr) {
        LoadError(std::string(templatePath) + " carries no fighter");
        // The object is already in the scene here, so it has to be destroyed, or a body without a
        // fighter would stay under the manager.
        engine::SceneObject::Destroy(object);
        return nullptr;
    }
    // Info and power are moved into the call and must not be read after it.
    fighter->InitFighter(row->id, std::move(info), std::move(power));
    return fighter;
}

// Steps 4 and 5.
void BattleManager::WarmPools(BaseCharacter* fighter) {
    // The fighter may have gone in the frames since it was built. Skipping it here is enough,
    // because StartFight checks both fighters again and reports the loss.
    if (fighter == nullptr || fighter->animInfo() == nullptr) return;
    PoolManager::I()->CacheCharacterData(fighter->CharacterId(), fighter->animInfo()->cacheData);
}

// Step 6: each the other's opponent, on the spawn points, the camera, idle and paused.
bool BattleManager::StartFight() {
    BaseCharacter* player = PlayerCharacter.get();
    BaseCharacter* opponent = EnemyCharacter.get();
    MapInfo* map = CurrentMap();
    if (player == nullptr || opponent == nullptr || map == nullptr) {
        LoadError("a fighter or the arena went away while loading");
        return false;
    }
    const engine::SceneObject* p1Spawn = map->p1SpawmPoint.get();
    const engine::SceneObject* p2Spawn = map->p2SpawmPoint.get();
    // Checked before anything is linked or moved, so a failure leaves both fighters as they were
    // built.
    if (p1Spawn == nullptr || p2Spawn == nullptr) {
        LoadError("the arena has no spawn points");
        return false;
    }
    // Both fighters are linked and placed before the camera's Init and before either StartFight,
    // so none of these runs with an opponent unset or a fighter still where it was instantiated.
    player->SetEnemy(opponent);
    opponent->SetEnemy(player);
    player->transform().SetPosition(p1Spawn->transform().position());
    opponent->transform().SetPosition(p2Spawn->transform().position());
    if (BattleCamera* camera = BattleCamera::Find()) camera->Init(map);
    player->StartFight();
    opponent->StartFight();
    return true;
}

// ---- the unload ---------------------------------------------------------------------------------

int BattleManager::SceneToUnload() const {
    // When the load stopped before recording an arena, the scene this manager lives in is unloaded
    // instead; -1 means it is in none.
    if (mLoadedArena) return ArenaSceneBuildIndex(*mLoadedArena);
    const engine::Scene* own = gameObject().scene();
    return own ? own->buildIndex() : -1;
}

engine::Routine BattleManager::UnloadBattle() {
    // Worked out while the manager still exists; the local belongs to the coroutine and outlasts
    // it.
    const int scene = SceneToUnload();
    // Switched on before the arena scene takes its own camera away, so there is still one to draw
    // with during the unload.
    if (GameManager* manager = engine::FindObjectOfType<GameManager>()) {
        if (engine::Camera* camera = manager->MenuCamera.get()) camera->SetEnabled(true);
    }
    for (const auto* fighter : {&PlayerCharacter, &EnemyCharacter}) {
        // Either reference may be null here, for example after a load that stopped early.
        if (BaseCharacter* alive = fighter->get()) alive->gameObject().SetActive(false);
    }
    ShowTouchControls(false);
    co_await engine::Runtime::Current().scenes().UnloadSceneAsync(scene);
    // From here on this manager has gone with its scene.
    RecacheEquippedSkins();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // Comes after the scene and the skin cache have let go of their assets, since whatever is
    // still referenced counts as used.
    co_await engine::Runtime::Current().scenes().UnloadUnusedAssets();
    PlaySnowAgain();
}

// Collects one material link for each fighter whose saved skin index lies inside its row's skin
// list: with three skins 0 to 2 count, while -1 or 3 adds nothing. Without a fighter table the
// cache stays as it is.
void BattleManager::RecacheEquippedSkins() {
    const auto& table = ConfigDataManager::configFighter;
    if (!table) return;
    std::vector<std::string> equipped;
    for (const ConfigFighterRecord& row : table->records) {
        const std::int32_t skin = GameData::I()->GetCharacterSkin(row.id);
        if (skin >= 0 && static_cast<std::size_t>(skin) < row.skinItems.size()) {
            equipped.push_back(row.skinItems[static_cast<std::size_t>(skin)].MaterialLink);
        }
    }
    GameManager::CacheSkinMaterial(equipped, true);
}

void BattleManager::PlaySnowAgain() {
    if (engine::ParticleSystem* snow = GlobalInfo::I()->SnowEffect.get()) snow->Play();
}

}  // namespace game
