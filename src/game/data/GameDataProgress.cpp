// GameData: fight counters, story, mode, settings, selection, tutorials, tournament and fusion.

#include <algorithm>
#include <optional>

#include "engine/io/Log.h"
#include "game/data/GameData.h"

namespace game {

// --- Fight counters and story ---------------------------------------------------------------------

void GameData::AddMatchCount() {
    ++mData.MatchCount;
    mDataChanged = true;
}

void GameData::WinBattle() {
    // Leaves MatchCount alone, so a caller that wants the fight counted as well must also call
    // AddMatchCount. LoseBattle works the same way.
    ++mData.WinRecord;
    mDataChanged = true;
}

void GameData::LoseBattle() {
    ++mData.LostRecord;
    mDataChanged = true;
}

void GameData::SetStoryModeProgress(std::int32_t newProgress) {
    // Progress never moves backwards: with 7 stored, passing 4 keeps 7 and passing 9 stores 9.
    mData.StoryModeProgress = std::max(mData.StoryModeProgress, newProgress);
    mDataChanged = true;
}

void GameData::AddMiniMap() {
    ++mData.miniMap;
    mDataChanged = true;
}

void GameData::ResetMiniMap() {
    mData.miniMap = 0;
    mDataChanged = true;
}

void GameData::SetMiniMap(std::int32_t id) {
    // Stored as given, with no range check, unlike the step of one in AddMiniMap.
    mData.miniMap = id;
    mDataChanged = true;
}

void GameData::AddRewardFighter(const ConfigRewardFigwhterRecord& config) {
    // Appends a copy of the record; duplicates are kept, and the list grows until
    // ClearRewardFighter empties it.
    mData.RewardFighter.push_back(config);
    mDataChanged = true;
}

void GameData::ClearRewardFighter() {
    mData.RewardFighter.clear();
    mDataChanged = true;
}

// --- Mode, difficulty and settings ----------------------------------------------------------------

GameDifficult GameData::GetDifficulty(GameMode mode) const {
    const auto slot = static_cast<std::size_t>(mode);
    // The mode's numeric value is the index into ModeDifficult. A negative mode or one beyond the
    // list reads as EASY instead of reaching outside it.
    if (static_cast<int>(mode) < 0 || slot >= mData.ModeDifficult.size()) return GameDifficult::EASY;
    return mData.ModeDifficult[slot];
}

void GameData::SetDifficulty(GameMode mode, GameDifficult newDifficulty) {
    const auto slot = static_cast<std::size_t>(mode);
    if (static_cast<int>(mode) < 0 || slot >= mData.ModeDifficult.size()) return;
    // Choosing the current difficulty again returns early, so it does not mark the data as
    // changed.
    if (mData.ModeDifficult[slot] == newDifficulty) return;
    mData.ModeDifficult[slot] = newDifficulty;
    mDataChanged = true;
}

void GameData::SetMusicStatus(float value) {
    // Kept exactly as passed, without clamping, so the caller is responsible for the range.
    mData.MusicVolumeStatus = value;
    mDataChanged = true;
}

void GameData::SetSoundStatus(float value) {
    mData.SoundVolumeStatus = value;
    mDataChanged = true;
}

void GameData::SetVibrationStatus(bool status) {
    mData.VibrationStatus = status;
    mDataChanged = true;
}

// --- Selection ------------------------------------------------------------------------------------

void GameData::SetLastSelectFighter(const std::vector<std::int32_t>& newData) {
    // The saved list keeps its size. If it holds three fighters, five new ids store the first
    // three, while two new ids replace the first two and leave the third as it was.
    const std::size_t count = std::min(newData.size(), mData.LastSelectFighters.size());
    std::copy_n(newData.begin(), count, mData.LastSelectFighters.begin());
    mDataChanged = true;
}

// --- Tournament -----------------------------------------------------------------------------------

std::vector<TournamentFighterInfo>& GameData::TournamentRound(int round) {
    // Maps a round number to its list for the add, clear and win-status methods. Any number other
    // than 1 or 2 selects round three, so 0 or 7 would also land there.
    switch (round) {
        case 1:
            return mData.FighterInfoTournamentRound01;
        case 2:
            return mData.FighterInfoTournamentRound02;
        default:
            return mData.FighterInfoTournamentRound03;
    }
}

// Returns the saved list by reference, not a copy. Adding an entry may reallocate it, so do not
// hold iterators or element references across an add.
const std::vector<TournamentFighterInfo>& GameData::FighterInfoTournamentRound01() const {
    return mData.FighterInfoTournamentRound01;
}
const std::vector<TournamentFighterInfo>& GameData::FighterInfoTournamentRound02() const {
    return mData.FighterInfoTournamentRound02;
}
const std::vector<TournamentFighterInfo>& GameData::FighterInfoTournamentRound03() const {
    return mData.FighterInfoTournamentRound03;
}

// The order of these calls matters: the skin and hat index lists are matched to round-one entries
// by position.
void GameData::AddFighterInfoTournamentRound01(const TournamentFighterInfo& info) {
    TournamentRound(1).push_back(info);
    mDataChanged = true;
}
void GameData::AddFighterInfoTournamentRound02(const TournamentFighterInfo& info) {
    TournamentRound(2).push_back(info);
    mDataChanged = true;
}
void GameData::AddFighterInfoTournamentRound03(const TournamentFighterInfo& info) {
    TournamentRound(3).push_back(info);
    mDataChanged = true;
}

void GameData::SetStatusWinTournament(int round, std::int32_t index, bool status) {
    std::vector<TournamentFighterInfo>& entries = TournamentRound(round);
    // The index is a position in that round's list, not a fighter id. An invalid one is logged and
    // ignored, without marking the data as changed.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        engine::Log::Warning("GameData: tournament round " + std::to_string(round) + " has no entry " +
                             std::to_string(index));
        return;
    }
    entries[static_cast<std::size_t>(index)].isWin = status;
    mDataChanged = true;
}

