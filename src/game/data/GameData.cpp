// GameData: the saved record, loading with its repairs, the save interface and the static events.

#include "game/data/GameData.h"

#include <algorithm>
#include <optional>

#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/io/RecordJson.h"
#include "engine/scene/StaticReset.h"
#include "framework/core/SaveGameManager.h"
#include "game/data/ConfigDataManager.h"

namespace game {

engine::MulticastDelegate<> GameData::EventOnSoftCurrencyChanged;
engine::MulticastDelegate<> GameData::EventOnHardCurrencyChanged;
engine::MulticastDelegate<> GameData::EventOnCharacterUnlocked;
engine::MulticastDelegate<> GameData::EventUpdateUIFreeGoldShop;
engine::MulticastDelegate<> GameData::EventUpdateUIContentPackShop;
engine::MulticastDelegate<> GameData::EventUpdateUIRemoveAds;
engine::MulticastDelegate<> GameData::EventSortUIFighters;
engine::MulticastDelegate<> GameData::EventUpdateUIBattlePass;

namespace {

ENGINE_STATIC_RESET([] {
    GameData::EventOnSoftCurrencyChanged.Clear();
    GameData::EventOnHardCurrencyChanged.Clear();
    GameData::EventOnCharacterUnlocked.Clear();
    GameData::EventUpdateUIFreeGoldShop.Clear();
    GameData::EventUpdateUIContentPackShop.Clear();
    GameData::EventUpdateUIRemoveAds.Clear();
    GameData::EventSortUIFighters.Clear();
    GameData::EventUpdateUIBattlePass.Clear();
});

// The fighter a player without a choice gets.
constexpr std::int32_t kDefaultFighter = 8;

const ConfigFighterRecord* FighterRow(std::int32_t id) {
    return ConfigDataManager::configFighter ? ConfigDataManager::configFighter->GetRecord(id) : nullptr;
}

// The record read from its saved text, and whether the text held the last choice as a list.
struct ReadProfile {
    GameData::SaveGameData record;
    bool storedLastSelect = false;
};

ReadProfile ReadRecord(const std::string& text) {
    ReadProfile read;
    if (text.empty()) return read;
    const std::optional<engine::Json> tree = engine::ParseJson(text);
    if (!tree || !engine::FromJsonValue(*tree, read.record, GameData::kSaveKey)) {
        engine::Log::Error("GameData: the saved profile is not a profile record; a new profile starts");
        return ReadProfile{};
    }
    const engine::Json* last = engine::FindMember(*tree, "LastSelectFighters");
    read.storedLastSelect = last != nullptr && last->is_array();
    return read;
}

// An index that the fighter's lists cannot show: negative, or beyond the row's list or the flags.
// Index 0 is the basic look and always stands.
bool OutsideLook(std::int32_t index, std::size_t rowItems, std::size_t flags) {
    if (index == 0) return false;
    return index < 0 || static_cast<std::size_t>(index) >= std::min(rowItems, flags);
}

}  // namespace

std::string GameData::GetData() { return engine::ToJson(mData); }

void GameData::RegisterSaveData() { brume::SaveGameManager::I()->RegisterMandatoryData(kSaveKey, this); }

void GameData::SetData(const std::string& text) {
    ReadProfile read = ReadRecord(text);
    mData = std::move(read.record);
    GrantFreeFighters();
    RepairLastSelectFighters(read.storedLastSelect);
    RepairModeDifficult();
    RepairCharacterLooks();
    mDataChanged = true;
}

// Every fighter whose first price is 0 gold is owned, also one that became free in a later table.
void GameData::GrantFreeFighters() {
    if (!ConfigDataManager::configFighter) {
        engine::Log::Warning("GameData: the fighter table is not loaded; no free fighter is granted");
        return;
    }
    for (const ConfigFighterRecord& row : ConfigDataManager::configFighter->records) {
        if (row.price_type == CurrencyType::GOLD && row.unlock_price == 0) {
            UnlockFighter(row.id, FighterUnlockReason::FREE);
        }
    }
}

void GameData::RepairLastSelectFighters(bool stored) {
    std::vector<std::int32_t>& slots = mData.LastSelectFighters;
    if (!stored) {
        slots = {-1};
        return;
    }
    if (slots.size() == 1) return;
    slots.resize(1, -1);
    if (slots[0] < 0) slots[0] = kDefaultFighter;
}

void GameData::RepairModeDifficult() {
    const std::size_t modes = EnumTable<GameMode>().size();
    mData.ModeDifficult.resize(modes, GameDifficult::EASY);
}

// Keeps every fighter showable: an owned fighter's flags cover its row's skins and hats (new ones
// take the all-skins state, as at unlock), and an equipped skin or hat the row cannot show gives way
// to the basic look.
void GameData::RepairCharacterLooks() {
    for (CharacterSaveInfo& progress : mData.CharacterProgress) {
        const ConfigFighterRecord* row = FighterRow(progress.Id());
        if (row == nullptr) continue;
        const auto skins = static_cast<std::int32_t>(row->skinItems.size());
        const auto hats = static_cast<std::int32_t>(row->skinMaskItems.size());
        if (progress.CurrentLevel() > 0) {
            progress.AddStatusSkin(skins, mData.IsUnlockAllSkin);
            progress.AddStatusSkinMask(hats, mData.IsUnlockAllSkin);
        }
        if (OutsideLook(progress.CurrentSkin(), row->skinItems.size(), progress.StatusSkin().size())) {
            engine::Log::Warning("GameData: fighter " + std::to_string(progress.Id()) + " wore skin " +
                                 std::to_string(progress.CurrentSkin()) +
                                 ", which it cannot show; basic skin");
            progress.SetCurrentSkin(0);
        }
        if (OutsideLook(progress.CurrentSkinMask(), row->skinMaskItems.size(),
                        progress.StatusSkinMask().size())) {
            engine::Log::Warning("GameData: fighter " + std::to_string(progress.Id()) + " wore hat " +
                                 std::to_string(progress.CurrentSkinMask()) +
                                 ", which it cannot show; no hat");
            progress.SetCurrentSkinMask(0);
            progress.SetIsActiveSkinMask(false);
        }
    }
}

}  // namespace game
