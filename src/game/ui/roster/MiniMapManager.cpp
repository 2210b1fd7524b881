/*
 * Draws one page of story nodes and publishes the current node's boss and page end through
 * GlobalInfo. Awake clones the nodes from the prefab, and UpdateUI walks them in step with the
 * reward list.
 */
#include "game/ui/roster/MiniMapManager.h"

#include "engine/res/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"

namespace game {

void MiniMapManager::Awake() {
    PassedItem* prefab = PassedItemPrefab.get();
    if (prefab == nullptr) return;
    engine::SceneObject* parent = prefab->gameObject().parent();
    for (int i = 0; i < kNodesPerPage; ++i) mListPasseds.emplace_back(engine::Instantiate(prefab, parent));
    prefab->gameObject().SetActive(false);
}

void MiniMapManager::UpdateUI() {
    // Cleared first, so a current node without a boss leaves none from an earlier redraw.
    GlobalInfo::UpdateConfigBoss(nullptr, 0);
    const int progress = GameData::I()->GetStoryModeProgress();
    const int node = progress % kNodesPerPage;
    // Integer division drops the remainder: progress 25 gives node 3 and pageStart 22, so nodes 0
    // to 3 count as passed.
    const int pageStart = progress / kNodesPerPage * kNodesPerPage;
    const auto& rewards = GameData::I()->GetRewardFighter();
    const auto& fighters = ConfigDataManager::configFighter;
    size_t k = 0;
    for (int j = 0; j < kNodesPerPage; ++j) {
        const bool current = j == node;
        // Written on each pass, so the last one, j = 10, decides: true only when node 10 is
        // current.
        GlobalInfo::SetIsLastLevel(j == kNodesPerPage - 1 && current);
        // Levels count from 1, so a story level of 0 gives node -1 and places no boss.
        const bool boss = k < rewards.size() && j == (rewards[k].LevelStory - 1) % kNodesPerPage;
        if (current && boss) {
            const ConfigRewardFigwhterRecord& reward = rewards[k];
            const ConfigFighterRecord* row = fighters ? fighters->GetRecord(reward.id) : nullptr;
            GlobalInfo::UpdateConfigBoss(row, GlobalInfo::GetIndextSkin(reward.id, reward.NameSkin));
        }
        // Moves to the next reward after a match, but stays on the last entry.
        if (boss && k + 1 < rewards.size()) ++k;
        if (static_cast<size_t>(j) < mListPasseds.size()) {
            if (PassedItem* item = mListPasseds[static_cast<size_t>(j)].get()) {
                item->UpdateUI(progress >= pageStart + j, current, boss, IconNormal.shared(),
                               IconActive.shared());
            }
        }
    }
}

}  // namespace game
