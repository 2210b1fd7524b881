#pragma once
// The arena scene's battle manager: it puts a fight together and takes it apart again.
//
//   preBattle->StartCoroutine(BattleManager::Find()->LoadBattle());   // once the arena has loaded
//   ...
//   GameManager::I()->StartCoroutine(BattleManager::Find()->UnloadBattle());
//
// Every arena scene carries one, with the arena (mCurrentMap) and the battle camera. The load
// computes the bounds, builds both fighters as children of the manager, warms their pools, links
// and places them, sets up the camera and starts the fight, one step per frame; the unload hides
// the fighters and the touch controls, unloads the arena scene, keeps only the equipped skin
// materials cached and frees unused assets. In between the manager answers the bounds queries of
// fighters, skills and projectiles.
//
// Reach it through Find(): it exists only while an arena scene is loaded, and the plain accessor
// would make an empty manager in the game scene that later battles would keep answering.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Bounds.h"
#include "engine/routine/Routine.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "framework/core/SingletonMono.h"

namespace game {

class BaseCharacter;
class MapInfo;

class BattleManager : public brume::SingletonMono<BattleManager> {
public:
    engine::Ref<MapInfo> mCurrentMap;  // the arena of the manager's own scene, set by designers

    ENGINE_REFLECT(mCurrentMap)

    // The two fighters of the fight, set when the battle is loaded; the player's input snapshot
    // takes the touch controls only while it belongs to PlayerCharacter.
    engine::Ref<BaseCharacter> PlayerCharacter;
    engine::Ref<BaseCharacter> EnemyCharacter;

    // The arena of the current fight: GlobalInfo's GetMap_ID in the winter theme, else the
    // profile's mini-map index. It may lie outside the arena table (see IsArenaIndex).
    static std::int32_t ArenaIndex();
    // Whether `arena` names a row of the arena table.
    static bool IsArenaIndex(std::int32_t arena);

    MapInfo* CurrentMap() const;
    // The arena widened by the camera's view, and the arena's playing extents (both empty until a
    // battle is loaded). Fighters read the floor from MapBound.
    const engine::Bounds& CameraMapBound() const { return mCameraMapBound; }
    const engine::Bounds& MapBound() const { return mMapBound; }
    // Both boxes at once, for what flies in an arena without a loaded battle (tests, benchmarks).
    void SetMapBounds(const engine::Bounds& cameraMapBound, const engine::Bounds& mapBound) {
        mCameraMapBound = cameraMapBound;
        mMapBound = mapBound;
    }
    // Whether the point lies inside CameraMapBound, edges included; z is ignored.
    bool IsObjectInMap(engine::Vector3 position) const;
    // The arena this manager's battle was loaded for; empty before the load's first step.
    std::optional<std::int32_t> loadedArena() const { return mLoadedArena; }

    // Six steps, one frame apart: bounds and camera height; the player's fighter; the opponent;
    // the player's pools; the opponent's pools; linking, placing, the camera and the start. A
    // missing input (an arena outside the table, a fighter without a row, assets or template, an
    // arena without its map or spawn points) stops it at that step with a logged error.
    engine::Routine LoadBattle();
    // Turns the menu camera on, hides both fighters and the touch controls and unloads the arena
    // scene that was loaded; then keeps only the equipped skin materials cached, waits two frames,
    // frees unused assets and plays the menus' snow again. The steps up to the unload request run
    // inside the call that starts it. Start it on a component that outlives the arena scene (the
    // game manager): the manager itself goes with the scene.
    engine::Routine UnloadBattle();

private:
    bool ComputeBounds(std::int32_t arena);
    BaseCharacter* BuildFighter(const char* templatePath, const std::vector<std::int32_t>& slot,
                                const char* side);
    static void WarmPools(BaseCharacter* fighter);
    bool StartFight();
    // The build index of the scene to unload: the arena loaded, else the manager's own scene.
    int SceneToUnload() const;

    // The steps after the arena is gone; they use nothing of the (destroyed) manager.
    static void RecacheEquippedSkins();
    static void PlaySnowAgain();

    engine::Bounds mCameraMapBound;
    engine::Bounds mMapBound;
    std::optional<std::int32_t> mLoadedArena;
};

}  // namespace game
