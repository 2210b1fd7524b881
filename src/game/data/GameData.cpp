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
    engine::JsonReader reader(GameData::kSaveKey);
    // At most one progress entry per fighter of the table.
    if (const ConfigFighter* fighters = ConfigDataManager::configFighter.get())
        reader.LimitList("CharacterProgress", fighters->records.size());
    if (!tree || !engine::FromJsonValue(*tree, read.record, reader)) {
        engine::Log::Error("GameData: the saved profile is not a profile record; a new profile starts");
        return ReadProfile{};
    }
    const engine::Json* last = engine::FindMember(*tree, "LastSelectFighters");
    read.storedLastSelect = last != nullptr && last->is_array();
    return read;
}

// The identifiers as one text: "3, 8, 12".
std::string IdList(const std::vector<std::int32_t>& ids) {
    std::string out;
    for (const std::int32_t id : ids) out += (out.empty() ? "" : ", ") + std::to_string(id);
    return out;
}

// Drops the flags past `length`; true when there were any.
bool CutTo(std::vector<bool>& flags, std::size_t length) {
    if (flags.size() <= length) return false;
    flags.resize(length);
    return true;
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
// take the all-skins state, as at unlock), flags beyond the row's lists are dropped, and an
// equipped skin or hat the row cannot show gives way to the basic look. Each kind of repair logs
// one line for all fighters.
void GameData::RepairCharacterLooks() {
    std::vector<std::int32_t> cutSkins, cutHats, lostSkin, lostHat;
    for (CharacterSaveInfo& progress : mData.CharacterProgress) {
        const ConfigFighterRecord* row = FighterRow(progress.Id());
        if (row == nullptr) continue;
        const auto skins = static_cast<std::int32_t>(row->skinItems.size());
        const auto hats = static_cast<std::int32_t>(row->skinMaskItems.size());
        if (progress.CurrentLevel() > 0) {
            progress.AddStatusSkin(skins, mData.IsUnlockAllSkin);
            progress.AddStatusSkinMask(hats, mData.IsUnlockAllSkin);
        }
        // A new entry holds one skin flag even for a row without skins.
        if (CutTo(progress.StatusSkin(), std::max<std::size_t>(1, row->skinItems.size())))
            cutSkins.push_back(progress.Id());
        if (CutTo(progress.StatusSkinMask(), row->skinMaskItems.size())) cutHats.push_back(progress.Id());
        if (OutsideLook(progress.CurrentSkin(), row->skinItems.size(), progress.StatusSkin().size())) {
            lostSkin.push_back(progress.Id());
            progress.SetCurrentSkin(0);
        }
        if (OutsideLook(progress.CurrentSkinMask(), row->skinMaskItems.size(),
                        progress.StatusSkinMask().size())) {
            lostHat.push_back(progress.Id());
            progress.SetCurrentSkinMask(0);
            progress.SetIsActiveSkinMask(false);
        }
    }
    const auto report = [](const std::vector<std::int32_t>& ids, const char* what) {
        if (ids.empty()) return;
        engine::Log::Warning(std::string("GameData: ") + (ids.size() == 1 ? "fighter " : "fighters ") +
                             IdList(ids) + " " + what);
    };
    report(cutSkins, "held more skin flags than their rows have skins; the rest are dropped");
    report(cutHats, "held more hat flags than their rows have hats; the rest are dropped");
    report(lostSkin, "wore a skin they cannot show; basic skin");
    report(lostHat, "wore a hat they cannot show; no hat");
}

}  // namespace game