void GameData::SetStatusWinFighterTournamentRound01(std::int32_t index, bool status) {
    SetStatusWinTournament(1, index, status);
}
void GameData::SetStatusWinFighterTournamentRound02(std::int32_t index, bool status) {
    SetStatusWinTournament(2, index, status);
}
void GameData::SetStatusWinFighterTournamentRound03(std::int32_t index, bool status) {
    SetStatusWinTournament(3, index, status);
}

// Empties round one only. The skin and hat index lists stay, so clear them too before building a
// new line-up, or its entrants would pick up the old indices by position.
void GameData::ClearFighterInfoTournamentRound01() {
    TournamentRound(1).clear();
    mDataChanged = true;
}
void GameData::ClearFighterInfoTournamentRound02() {
    TournamentRound(2).clear();
    mDataChanged = true;
}
void GameData::ClearFighterInfoTournamentRound03() {
    TournamentRound(3).clear();
    mDataChanged = true;
}

// Call once per round-one entrant, in the same order, so that entry n here belongs to entry n
// there.
void GameData::AddIndexSkinTournament(std::int32_t index) {
    mData.IndexSkinTournament.push_back(index);
    mDataChanged = true;
}

void GameData::AddIndexSkinMaskTournament(std::int32_t index) {
    mData.IndexSkinMaskTournament.push_back(index);
    mDataChanged = true;
}

void GameData::ClearIndexSkinTournament() {
    mData.IndexSkinTournament.clear();
    mDataChanged = true;
}

void GameData::ClearIndexSkinMaskTournament() {
    mData.IndexSkinMaskTournament.clear();
    mDataChanged = true;
}

namespace {

// The position of the first round-one entry of fighter `id` that the parallel list also covers.
std::optional<std::size_t> EntrantSlot(const std::vector<TournamentFighterInfo>& roundOne,
                                       const std::vector<std::int32_t>& perEntrant, std::int32_t id) {
    // With round-one ids 4, 9, 2 and per-entrant values 1, 0, id 9 gives slot 1. Should an id
    // occur twice, both entrants share the slot of the first.
    const auto entry = std::find_if(roundOne.begin(), roundOne.end(),
                                    [id](const TournamentFighterInfo& info) { return info.id == id; });
    if (entry == roundOne.end()) return std::nullopt;
    const auto slot = static_cast<std::size_t>(entry - roundOne.begin());
    // The index list may be shorter than round one while it is being filled; in the example above,
    // id 2 sits at slot 2 of a two-item list and gets no slot.
    if (slot >= perEntrant.size()) return std::nullopt;
    return slot;
}

}  // namespace

std::int32_t GameData::GetIndexSkinTournament(std::int32_t id) const {
    const auto slot = EntrantSlot(mData.FighterInfoTournamentRound01, mData.IndexSkinTournament, id);
    // A fighter without a slot yields 0, which callers cannot tell apart from a stored index of 0.
    return slot ? mData.IndexSkinTournament[*slot] : 0;
}

std::int32_t GameData::GetIndexSkinMaskTournament(std::int32_t id) const {
    const auto slot = EntrantSlot(mData.FighterInfoTournamentRound01, mData.IndexSkinMaskTournament, id);
    return slot ? mData.IndexSkinMaskTournament[*slot] : 0;
}

void GameData::SetIndexSkinTournament(std::int32_t id, std::int32_t indexSkin) {
    const auto slot = EntrantSlot(mData.FighterInfoTournamentRound01, mData.IndexSkinTournament, id);
    // Overwrites an existing entry only. It never extends the list, so AddIndexSkinTournament has
    // to have supplied the entry first.
    if (slot) mData.IndexSkinTournament[*slot] = indexSkin;
    mDataChanged = true;
}

void GameData::SetIndexSkinMaskTournament(std::int32_t id, std::int32_t indexSkin) {
    // The slot is checked against the hat list's own length, so a fighter may have a skin entry
    // and still lack a hat entry.
    const auto slot = EntrantSlot(mData.FighterInfoTournamentRound01, mData.IndexSkinMaskTournament, id);
    if (slot) mData.IndexSkinMaskTournament[*slot] = indexSkin;
    mDataChanged = true;
}

// --- Fusion ---------------------------------------------------------------------------------------

void GameData::SaveCharacterFusion(const std::vector<std::int32_t>& listID_Combine,
                                   const std::vector<std::int32_t>& listIndexSkin_Combie) {
    // Raised before use so that the new value becomes the fusion's id: a counter at 4 gives id 5.
    ++mData.CounterAddFusion;
    mDataChanged = true;
    FusionFighterInfo fused;
    fused.id = mData.CounterAddFusion;
    fused.listID_Combine = listID_Combine;
    fused.listIndexSkin_Combie = listIndexSkin_Combie;
    // Called once the id and both lists are filled in, and before the object is moved into the
    // saved collection, after which the local must not be relied on.
    fused.SaveCharacter();
    mData.CharacterFusions.Add(std::move(fused));
    mDataChanged = true;
}

// Takes a position in the saved collection, not the id assigned by SaveCharacterFusion. An
// out-of-range position gives null; otherwise the pointer refers to the stored fusion's own
// character, so edits reach the save data without setting mDataChanged.
CharacterSaveInfo* GameData::GetCharacterFusion(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= mData.CharacterFusions.size()) return nullptr;
    return &mData.CharacterFusions[static_cast<std::size_t>(index)].GetCharacter();
}

}  // namespace game
