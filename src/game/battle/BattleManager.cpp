#include "game/battle/BattleManager.h"

#include <string>
#include <vector>

#include "engine/input/TouchRig.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Runtime.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/GameManager.h"

namespace game {

std::int32_t BattleManager::ArenaIndex() {
    return GameRemoteConfig::I()->IsEventNoel ? GlobalInfo::GetMap_ID : GameData::I()->GetMiniMap();
}

BattleManager* BattleManager::Loaded() {
    return IsInstanceValid() ? I() : engine::FindObjectOfType<BattleManager>();
}

bool BattleManager::IsObjectInMap(engine::Vector3 position) const {
    const engine::Vector3 low = mCameraMapBound.min();
    const engine::Vector3 high = mCameraMapBound.max();
    return low.x <= position.x && position.x <= high.x && low.y <= position.y && position.y <= high.y;
}

engine::Routine BattleManager::UnloadBattle() {
    const std::int32_t arena = ArenaIndex();
    if (GameManager* manager = engine::FindObjectOfType<GameManager>()) {
        if (engine::Camera* camera = manager->MenuCamera.get()) camera->SetEnabled(true);
    }
    if (engine::TouchRig* rig = GlobalInfo::I()->GameInputController.get())
        rig->gameObject().SetActive(false);
    co_await engine::Runtime::Current().scenes().UnloadSceneAsync(arena + 1);
    // From here on this manager has gone with its scene.
    RecacheEquippedSkins();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    co_await engine::Runtime::Current().scenes().UnloadUnusedAssets();
    PlaySnowAgain();
}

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
