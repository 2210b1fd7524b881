#include <algorithm>
#include <any>
#include <string>

#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/services/GameRemoteConfig.h"
#include "game/ui/roster/ChooseFighterMenu.h"
#include "game/ui/roster/ChooseFighterMenuParts.h"

namespace game {

using menu_parts::PlayClick;
using menu_parts::ShowParent;

// --- Unlock and upgrade ----------------------------------------------------------------------------------

void ChooseFighterMenu::UpdateStatusAllButtons() {
    const bool unlocked =
        currentFighter != nullptr && GameData::I()->IsUnlockedFighter(currentFighter->GetConfig().id);
    if (engine::Button* fight = FightButton.get()) fight->gameObject().SetActive(unlocked);
    const bool rows = !unlocked && !mIsUnlockAllFighter;
    if (engine::SceneObject* row = HolderBuyButton_01.get()) row->SetActive(rows);
    if (engine::SceneObject* row = HolderBuyButton_02.get()) row->SetActive(rows);
}

void ChooseFighterMenu::BuyFighter(const ConfigFighterRecord& row, int pair) {
    const CurrencyType type = pair == 1 ? row.price_type : row.price_type_02;
    const std::int32_t price = pair == 1 ? row.unlock_price : row.unlock_price_02;
    if (type != CurrencyType::GOLD) return;
    GameData& profile = *GameData::I();
    if (!profile.UseSoftCurrency(price, "Unlock Fighter by gold",
                                 [] { brume::CanvasManager::Push(GlobalInfo::UINotCoinPopup); })) {
        return;
    }
    profile.UnlockFighter(row.id, FighterUnlockReason::GOLD);
}

void ChooseFighterMenu::ShowAdsRandomFighter() { PlayClick(); }

void ChooseFighterMenu::Upgrade() {
    PlayClick();
    if (currentFighter == nullptr) return;
    const std::int32_t id = currentFighter->GetConfig().id;
    GameData& profile = *GameData::I();
    const std::int32_t level = profile.GetLevelFighter(id);
    if (level >= 8) {
        brume::CanvasManager::Push(
            GlobalInfo::UIMessagePopup,
            {std::string("Max Level"), std::string("Your character is Max Level!"), std::any()});
        return;
    }
    const auto& table = ConfigDataManager::configValueUpgradeLevel;
    const auto* upgrade = table ? table->GetRecord(id) : nullptr;
    if (upgrade == nullptr || level < 0 || static_cast<size_t>(level) >= upgrade->Rewards.size()) return;
    profile.UpgradeLevelFighter(id, upgrade->Rewards[static_cast<size_t>(level)].CurrentAmount(), [this] {
        if (currentFighter != nullptr) {
            if (StatFighterItems* area = AreaP1.get())
                area->UpdateUI(&currentFighter->GetConfig(), currentFighter->GetConfig(), false, true);
            currentFighter->UpdateStat();
        }
        CheckDailyTask();
    });
}

}  // namespace game
