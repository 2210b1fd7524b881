#pragma once
// One row of the login calendar: a cell per calendar row it is given, the two-reward template for a
// day with a second reward and the small one otherwise, in the order given.
//
//   row->SetData({day1, day2, day3});   // then row->listDailyRewardItem holds the three cells

#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BaseUIComp.h"
#include "game/data/ConfigDailyReward.h"
#include "game/ui/events/DailyRewardItem.h"

namespace engine {
class SceneObject;
}

namespace game {

class DailyRewardRowItem : public brume::BaseUIComp {
public:
    engine::Ref<engine::SceneObject> H_Group;  // the row's cells are laid out along it
    engine::Ref<DailyRewardItem> RewardItemPrefab;
    engine::Ref<DailyRewardItem> RewardItemBigPrefab;

    ENGINE_REFLECT(H_Group, RewardItemPrefab, RewardItemBigPrefab)

    // Builds the cells once, then hides both templates.
    void SetData(const std::vector<ConfigDailyRewardRecord>& configs);

    std::vector<DailyRewardItem*> listDailyRewardItem;
};

}  // namespace game
