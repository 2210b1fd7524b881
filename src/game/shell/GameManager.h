#pragma once
// The game scene's manager: it brings the game up and keeps it saved. When it starts it clears the
// fighter choice, opens the screen stack on the flash screen, has the tables loaded and sizes the
// menu camera; once the tables are in it registers and loads the saved records (in the order they
// take in the save file), and half a second later applies the saved volumes and, on a first run,
// the starting fighters. The main menu opens at the first raise of GameRemoteConfig's
// EventUpdateParam, or after 7 seconds when no remote parameters arrive. From then on the state is
// saved every 5 seconds (with the backup kept) and whenever the application is paused.
//
// It also hosts routines that must outlive a screen (the profile's timed watchers), the fighter
// hand-over slots through which the menus tell the battle who fights, and the caches of skin
// materials ("SkinMaterials/") and hat templates ("SkinMaskObject/") used to dress fighters.
//
//   GameManager::P1FighterID[0] = 8;
//   GameManager::I()->StartCoroutine(GameData::I()->CheckDurationRewardDamge());
//   auto material = GameManager::GetSkinMaterial("Kaito_Red");

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "framework/core/SingletonMono.h"
#include "game/shell/FlashScreen.h"

namespace engine {
class Material;
class SceneObject;
class Template;
}  // namespace engine

namespace game {

class GameManager : public brume::SingletonMono<GameManager> {
public:
    static constexpr const char* kUIRoot = "UI/";
    static constexpr const char* kFlashScreen = "Menu/FlashScreen";
    static constexpr const char* kMainMenu = "Menu/ChooseFighterMenu";
    static constexpr const char* kSkinMaterialRoot = "SkinMaterials/";
    static constexpr const char* kSkinMaskObjectRoot = "SkinMaskObject/";
    // Seconds of scaled time.
    static constexpr float kSettingsDelay = 0.5f;
    static constexpr float kRemoteParamsTimeout = 7.0f;
    static constexpr float kAutoSaveInterval = 5.0f;
    // The fighters of a first run: the player's and the opponent's.
    static constexpr std::int32_t kFirstPlayerFighter = 8;
    static constexpr std::int32_t kFirstOpponentFighter = 1;

    // One-element arrays, because screens hand the array itself around and write element 0 in
    // place. Empty (not yet created) at launch; start-up creates them holding -1 (no fighter).
    static std::vector<std::int32_t> P1FighterID;
    static std::vector<std::int32_t> P2FighterID;
    static std::int32_t IndexSkinP2;
    static std::int32_t IndexSkinMaskP2;
    static std::int32_t LevelPowerP2;

    // The menu camera, set by designers; sized at start-up.
    engine::Ref<engine::Camera> MenuCamera;

    ENGINE_REFLECT(MenuCamera)

    // The orthographic size computed at start-up from the screen's aspect ratio; the battle camera
    // and the battle manager read it.
    static float CameraOrthoDefaultSize() { return sCameraOrthoDefaultSize; }
    static void SetCameraOrthoDefaultSize(float size) { sCameraOrthoDefaultSize = size; }
    // The default orthographic size for a screen: 13 / aspect x 0.5 below the aspect 2.1653333,
    // aspect / 2.1653333 x 3.0018473 from it on (the two meet there), in 32-bit floats.
    static float OrthoSizeForScreen(int width, int height);

    // Skin materials. With `free`, every cached material not listed is unloaded and forgotten first;
    // then every listed material not yet cached is loaded. A missing resource is cached as null.
    static void CacheSkinMaterial(const std::vector<std::string>& names, bool free);
    // The cached material, loaded on first use; null when the resource is missing. The answer is a
    // counted handle: the cache knows a material is in use while any renderer still wears one.
    static std::shared_ptr<engine::Material> GetSkinMaterial(const std::string& name);
    // Unloads and forgets each listed material that is cached and that no live model wears; one
    // still worn is freed by a later cache call once its last wearer has let it go, unless it is
    // asked for again before then.
    static void FreeSkinMaterial(const std::vector<std::string>& names);
    // Whether a renderer (or anyone besides the cache) holds the cached material's handle.
    static bool IsSkinMaterialInUse(const std::string& name);
    // Loads each hat template and caches it under its name, replacing an earlier entry.
    static void CacheSkinMaskObject(const std::vector<std::string>& names);
    // A new instance of the cached hat template, or null when none is cached under the name.
    static engine::SceneObject* GetSkinMaskObject(const std::string& name);
    // The names cached now, in name order (for tests and tools).
    static std::vector<std::string> CachedSkinMaterialNames();

    // The 7-second wait for the remote parameters: raises EventUpdateParam when it runs out.
    engine::Routine NextInGame();
    // Saves with the backup kept every 5 seconds, the first time 5 seconds after it starts.
    engine::Routine CRAutoSave();

    // The start-up's progress.
    bool recordsLoaded() const { return mRecordsLoaded; }
    bool mainMenuOpened() const { return mMainMenuOpened; }
    FlashScreen* flashScreen() const;

    // Every static back to its launch value.
    static void ResetStatics();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    // Once every table is in: the records, their load, the delayed settings, the menu opener and
    // the two routines.
    void OnTablesLoaded();
    void RegisterRecords();
    // Half a second after the records loaded: volumes, game mode and a first run's fighters.
    void ApplySavedSettings();
    // Run at each raise of EventUpdateParam; opens the main menu the first time only.
    void OpenMainMenu();
    void ShowWinterSnow();
    void SizeMenuCamera();
    static void FreeUnwornSkinMaterials();

    static float sCameraOrthoDefaultSize;
    static std::map<std::string, std::shared_ptr<engine::Material>> sMaterialCache;
    // Materials a free found still worn, freed once unworn.
    static std::set<std::string> sMaterialsToFree;
    static std::map<std::string, std::shared_ptr<engine::Template>> sSceneObjectSkinMaskCache;

    engine::Ref<FlashScreen> mFlashScreen;  // empty when the first screen is not the flash screen
    engine::RoutineHandle mNextInGame;
    bool mRecordsLoaded = false;
    bool mMainMenuOpened = false;
};

}  // namespace game
