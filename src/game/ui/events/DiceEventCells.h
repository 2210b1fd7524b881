#pragma once
// The dice board's ring: four sides (RowDiceRewardItem), each laying out its cells
// (DiceRewardItem) from one hidden cell template. A cell shows its row's reward, or the row's
// alternative once its fighter and skin are owned, and greys out once the token has passed it in
// the current lap.
//
//   side->SetData(rows, isFirstSibling);   // the board, once, when it is created
//   cell->UpdateStatusReward(tokenCell);   // whenever the token lands

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseUIComp.h"
#include "game/data/ConfigDiceEvent.h"

namespace game {

class DiceRewardItem : public brume::BaseUIComp {
public:
    engine::Ref<engine::RectTransform> thisRectTrans;
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::Image> RewardIcon;
    engine::Ref<engine::SceneObject> AreaCharacter;  // the fighter portrait area
    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::Label> AmountText;

    ENGINE_REFLECT(thisRectTrans, BG, RewardIcon, AreaCharacter, Avatar, AmountText)

    const ConfigDiceEventRecord& GetConfig() const { return mConfig; }
    bool isCharacter() const { return mIsCharacter; }

    void SetData(const ConfigDiceEventRecord& row);
    // Switches a fighter cell to its alternative once the fighter owns the cell's skin.
    void UpdateUI();
    // `index`: the token's cell. Cells before it in the ring are greyed (passed in this lap).
    void UpdateStatusReward(std::int32_t index);

private:
    void ShowReward(const RewardData& reward);

    ConfigDiceEventRecord mConfig;
    bool mIsCharacter = false;
};

class RowDiceRewardItem : public brume::BaseUIComp {
public:
    engine::Ref<DiceRewardItem> DiceRewardItemPrefab;  // the cell template, hidden once used
    bool Vertical = false;                             // cells stacked downwards instead of rightwards

    ENGINE_REFLECT(DiceRewardItemPrefab, Vertical)

    std::vector<engine::Ref<DiceRewardItem>> ListItems;

    // One cell per row, in order, beside the template; with isFirstSibling each new cell goes
    // first among its siblings, so the side shows its rows in reverse.
    void SetData(const std::vector<ConfigDiceEventRecord>& rows, bool isFirstSibling);

private:
    // Places the cells one template size apart along the side, in sibling order.
    void Layout();
};

}  // namespace game
