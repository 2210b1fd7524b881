/*
 * Clones one calendar cell per config under the small template's parent, so both kinds of cell
 * share one parent, and returns without building anything when either template is unset.
 */
#include "game/ui/events/DailyRewardRowItem.h"

#include "engine/res/Instantiate.h"
#include "engine/scene/SceneObject.h"

namespace game {

void DailyRewardRowItem::SetData(const std::vector<ConfigDailyRewardRecord>& configs) {
    DailyRewardItem* small = RewardItemPrefab.get();
    DailyRewardItem* big = RewardItemBigPrefab.get();
    if (small == nullptr || big == nullptr) return;
    engine::SceneObject* parent = small->gameObject().parent();
    for (const ConfigDailyRewardRecord& config : configs) {
        const DailyRewardItem* source = config.RewardTwo.Type() != RewardType::None ? big : small;
        DailyRewardItem* cell = engine::Instantiate(source, parent);
        cell->gameObject().SetActive(true);
        cell->SetData(config);
        // The list is never cleared here, so a second call appends another set of cells.
        listDailyRewardItem.push_back(cell);
    }
    small->gameObject().SetActive(false);
    big->gameObject().SetActive(false);
}

}  // namespace game
