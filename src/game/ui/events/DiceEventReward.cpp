/*
 * Decides what a board row is worth to the player at this moment and pays it out. The display and
 * grant paths use the same ownership test, so a cell shows the alternative exactly when a grant
 * would pay it. Ownership is read from GameData on each call and a grant can change it, so a row
 * has to be shown again after one.
 */
#include "game/ui/events/DiceEventReward.h"

#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/GameManager.h"

namespace game {
namespace {

// For a CHARACTER reward the amount is the fighter's id, not a quantity: an amount of 7 means
// fighter 7.
bool OwnsRowSkin(std::int32_t id, const std::string& nameSkin) {
    GameData* data = GameData::I();
    return data->IsUnlockedFighter(id) && data->IsUnlockSkin(id, GlobalInfo::GetIndextSkin(id, nameSkin));
}

void SelectForPlayer(std::int32_t id) {
    // Slot 0 must exist before it is written; the other slots keep their fighters and are saved
    // along with it.
    if (GameManager::P1FighterID.empty()) GameManager::P1FighterID.push_back(-1);
    GameManager::P1FighterID[0] = id;
    GameData::I()->SetLastSelectFighter(GameManager::P1FighterID);
}

}  // namespace

RewardData ShownBoardReward(const RewardData& reward, const std::string& nameSkin,
                            const RewardData& alternative) {
    if (reward.Type() == RewardType::CHARACTER && OwnsRowSkin(reward.Amount(), nameSkin)) return alternative;
    return reward;
}

std::shared_ptr<engine::Sprite> SkinPortrait(std::int32_t id, const std::string& nameSkin) {
    ConfigFighter* table = ConfigDataManager::configFighter.get();
    const ConfigFighterRecord* row = table != nullptr ? table->GetRecord(id) : nullptr;
    if (row == nullptr || row->skinItems.empty()) return nullptr;
    const auto skin = static_cast<std::size_t>(GlobalInfo::GetIndextSkin(id, nameSkin));
    // A negative index becomes huge in the unsigned cast, so it fails the bound test like one past
    // the end and picks skin 0.
    return row->skinItems[skin < row->skinItems.size() ? skin : 0].AvatarSkin.shared();
}

BoardGrant GrantBoardReward(const RewardData& reward, const std::string& nameSkin,
                            const RewardData& alternative, const std::string& reason) {
    GameData* data = GameData::I();
    if (reward.Type() == RewardType::CHARACTER) {
        const std::int32_t id = reward.Amount();
        if (!data->IsUnlockedFighter(id)) {
            // The fighter alone: its skin is what a later grant of the row gives.
            data->ClaimReward(RewardType::CHARACTER, id, reason, kDiceBoardLocation, false);
            // Returning here keeps it to one grant per call; the skin waits for the next.
            return {reward, ""};
        }
        // The fighter is owned by now, so a false result can only mean the skin is missing.
        if (!OwnsRowSkin(id, nameSkin)) {
            const std::int32_t skin = GlobalInfo::GetIndextSkin(id, nameSkin);
            data->UnlockSkin(id, skin, "dice");
            data->SetCharacterSkin(id, skin);
            SelectForPlayer(id);
            return {reward, nameSkin};
        }
        data->ClaimReward(alternative.Type(), alternative.Amount(), reason, kDiceBoardLocation, false);
        return {alternative, nameSkin};
    }
    data->ClaimReward(reward.Type(), reward.Amount(), reason, kDiceBoardLocation, false);
    return {reward, nameSkin};
}

}  // namespace game
