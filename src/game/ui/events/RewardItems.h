#pragma once
// The reward cell placed inside other screens: shows one reward (an icon and an amount, or for a
// fighter its preview area), an optional bonus tag worth AmountBonus more, and grants it through the
// profile. The win screen's wheel cell derives from it and replaces all four virtual operations.
//
//   cell->SetData(RewardData(RewardType::GOLD, 20), 20);
//   cell->UpdateUI(true);
//   cell->ShowBonus(GameData::I()->CounterAdsFree());   // the tag shows while that count is 0
//   cell->AddRewards("REWARD", UIIdentifier, 2, true, next);   // 40 gold, 50 with the tag
//
// A fighter reward previews the current story boss: its statistics on AreaP2 and the menu's
// opponent model slot dressed in the skin the grant gives.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIComp.h"
#include "game/data/RewardData.h"
#include "game/ui/roster/StatFighterItems.h"

namespace engine {
class SceneObject;
}

namespace game {

class RewardItems : public brume::BaseUIComp {
public:
    engine::Ref<engine::SceneObject> AreaIcon;  // shown for every reward but a fighter
    engine::Ref<engine::Image> IconReward;
    engine::Ref<engine::SceneObject> AreaFighterInfomation;  // optional: shown only for a fighter
    engine::Ref<StatFighterItems> AreaP2;                    // optional: the previewed fighter's panel
    engine::Ref<engine::Image> AmountBG;                     // optional: hidden for a fighter
    engine::Ref<engine::Label> RewardText;
    engine::Ref<engine::SceneObject> BonusBG;  // optional bonus tag
    engine::Ref<engine::Label> BonusText;

    ENGINE_REFLECT(AreaIcon, IconReward, AreaFighterInfomation, AreaP2, AmountBG, RewardText, BonusBG,
                   BonusText)

    virtual ~RewardItems() = default;

    // Keeps the reward and shows `amountView`, which is the caller's number and need not be the
    // reward's amount.
    virtual void SetData(const RewardData& rewardData, std::int32_t amountView);
    // Redraws the cell for the current reward; clears the bonus and the skin name. A fighter reward
    // for a boss the player already owns takes the story skin of the current reward row when
    // `isUpdateSkin`, so the grant gives that skin.
    virtual void UpdateUI(bool isUpdateSkin);
    // Grants the reward: its amount times `multip`, plus the bonus when the tag shows; a fighter
    // unchanged. `local` is the granting screen's path.
    virtual void AddRewards(const std::string& reason, const std::string& local, std::int32_t multip,
                            bool havePopup, std::function<void()> callback);
    // Writes twice the reward's amount into Pricetext; XRewardText is left alone.
    virtual void UpdateAdsAmount(engine::Label* Pricetext, engine::Label* XRewardText);

    // Shows the bonus tag when the cell has one and `value` is 0; hides it otherwise. Call after
    // UpdateUI, which clears the bonus.
    void ShowBonus(std::int32_t value);

    // The fighter preview of the reward screens: shows `row` on `area` and dresses the menu's player or
    // opponent model slot in it.
    static void PreviewFighter(StatFighterItems* area, const ConfigFighterRecord& row, bool playerSlot,
                               std::int32_t indexSkin, std::int32_t indexSkinMask);

    const RewardData& currentReward() const { return mCurrentReward; }
    bool isRewardBonus() const { return mIsRewardBonus; }
    const std::string& nameSkin() const { return mNameSkin; }

protected:
    // The amount times the multiplier, kept inside the 32-bit range.
    static std::int32_t Multiplied(std::int32_t amount, std::int64_t multip);
    static std::int32_t Saturated(std::int64_t value);

    RewardData mCurrentReward;
    bool mIsRewardBonus = false;
    std::string mNameSkin;  // the skin granted with a fighter reward; empty when none
};

}  // namespace game
