/*
 * Sells a fighter in a fixed order of ownership check, payment and unlock, so an owned fighter is
 * never charged and a failed payment returns before the profile is told to unlock anything.
 */
#include "game/ui/roster/FighterGoldUnlock.h"

#include "framework/ui/CanvasManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"

namespace game {

bool BuyFighterWithGold(std::int32_t id, std::int32_t price, const std::string& location) {
    GameData& profile = *GameData::I();
    if (profile.IsUnlockedFighter(id)) return false;
    const bool paid = profile.UseSoftCurrency(price, "Unlock Fighter by gold",
                                              [] { brume::CanvasManager::Push(GlobalInfo::UINotCoinPopup); });
    if (!paid) return false;
    profile.UnlockFighter(id, FighterUnlockReason::GOLD, location);
    return true;
}

}  // namespace game
