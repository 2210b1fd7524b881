#pragma once
// The dice board on a small ring: the result screens' world (screen stack, profile, daily state,
// advertising over the simulated network, analytics) with a ring of 2 x (2 + 1) = 6 cells and four
// milestones, and the board's own template. The die is hidden unless a test rolls it, so a test
// hands the board the face it wants.
//
//   DiceBoardWorld w;
//   DiceEventMenu* board = w.Open();
//   w.Tap(board->ShakeDiceFreeButton);
//   w.Face(3);                               // as the die would report it

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "framework/core/SaveContainer.h"
#include "framework/core/SaveGameManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/shell/RegisterShellComponents.h"
#include "game/ui/battle/ResultScreensWorld.h"
#include "game/ui/events/DiceEventMenu.h"
#include "game/ui/events/ShakeDice.h"

namespace game::dice_board_world {

inline ConfigDiceEventRecord Cell(std::int32_t id, RewardData reward, std::string skin = "",
                                  RewardData alternative = RewardData(RewardType::None, 0)) {
    ConfigDiceEventRecord row;
    row.id = id;
    row.Reward = reward;
    row.NameSkin = std::move(skin);
    row.RewardAlternative = alternative;
    return row;
}

inline ConfigProgressDiceEventRecord Milestone(std::int32_t id, std::int32_t laps, RewardData reward,
                                               std::string skin = "",
                                               RewardData alternative = RewardData(RewardType::None, 0)) {
    ConfigProgressDiceEventRecord row;
    row.id = id;
    row.HookFlagAmount = laps;
    row.Reward = reward;
    row.NameSkin = std::move(skin);
    row.RewardAlternative = alternative;
    return row;
}

// Cells 0 to 5: gold 10, dice 2, fighter 2 in Skin2 (else 800 gold), gold 30, diamonds 5, gold 50.
inline std::vector<ConfigDiceEventRecord> Ring() {
    return {Cell(0, {RewardType::GOLD, 10}),
            Cell(1, {RewardType::DICE, 2}),
            Cell(2, {RewardType::CHARACTER, 2}, "Skin2", {RewardType::GOLD, 800}),
            Cell(3, {RewardType::GOLD, 30}),
            Cell(4, {RewardType::DIAMOND, 5}),
            Cell(5, {RewardType::GOLD, 50})};
}

inline void InstallBoard(DiceBoardSize size, std::vector<ConfigDiceEventRecord> rows) {
    auto table = std::make_shared<ConfigDiceEvent>();
    table->SizeBoard = size;
    table->records = std::move(rows);
    ConfigDataManager::configDiceEvent = std::move(table);
}

// Laps 1, 2, 4 and 6; the fourth is never shown.
inline void InstallMilestones() {
    auto table = std::make_shared<ConfigProgressDiceEvent>();
    table->records = {Milestone(0, 1, {RewardType::GOLD, 300}),
                      Milestone(1, 2, {RewardType::CHARACTER, 3}, "Skin3", {RewardType::DIAMOND, 60}),
                      Milestone(2, 4, {RewardType::DICE, 5}), Milestone(3, 6, {RewardType::GOLD, 900})};
    ConfigDataManager::configProgressDiceEvent = std::move(table);
}

class DiceBoardWorld : public result_screens::ResultScreensWorld {
public:
    DiceBoardWorld() { Install(); }

    void Install() {
        RegisterShellComponents();
        InstallBoard({2, 1}, Ring());
        InstallMilestones();
    }

    DiceEventMenu* Open(bool withDie = false) {
        auto* board = Push<DiceEventMenu>(GlobalInfo::UIDiceEventMenu);
        Frames(2);
        if (!withDie) {
            if (ShakeDice* die = ShakeDice::I()) die->gameObject().SetActive(false);
        }
        return board;
    }
    static DiceEventMenu* Board() { return Shown<DiceEventMenu>(GlobalInfo::UIDiceEventMenu); }

    // The die's report, then enough frames for the walk of `face` hops.
    void Face(std::int32_t face) { DiceEventMenu::EventUpdateRollDice.Invoke(face); }
    void Walk(DiceEventMenu* board, std::int32_t face) {
        Face(face);
        Seconds(board->valueChessObj.Duration * static_cast<float>(face) + 0.1);
    }

    DailyRewardManager& daily() { return world.daily(); }
    GameData& profile() { return world.profile(); }

    // The daily state as the mandatory save file holds it now.
    engine::Json SavedDaily() {
        std::string plain;
        EXPECT_TRUE(brume::SaveGameManager::I()->LoadFromFile(
            std::string(brume::SaveGameManager::MANDATORY_SAVE_NAME), plain));
        const auto records = brume::DecodeSaveContainer(plain);
        if (!records) return {};
        const std::string* text = records->Find(DailyRewardManager::kSaveKey);
        return text != nullptr ? engine::Json::parse(*text) : engine::Json();
    }
};

}  // namespace game::dice_board_world
