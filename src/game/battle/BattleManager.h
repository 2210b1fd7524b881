#pragma once
// The arena scene's battle manager: it puts a fight together and takes it apart. In this form it
// carries the unload that leaving a fight starts; loading the battle, the fighters, the bounds and
// the camera arrive with the battle simulation.
//
//   GameManager::I()->StartCoroutine(BattleManager::I()->UnloadBattle());
//
// A scene singleton of each arena scene: reach it through the accessor afresh for every battle.

#include <cstdint>

#include "engine/physics/Bounds.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "framework/core/SingletonMono.h"

namespace game {

class BaseCharacter;

class BattleManager : public brume::SingletonMono<BattleManager> {
public:
    // The arena of the current fight: GlobalInfo's GetMap_ID in the winter theme, else the
    // profile's mini-map index. Loading and unloading read it the same way, so the scene unloaded
    // is the one loaded.
    static std::int32_t ArenaIndex();

    // Turns the menu camera on, hides the touch controls and unloads the arena scene (build index
    // arena + 1); then keeps only the equipped skin materials cached, waits two frames, frees unused
    // assets and plays the menus' snow again. The steps up to the unload request run inside the call
    // that starts it. Start it on a component that outlives the arena scene (the game manager): the
    // manager itself goes with the scene.
    engine::Routine UnloadBattle();

    // The arena's playing extents (empty until a battle is loaded); fighters read the floor from it.
    const engine::Bounds& MapBound() const { return mMapBound; }
    // The arena widened by the camera's view (empty until a battle is loaded).
    const engine::Bounds& CameraMapBound() const { return mCameraMapBound; }
    // Both boxes at once (the load routine; tests of what flies in an arena).
    void SetMapBounds(const engine::Bounds& cameraMapBound, const engine::Bounds& mapBound) {
        mCameraMapBound = cameraMapBound;
        mMapBound = mapBound;
    }
    // Whether `position` lies inside CameraMapBound in x and y, edges included; z is ignored.
    bool IsObjectInMap(engine::Vector3 position) const;

    // The manager of the loaded arena, or null. Never made here: the accessor would make an empty
    // manager in the game scene when no arena is loaded, and later battles would keep finding it.
    static BattleManager* Loaded();

    // The two fighters of the fight, set when the battle is loaded; the player's input snapshot
    // takes the touch controls only while it belongs to PlayerCharacter.
    engine::Ref<BaseCharacter> PlayerCharacter;
    engine::Ref<BaseCharacter> EnemyCharacter;

private:
    // The steps after the arena is gone; they use nothing of the (destroyed) manager.
    static void RecacheEquippedSkins();
    static void PlaySnowAgain();

    engine::Bounds mMapBound;
    engine::Bounds mCameraMapBound;
};

}  // namespace game
