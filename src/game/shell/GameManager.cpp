#include "game/shell/GameManager.h"

#include <algorithm>
#include <utility>

#include "engine/render/ParticleSystem.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Material.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/StaticReset.h"
#include "framework/core/SaveGameManager.h"
#include "framework/core/Utility.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/AudioManager.h"

namespace game {
namespace {

ENGINE_STATIC_RESET([] { GameManager::ResetStatics(); });

// The aspect ratio at which the two sizing rules meet, and the size they give there.
constexpr float kMeetingAspect = 2.1653333f;
constexpr float kMeetingSize = 3.0018473f;
// The height of the view, in world units, below the meeting aspect.
constexpr float kNarrowViewHeight = 13.0f;

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The loaded material behind a handle of its own: the handle's count is the cache's reference plus
// one per holder it was handed to, whatever else (the resource cache) holds the material itself.
std::shared_ptr<engine::Material> LoadSkinMaterial(const std::string& name) {
    auto material = engine::Resources::Load<engine::Material>(GameManager::kSkinMaterialRoot + name);
    if (!material) return nullptr;
    engine::Material* raw = material.get();
    return {std::make_shared<std::shared_ptr<engine::Material>>(std::move(material)), raw};
}

}  // namespace

std::vector<std::int32_t> GameManager::P1FighterID;
std::vector<std::int32_t> GameManager::P2FighterID;
std::int32_t GameManager::IndexSkinP2 = 0;
std::int32_t GameManager::IndexSkinMaskP2 = 0;
std::int32_t GameManager::LevelPowerP2 = 0;
float GameManager::sCameraOrthoDefaultSize = 0.0f;
std::map<std::string, std::shared_ptr<engine::Material>> GameManager::sMaterialCache;
std::set<std::string> GameManager::sMaterialsToFree;
std::map<std::string, std::shared_ptr<engine::Template>> GameManager::sSceneObjectSkinMaskCache;

void GameManager::ResetStatics() {
    P1FighterID.clear();
    P2FighterID.clear();
    IndexSkinP2 = 0;
    IndexSkinMaskP2 = 0;
    LevelPowerP2 = 0;
    sCameraOrthoDefaultSize = 0.0f;
    sMaterialCache.clear();
    sMaterialsToFree.clear();
    sSceneObjectSkinMaskCache.clear();
}

// --- Start-up ---------------------------------------------------------------------------------------

void GameManager::Start() {
    P1FighterID.assign(1, -1);
    P2FighterID.assign(1, -1);
    mFlashScreen = dynamic_cast<FlashScreen*>(brume::CanvasManager::Init(kUIRoot, kFlashScreen));
    // When every table is already there the continuation runs inside Init, before the camera is sized.
    const engine::Ref<GameManager> self(this);
    ConfigDataManager::I()->Init([self] {
        if (GameManager* manager = self.get()) manager->OnTablesLoaded();
    });
    SizeMenuCamera();
}

void GameManager::OnDestroy() { GameRemoteConfig::EventUpdateParam.Remove(this); }

void GameManager::SizeMenuCamera() {
    const engine::Device& device = engine::Runtime::Current().device();
    const float size = OrthoSizeForScreen(device.screenWidth(), device.screenHeight());
    sCameraOrthoDefaultSize = size;
    if (engine::Camera* camera = MenuCamera.get()) camera->SetOrthographicSize(size);
}

float GameManager::OrthoSizeForScreen(int width, int height) {
    // The device never reports a size that is not positive; should one come here, the size of the
    // meeting aspect is as good as any.
    if (width <= 0 || height <= 0) return kMeetingSize;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    if (aspect < kMeetingAspect) return kNarrowViewHeight / aspect * 0.5f;
    return aspect / kMeetingAspect * kMeetingSize;
}

void GameManager::OnTablesLoaded() {
    GameData::I();
    AudioManager::I();
    RegisterRecords();
    brume::SaveGameManager::I()->Load(true, true, true);
    GameIAP::I()->UpdateOwnedPack();
    mRecordsLoaded = true;
    StartCoroutine(brume::Utility::CRDelayFunction(kSettingsDelay, [this] { ApplySavedSettings(); }));
    GameRemoteConfig::EventUpdateParam.Add(this, [this] { OpenMainMenu(); });
    mNextInGame = StartCoroutine(NextInGame());
    StartCoroutine(CRAutoSave());
}

// The order of registration is the order of the records in the save file.
void GameManager::RegisterRecords() {
    GameRemoteConfig::I()->RegisterSaveData();
    GameIAP::I()->RegisterSaveData();
    GameData::I()->RegisterSaveData();
    DailyRewardManager::I()->RegisterSaveData();
    GameAds::I()->RegisterSaveData();
}

void GameManager::ApplySavedSettings() {
    GameData* profile = GameData::I();
    AudioManager* audio = AudioManager::I();
    audio->GetVolumeMusic(profile->GetMusicStatus());
    audio->GetVolumeSound(profile->GetSoundStatus());
    profile->SetCurrentGameMode(GameMode::VERSUS);
    // A profile that never chose a fighter (its last choice is -1, or missing altogether) starts with
    // the first-run pair.
    const std::vector<std::int32_t>& lastChoice = profile->LastSelectFighter();
    if (lastChoice.empty() || lastChoice[0] < 0) {
        P1FighterID.assign(1, kFirstPlayerFighter);
        P2FighterID.assign(1, kFirstOpponentFighter);
        profile->SetLastSelectFighter(P1FighterID);
    }
}

engine::Routine GameManager::NextInGame() {
    co_await engine::WaitForSeconds(kRemoteParamsTimeout);
    if (!GameRemoteConfig::EventUpdateParam.empty()) GameRemoteConfig::EventUpdateParam.Invoke();
}

void GameManager::OpenMainMenu() {
    StopCoroutine(mNextInGame);
    if (mMainMenuOpened) return;
    mMainMenuOpened = true;
    brume::CanvasManager::Push(kMainMenu);
    if (FlashScreen* flash = mFlashScreen.get()) flash->Pop();
    ShowWinterSnow();
}

// The snow falls over the menus only during the winter theme; otherwise it is not needed this run.
void GameManager::ShowWinterSnow() {
    engine::ParticleSystem* snow = GlobalInfo::I()->SnowEffect.get();
    if (snow == nullptr) return;
    if (GameRemoteConfig::I()->IsEventNoel) {
        snow->transform().SetAsLastSibling();
        snow->Play();
    } else {
        engine::SceneObject::Destroy(&snow->gameObject());
    }
}

FlashScreen* GameManager::flashScreen() const { return mFlashScreen.get(); }

// --- Saving -----------------------------------------------------------------------------------------

engine::Routine GameManager::CRAutoSave() {
    co_await engine::WaitForSeconds(kAutoSaveInterval);
    while (true) {
        brume::SaveGameManager::I()->Save(true, true, true);
        co_await engine::WaitForSeconds(kAutoSaveInterval);
    }
}

void GameManager::OnApplicationPause(bool paused) {
    // The last changes before the application goes to the background; the backup is not rotated.
    if (paused) brume::SaveGameManager::I()->Save(true, false, false);
}

// --- Skin caches ------------------------------------------------------------------------------------

void GameManager::CacheSkinMaterial(const std::vector<std::string>& names, bool free) {
    FreeUnwornSkinMaterials();
    if (free) {
        for (auto it = sMaterialCache.begin(); it != sMaterialCache.end();) {
            if (Listed(names, it->first)) {
                ++it;
                continue;
            }
            engine::Resources::Unload(kSkinMaterialRoot + it->first);
            sMaterialsToFree.erase(it->first);
            it = sMaterialCache.erase(it);
        }
    }
    for (const std::string& name : names) {
        if (!sMaterialCache.contains(name)) sMaterialCache.emplace(name, LoadSkinMaterial(name));
    }
}

std::shared_ptr<engine::Material> GameManager::GetSkinMaterial(const std::string& name) {
    sMaterialsToFree.erase(name);
    FreeUnwornSkinMaterials();
    auto it = sMaterialCache.find(name);
    if (it == sMaterialCache.end()) it = sMaterialCache.emplace(name, LoadSkinMaterial(name)).first;
    return it->second;
}

void GameManager::FreeSkinMaterial(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (sMaterialCache.contains(name)) sMaterialsToFree.insert(name);
    }
    FreeUnwornSkinMaterials();
}

