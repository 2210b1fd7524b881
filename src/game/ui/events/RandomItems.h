#pragma once
// One row of the random free reward popup: a fighter in a skin, gold or dice rolls, with its weight
// out of 100000. A fighter row whose skin the player owns is hidden and its weight drops to -1 for
// the rest of the run.
//
//   row->SetData(popup, tableRow);
//   const BoardGrant granted = row->OnClaim();   // grants now; the caller shows the reward popup

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/data/ConfigFighterRecord.h"
#include "game/data/ConfigRandomFree.h"
#include "game/ui/events/DiceEventReward.h"

namespace game {

class RandomItems : public brume::BaseUIComp {
public:
    static constexpr std::int32_t kChanceScale = 100000;
    static constexpr const char* kReason = "Random Reward";

    engine::Ref<engine::Image> GlowFrame;  // the selection glow, transparent until selected
    engine::Ref<engine::Image> RewardImg;  // a fighter row's portrait
    engine::Ref<engine::Label> NameFighterText;
    engine::Ref<engine::Label> AmountText;  // gold and dice rows
    engine::Ref<engine::Label> DmgText;
    std::vector<engine::Ref<engine::Image>> IconStar;

    ENGINE_REFLECT(GlowFrame, RewardImg, NameFighterText, AmountText, DmgText, IconStar)

    // Out of kChanceScale; -1 once the row's fighter and skin are owned.
    std::int32_t Chance() const { return mChance; }
    std::int32_t IndexSkin() const { return indexSkin; }
    const ConfigRandomFreeRecord& GetConfig() const { return mConfig; }
    bool IsSelected() const { return mIsSelected; }

    void SetData(brume::BaseUIMenu* menu, const ConfigRandomFreeRecord& config);
    // A fighter row: hidden, and out of the draw, once its skin is owned.
    void UpdateUI();
    void UpdateAnimGlowSelected(bool status);
    // Grants the row without a popup: fighter `Amount` with its default skin the first time, the
    // row's skin once the fighter is owned. Answers what was granted and the skin to show.
    BoardGrant OnClaim();

protected:
    void Awake() override;

private:
    std::int32_t mChance = 0;
    std::int32_t indexSkin = 0;
    ConfigRandomFreeRecord mConfig;
    ConfigFighterRecord mConfigHero;
    engine::Ref<brume::BaseUIMenu> mParentMenu;
    bool mIsSelected = false;
};

}  // namespace game
