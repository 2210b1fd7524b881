/*
 * Shows one reward in a cell and grants it through GameData. SetData stores the reward, UpdateUI
 * draws it and resets the skin name and bonus flag, ShowBonus may then set that flag, and
 * AddRewards reads all three when it claims. The order matters, because UpdateUI decides which
 * skin a fighter grant carries. Amounts are computed in 64 bits and clamped to 32, also for the
 * derived wheel cell.
 */
#include "game/ui/events/RewardItems.h"

#include <algorithm>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigRewardFighter.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/battle/BattlePopupSteps.h"
#include "game/ui/roster/ChangeFighterItem.h"
#include "game/ui/roster/ChooseFighterMenu.h"

namespace game {
namespace {

// Types without a case, such as DICE, give null, which UpdateUI passes on as an empty sprite.
std::shared_ptr<engine::Sprite> IconOf(RewardType type) {
    GlobalInfo* info = GlobalInfo::I();
    switch (type) {
        case RewardType::GOLD:
            return info->GetSpirteGold_M();
        case RewardType::CUSTOM:
            return info->IconAds.shared();
        case RewardType::HPBOOST:
            return info->IconHP.shared();
        case RewardType::DMGBOOST:
            return info->IconDMG.shared();
        case RewardType::MPBOOST:
            return info->IconMP.shared();
        default:
            return nullptr;
    }
}

// The story skin of the current reward row, for a boss the player already owns; empty otherwise.
std::string StorySkinOfOwnedBoss() {
    // Each failed check returns an empty name, which makes UpdateUI preview skin 0 and AddRewards
    // claim without a skin name.
    const ConfigFighterRecord* boss = GlobalInfo::ConfigBoss();
    if (boss == nullptr || !GameData::I()->IsUnlockedFighter(boss->id)) return {};
    const auto& table = ConfigDataManager::configRewardFighter;
    const std::int32_t index = GlobalInfo::IndexRewardFighter();
    if (!table || index < 0 || index >= static_cast<std::int32_t>(table->records.size())) return {};
    return table->records[static_cast<std::size_t>(index)].NameSkin;
}

}  // namespace

void RewardItems::SetData(const RewardData& rewardData, std::int32_t amountView) {
    mCurrentReward = rewardData;
    if (engine::Label* text = RewardText.get()) text->SetText(std::to_string(amountView));
}

void RewardItems::UpdateUI(bool isUpdateSkin) {
    // Cleared before any early return, so a skin chosen for an earlier reward cannot reach the
    // next claim.
    mNameSkin.clear();
    mIsRewardBonus = false;
    const bool fighter = mCurrentReward.Type() == RewardType::CHARACTER;
    ShowObject(AreaFighterInfomation, fighter);
    ShowObject(AreaIcon, !fighter);
    if (engine::Image* plate = AmountBG.get()) plate->gameObject().SetActive(!fighter);
    if (engine::Image* icon = IconReward.get())
        icon->SetSprite(fighter ? nullptr : IconOf(mCurrentReward.Type()));
    // Both fighter areas are needed beyond this point. A cell lacking either one keeps an empty
    // skin name, even when isUpdateSkin is true.
    if (!fighter || AreaFighterInfomation.get() == nullptr || AreaP2.get() == nullptr) return;
    const ConfigFighterRecord* boss = GlobalInfo::ConfigBoss();
    if (boss == nullptr) return;
    std::int32_t skin = 0;
    if (isUpdateSkin) {
        mNameSkin = StorySkinOfOwnedBoss();
        if (!mNameSkin.empty()) skin = GlobalInfo::GetIndextSkin(boss->id, mNameSkin);
    }
    PreviewFighter(AreaP2.get(), *boss, false, skin, 0);
}

void RewardItems::PreviewFighter(StatFighterItems* area, const ConfigFighterRecord& row, bool playerSlot,
                                 std::int32_t indexSkin, std::int32_t indexSkinMask) {
    // The panel and the model slot are independent: a null area still lets the slot be dressed,
    // and a null slot still leaves the panel filled.
    if (area) area->UpdateUI(nullptr, row, false, false);
    ChangeFighterItem* slot =
        (playerSlot ? ChooseFighterMenu::FighterAnimP1 : ChooseFighterMenu::FighterAnimP2).get();
    if (slot == nullptr) return;
    slot->gameObject().SetActive(true);
    slot->SetFighters(row, indexSkin, indexSkinMask, false, false);
}

void RewardItems::ShowBonus(std::int32_t value) {
    engine::SceneObject* tag = BonusBG.get();
    // A cell without a tag never gets the bonus, even for value 0, so AddRewards pays it only
    // where there is a tag to show it.
    mIsRewardBonus = tag != nullptr && value == 0;
    if (tag) tag->SetActive(mIsRewardBonus);
    if (mIsRewardBonus) {
        if (engine::Label* text = BonusText.get())
            text->SetText("Bonus " + std::to_string(GlobalInfo::AmountBonus));
    }
}

void RewardItems::AddRewards(const std::string& reason, const std::string& local, std::int32_t multip,
                             bool havePopup, std::function<void()> callback) {
    std::int32_t amount = mCurrentReward.Amount();
    // A fighter's amount is not a quantity: RewardPopup reads it as the fighter's id, so scaling
    // it would name another fighter.
    if (mCurrentReward.Type() != RewardType::CHARACTER) {
        amount = Multiplied(amount, multip);
        // Added after the multiplication, so the bonus itself is not multiplied.
        if (mIsRewardBonus) amount = Saturated(static_cast<std::int64_t>(amount) + GlobalInfo::AmountBonus);
    }
    GameData::I()->ClaimReward(mCurrentReward.Type(), amount, reason, local, havePopup, std::move(callback),
                               mNameSkin);
}

void RewardItems::UpdateAdsAmount(engine::Label* Pricetext, engine::Label* /*XRewardText*/) {
    if (Pricetext)
        Pricetext->SetText(std::to_string(Multiplied(mCurrentReward.Amount(), GlobalInfo::MultipReward())));
}

std::int32_t RewardItems::Multiplied(std::int32_t amount, std::int64_t multip) {
    // Widening comes first: 2,000,000,000 times 2 is 4,000,000,000, which would overflow 32 bits
    // but here is clamped to 2,147,483,647.
    return Saturated(static_cast<std::int64_t>(amount) * multip);
}

std::int32_t RewardItems::Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace game