bool GameManager::IsSkinMaterialInUse(const std::string& name) {
    const auto it = sMaterialCache.find(name);
    return it != sMaterialCache.end() && it->second.use_count() > 1;
}

void GameManager::FreeUnwornSkinMaterials() {
    for (auto it = sMaterialsToFree.begin(); it != sMaterialsToFree.end();) {
        if (IsSkinMaterialInUse(*it)) {
            ++it;
            continue;
        }
        engine::Resources::Unload(kSkinMaterialRoot + *it);
        sMaterialCache.erase(*it);
        it = sMaterialsToFree.erase(it);
    }
}

std::vector<std::string> GameManager::CachedSkinMaterialNames() {
    std::vector<std::string> names;
    for (const auto& [name, material] : sMaterialCache) names.push_back(name);
    return names;
}

void GameManager::CacheSkinMaskObject(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        sSceneObjectSkinMaskCache[name] =
            engine::Resources::Load<engine::Template>(kSkinMaskObjectRoot + name);
    }
}

engine::SceneObject* GameManager::GetSkinMaskObject(const std::string& name) {
    const auto it = sSceneObjectSkinMaskCache.find(name);
    if (it == sSceneObjectSkinMaskCache.end() || !it->second) return nullptr;
    return engine::Instantiate(it->second.get());
}

}  // namespace game
