// GlobalInfo's way out of a fight and the story ladder it feeds: the end report, the battle's
// unload, the next screen, the story win and the reward fighters ahead.

#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/BattleManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameTracking.h"
#include "game/shell/GameManager.h"

namespace game {
namespace {

// Asked without creating the screen: a result popup that was never opened is not up.
bool IsUp(const char* path) {
    const brume::BaseUIMenu* screen = brume::CanvasManager::GetMenu(path, false);
    return screen != nullptr && screen->gameObject().activeSelf();
}

const char* FightResult() {
    if (IsUp(GlobalInfo::UIWinPopup)) return "win";
    if (IsUp(GlobalInfo::UILosePopup)) return "lose";
    return "exit";
}

// The unload runs on the game manager, which outlives the arena scene.
void StartBattleUnload(GameManager* host) {
    BattleManager* battle = BattleManager::Find();
    if (battle == nullptr || host == nullptr) {
        engine::Log::Warning(
            "GlobalInfo: leaving a fight with no battle manager or no game manager; nothing to unload");
        return;
    }
    host->StartCoroutine(battle->UnloadBattle());
}

std::int32_t ArenaRows() {
    return ConfigDataManager::configMap
               ? static_cast<std::int32_t>(ConfigDataManager::configMap->records.size())
               : 0;
}

}  // namespace

void GlobalInfo::ChangeScence(const std::string& menu) {
    GameTracking::TrackEnd(FightResult());
    StartBattleUnload(ExistingGameManager());
    brume::CanvasManager::PopAllLayer(brume::eUILayer::Menu);
    brume::CanvasManager::Push(menu);
    DailyRewardManager::I()->ResetAllStatusBooster();
}

void GlobalInfo::AddWinBattle() {
    const bool noel = IsEventNoel();
    GameData* profile = GameData::I();
    profile->WinBattle();
    profile->SetStoryModeProgress(profile->GetStoryModeProgress() + 1);

    if (!profile->GetRewardFighter().empty() && IsLastLevel()) {
        profile->AddMiniMap();
        const std::int32_t rows = ArenaRows();
        // Outside the winter theme the story never reaches the table's last row. In the theme it may
        // go on up to that row, but never past the table: the battle loads the arena of this index.
        const std::int32_t limit = noel ? rows : rows - 1;
        if (profile->GetMiniMap() >= limit) profile->ResetMiniMap();
        profile->ClearRewardFighter();
    }
    AddRewardFighter();
}

void GlobalInfo::AddRewardFighter() {
    const auto& table = ConfigDataManager::configRewardFighter;
    if (!table || table->records.empty()) return;
    GameData* profile = GameData::I();
    const std::int32_t start = IndexRewardFighter();
    const std::int32_t progress = profile->GetStoryModeProgress();
    const auto& rows = table->records;
    const auto count = static_cast<std::int32_t>(rows.size());

    for (std::int32_t i = 0; i < count; ++i) {
        const ConfigRewardFigwhterRecord& row = rows[static_cast<std::size_t>(i)];
        if (row.id == 0) continue;
        if (i < start || row.LevelStory < progress + 1) {
            SetIndexRewardFighter(count);
            continue;
        }
        SetIndexRewardFighter(i);
        if (!profile->GetRewardFighter().empty()) return;
        // The ladder shows the next three rows, whatever they hold.
        for (std::int32_t j = i; j < i + 3 && j < count; ++j)
            profile->AddRewardFighter(rows[static_cast<std::size_t>(j)]);
        return;
    }
}

}  // namespace game
