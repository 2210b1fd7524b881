#pragma once
// The reward rule the dice board's cells and its lap milestones share. A fighter reward grants the
// fighter alone while it is locked; once owned, it grants the row's skin (unlocked and equipped);
// once both are owned, it grants the row's alternative instead. Any other reward is granted as it
// stands. Nothing shows a popup here: the caller shows what was granted.
//
//   const BoardGrant grant = GrantBoardReward(row.Reward, row.NameSkin, row.RewardAlternative,
//                                             "Claim Progress Dice Event");
//   CanvasManager::Push("Popup/RewardPopup", {grant.reward, std::any(), grant.nameSkin});

#include <memory>
#include <string>

#include "engine/res/Sprite.h"
#include "game/data/RewardData.h"

namespace game {

struct BoardGrant {
    RewardData reward;     // what was actually granted
    std::string nameSkin;  // the skin the reward popup shows; empty for a newly granted fighter
};

// The board's path: the location of every grant made on it.
inline constexpr const char* kDiceBoardLocation = "Menu/DiceEventMenu";

// The reward a row shows and grants now: the alternative once its fighter owns the row's skin.
RewardData ShownBoardReward(const RewardData& reward, const std::string& nameSkin,
                            const RewardData& alternative);

// The portrait of fighter `id` in the named skin (its first skin when the name is none of its
// skins); null for a fighter without a row.
std::shared_ptr<engine::Sprite> SkinPortrait(std::int32_t id, const std::string& nameSkin);

BoardGrant GrantBoardReward(const RewardData& reward, const std::string& nameSkin,
                            const RewardData& alternative, const std::string& reason);

}  // namespace game
