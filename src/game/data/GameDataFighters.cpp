// GameData: currencies, fighters, levels, skins and hats.

#include <algorithm>
#include <any>
#include <limits>

#include "engine/io/Log.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameTracking.h"

namespace game {
namespace {

// Yields null both when the fighter config is not loaded and when GetRecord finds no row, so
// callers need a single null check before they act on an id.
const ConfigFighterRecord* FighterRow(std::int32_t id) {
    return ConfigDataManager::configFighter ? ConfigDataManager::configFighter->GetRecord(id) : nullptr;
}

// Bounds-checked read: a negative index or one past the end counts as false. The sign test comes
// before the cast because -1 cast to size_t becomes a huge value, and the size test comes before
// the element access because operator[] does not check its index.
bool FlagAt(const std::vector<bool>& flags, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < flags.size() &&
           flags[static_cast<std::size_t>(index)];
}

void TrackEarn(const char* currency, std::int32_t amount, const std::string& reason) {
    brume::TrackingManager::I()->BackendEarnVirtualCurrency(currency, amount, reason);
}

void TrackSpend(const char* currency, std::int32_t amount, const std::string& reason) {
    brume::TrackingManager::I()->BackendSpendVirtualCurrency(currency, amount, reason);
}

}  // namespace

// --- Currencies -----------------------------------------------------------------------------------

void GameData::AddSaturated(std::int32_t& balance, std::int64_t amount) {
    // The 64-bit amount promotes the whole addition, so the sum cannot wrap before it is clamped.
    // A balance of 2147483000 plus 1000 gives 2147484000, which is stored as 2147483647.
    const std::int64_t sum = balance + amount;
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    balance = static_cast<std::int32_t>(std::clamp(sum, low, high));
}

// The amount is not checked for sign, so a negative one lowers the balance without the
// affordability test that UseSoftCurrency makes. Tracking receives the requested amount, even when
// saturation credited less.
void GameData::AddSoftCurrency(std::int32_t amount, const std::string& reason) {
    AddSaturated(mData.SoftCurrency, amount);
    EventOnSoftCurrencyChanged.Invoke();
    TrackEarn("GOLD", amount, reason);
    mDataChanged = true;
}

bool GameData::UseSoftCurrency(std::int32_t amount, const std::string& reason,
                               const std::function<void()>& actionFailed) {
    // Nothing has been changed at this point, so a refused payment leaves balance, tracking and
    // the changed flag alone. A price equal to the balance passes and leaves zero.
    if (mData.SoftCurrency < amount) {
        if (actionFailed) actionFailed();
        return false;
    }
    // A negative price pays the player; it saturates like any other gain.
    AddSaturated(mData.SoftCurrency, -static_cast<std::int64_t>(amount));
    TrackSpend("GOLD", amount, reason);
    // Raised after the balance is written, so a listener that reads the currency sees the new
    // value.
    EventOnSoftCurrencyChanged.Invoke();
    mDataChanged = true;
    return true;
}

void GameData::AddHardCurrency(std::int32_t amount, const std::string& reason) {
    AddSaturated(mData.HardCurrency, amount);
    TrackEarn("DIAMOND", amount, reason);
    EventOnHardCurrencyChanged.Invoke();
    mDataChanged = true;
}

// Same contract as UseSoftCurrency: true means the price has been taken, false means nothing moved
// and actionFailed, if set, has already run.
bool GameData::UseHardCurrency(std::int32_t amount, const std::string& reason,
                               const std::function<void()>& actionFailed) {
    if (mData.HardCurrency < amount) {
        if (actionFailed) actionFailed();
        return false;
    }
    // Widened before the minus sign, because negating the lowest 32-bit value would overflow in 32
    // bits.
    AddSaturated(mData.HardCurrency, -static_cast<std::int64_t>(amount));
    TrackSpend("DIAMOND", amount, reason);
    EventOnHardCurrencyChanged.Invoke();
    mDataChanged = true;
    return true;
}

// --- Fighters -------------------------------------------------------------------------------------

CharacterSaveInfo* GameData::FindCharacterProgress(std::int32_t id) {
    // Linear search that returns a pointer into the saved list itself, so changes made through it
    // alter the save data directly. Null means the fighter has no record yet.
    for (CharacterSaveInfo& progress : mData.CharacterProgress) {
        if (progress.Id() == id) return &progress;
    }
    return nullptr;
}

// Reuses the non-const search; casting const away is sound here because that search writes
// nothing, and the result becomes const again on return.
const CharacterSaveInfo* GameData::FindCharacterProgress(std::int32_t id) const {
    return const_cast<GameData*>(this)->FindCharacterProgress(id);
}

// Find-or-create: a missing fighter gets a new record with zeros after its id, and the data is
// marked changed. Use FindCharacterProgress where a lookup must not add records.
CharacterSaveInfo& GameData::GetCharacterProgress(std::int32_t id) {
    if (CharacterSaveInfo* progress = FindCharacterProgress(id)) return *progress;
    mDataChanged = true;
    return mData.CharacterProgress.Add(CharacterSaveInfo(id, 0, 0, 0));
}

// Level 0 means locked. Asking about a fighter without a record creates one, which is why this
// query is not const.
bool GameData::IsUnlockedFighter(std::int32_t id) { return GetCharacterProgress(id).CurrentLevel() > 0; }

std::int32_t GameData::GetLevelFighter(std::int32_t id) { return GetCharacterProgress(id).CurrentLevel(); }

// Returns true only for a first unlock; an id without a config row or a fighter already above
// level 0 gives false. The config test runs first, so an unknown id never gains a save record.
bool GameData::UnlockFighter(std::int32_t id, FighterUnlockReason reason, const std::string& /*location*/) {
    const ConfigFighterRecord* row = FighterRow(id);
    if (row == nullptr) return false;
    CharacterSaveInfo& progress = GetCharacterProgress(id);
    if (progress.CurrentLevel() > 0) return false;

    progress.LevelUp();
    // Read once: the padding and the reports below follow the state as it was before this unlock's
    // own skin check could change it.
    const bool allSkins = mData.IsUnlockAllSkin;
    // Must precede UnlockSkin, which rejects an index outside the status list. On a fresh record
    // with no entries, skin 0 would only log a warning and stay locked.
    progress.AddStatusSkin(static_cast<std::int32_t>(row->skinItems.size()), allSkins);
    UnlockSkin(id, 0, "Unlock Fighter");
    progress.AddStatusSkinMask(static_cast<std::int32_t>(row->skinMaskItems.size()), allSkins);
    // Raised once level, skins and hats are all in place, so listeners see the finished record.
    EventOnCharacterUnlocked.Invoke();
    mDataChanged = true;

    GameTracking::TrackUnlockHeroDetail(id, reason);
    if (allSkins) {
        for (std::size_t i = 1; i + 1 < row->skinItems.size(); ++i) {
            GameTracking::TrackUnlockSkin(id, row->skinItems[i].NameSkin, "iap");
        }
        for (const SkinMaskItem& hat : row->skinMaskItems)
            GameTracking::TrackUnlockSkin(id, hat.NameSkinMask, "iap");
    }
    return true;
}

// The amount is the price in soft currency, not a number of levels: one call raises the fighter by
// one level. With a price of 500 and a balance of 300, the coin popup opens, the level stays as it
// was and the callback does not run.
void GameData::UpgradeLevelFighter(std::int32_t id, std::int32_t amount,
                                   const std::function<void()>& callback) {
    if (FighterRow(id) == nullptr) return;
    CharacterSaveInfo& progress = GetCharacterProgress(id);
    if (progress.CurrentLevel() <= 0) {
        // No continuation: an empty entry.
        brume::CanvasManager::Push(
            "Popup/MessagePopup",
            {std::string("Character Is Locked"), std::string("You must unlock this character!"), std::any()});
        return;
    }
    // UseSoftCurrency opens the popup through its failure action, so the caller only has to stop
    // when it returns false.
    const bool paid = UseSoftCurrency(amount, "Upgrade Level Fighter",
                                      [] { brume::CanvasManager::Push("Popup/NotCoinPopup"); });
    if (!paid) return;
    progress.LevelUp();
    if (callback) callback();
    mDataChanged = true;
    // The level is read after LevelUp, so the report carries the level just reached.
    GameTracking::TrackUpgradeDetail(id, progress.CurrentLevel(), amount);
}

// --- Skins ----------------------------------------------------------------------------------------

std::int32_t GameData::GetCharacterSkin(std::int32_t id) const {
    // Searches without creating, so reading a skin never adds a record; a fighter without one
    // reports skin 0.
    const CharacterSaveInfo* progress = FindCharacterProgress(id);
    return progress ? progress->CurrentSkin() : 0;
}

void GameData::SetCharacterSkin(std::int32_t id, std::int32_t indexSkin) {
    CharacterSaveInfo* progress = FindCharacterProgress(id);
    // Only an unlocked skin can be selected. A missing record, an index out of range or a locked
    // skin leaves the current choice untouched, without a log entry.
    if (progress == nullptr || !FlagAt(progress->StatusSkin(), indexSkin)) return;
    progress->SetCurrentSkin(indexSkin);
    mDataChanged = true;
}

// Hands out the live list, or null without a record. Writing through the pointer does not set
// mDataChanged, so a caller that edits flags has to get the change marked some other way.
std::vector<bool>* GameData::GetListStatusSkin(std::int32_t id) {
    CharacterSaveInfo* progress = FindCharacterProgress(id);
    return progress ? &progress->StatusSkin() : nullptr;
}

bool GameData::IsUnlockSkin(std::int32_t id, std::int32_t indexSkin) const {
    const CharacterSaveInfo* progress = FindCharacterProgress(id);
    // A list with fewer than two entries reads as locked at any index, 0 included.
    return progress != nullptr && progress->StatusSkin().size() >= 2 &&
           FlagAt(progress->StatusSkin(), indexSkin);
}

void GameData::UnlockSkin(std::int32_t id, std::int32_t indexSkin, const std::string& reason) {
    CharacterSaveInfo* progress = FindCharacterProgress(id);
    if (progress == nullptr) return;
    if (indexSkin < 0 || static_cast<std::size_t>(indexSkin) >= progress->StatusSkin().size()) {
        engine::Log::Warning("GameData: fighter " + std::to_string(id) + " has no skin " +
                             std::to_string(indexSkin));
        return;
    }
    // Reported only when the record's UnlockSkin returns true; the steps below run for any valid
    // index, whatever it returned.
    if (progress->UnlockSkin(indexSkin)) GameTracking::TrackUnlockSkin(id, indexSkin, false, reason);
    // Turns the hat off as the active look; UnlockSkinMask does the opposite.
    SetCharacterActiveSkinMask(id, false);
    GlobalInfo::CheckAllSkinPack();
    mDataChanged = true;
}

void GameData::AddCounterSkinAds(std::int32_t id) {
    CharacterSaveInfo* progress = FindCharacterProgress(id);
    if (progress == nullptr) return;
    progress->AddCounterSkinAds();
    mDataChanged = true;
}

std::int32_t GameData::GetCounterSkinAds(std::int32_t id) const {
    const CharacterSaveInfo* progress = FindCharacterProgress(id);
    return progress ? progress->CounterSkinAds() : 0;
}

// --- Hats -----------------------------------------------------------------------------------------

std::int32_t GameData::GetCharacterSkinMask(std::int32_t id) const {
    const CharacterSaveInfo* progress = FindCharacterProgress(id);
    return progress ? progress->CurrentSkinMask() : 0;
}

void GameData::SetCharacterSkinMask(std::int32_t id, std::int32_t indexSkin) {
    CharacterSaveInfo* progress = FindCharacterProgress(id);
    // Same gate as SetCharacterSkin, applied to the hat flags: only an unlocked hat can be chosen.
    if (progress == nullptr || !FlagAt(progress->StatusSkinMask(), indexSkin)) return;
    progress->SetCurrentSkinMask(indexSkin);
    mDataChanged = true;
}

std::vector<bool>* GameData::GetListStatusSkinMask(std::int32_t id) {
    CharacterSaveInfo* progress = FindCharacterProgress(id);
    return progress ? &progress->StatusSkinMask() : nullptr;
}

bool GameData::IsUnlockSkinMask(std::int32_t id, std::int32_t indexSkin) const {
    const CharacterSaveInfo* progress = FindCharacterProgress(id);
    // One entry is enough here, whereas IsUnlockSkin asks for at least two.
    return progress != nullptr && !progress->StatusSkinMask().empty() &&
           FlagAt(progress->StatusSkinMask(), indexSkin);
}

void GameData::UnlockSkinMask(std::int32_t id, std::int32_t indexSkin, const std::string& reason) {
    CharacterSaveInfo* progress = FindCharacterProgress(id);
    if (progress == nullptr) return;
    // Hat entries have to exist before they can be unlocked; UnlockFighter adds them through
    // AddStatusSkinMask.
    if (indexSkin < 0 || static_cast<std::size_t>(indexSkin) >= progress->StatusSkinMask().size()) {
        engine::Log::Warning("GameData: fighter " + std::to_string(id) + " has no hat " +
                             std::to_string(indexSkin));
        return;
    }
    if (progress->UnlockSkinMask(indexSkin)) GameTracking::TrackUnlockSkin(id, indexSkin, true, reason);
    // Makes the hat the active look, even when it was already unlocked. The chosen hat index is
    // not set here; that is done by SetCharacterSkinMask.
    SetCharacterActiveSkinMask(id, true);
    GlobalInfo::CheckAllSkinPack();
    mDataChanged = true;
}

bool GameData::GetCharacterActiveSkinMask(std::int32_t id) const {
    const CharacterSaveInfo* progress = FindCharacterProgress(id);
    return progress != nullptr && progress->GetIsActiveSkinMask();
}

// Does not create a record: for a fighter without one the call has no effect, and the getter keeps
// answering false.
void GameData::SetCharacterActiveSkinMask(std::int32_t id, bool status) {
    CharacterSaveInfo* progress = FindCharacterProgress(id);
    if (progress == nullptr) return;
    progress->SetIsActiveSkinMask(status);
    mDataChanged = true;
}

}  // namespace game
