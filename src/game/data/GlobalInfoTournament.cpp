// GlobalInfo's views of the saved tournament bracket: rounds 0, 1 and 2 are the profile's
// FighterInfoTournamentRound01 to 03, and the current round is its IndexMatchTournament.

#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"

namespace game {
namespace {

// The round's entries, or null for an index that names no round.
const std::vector<TournamentFighterInfo>* Round(std::int32_t index) {
    const GameData* profile = GameData::I();
    switch (index) {
        case 0:
            // The address is of the list the accessor refers to, not of a copy, so callers walk it
            // at once and don't keep the pointer.
            return &profile->FighterInfoTournamentRound01();
        case 1:
            return &profile->FighterInfoTournamentRound02();
        case 2:
            return &profile->FighterInfoTournamentRound03();
        default:
            return nullptr;
    }
}

}  // namespace

// Gives one element per entry in the round's order, so position i here and in
// GetStatusWinFighterTournament is the same fighter. An unknown round gives an empty list.
std::vector<const ConfigFighterRecord*> GlobalInfo::GetConfigFighterTournament(std::int32_t index) {
    std::vector<const ConfigFighterRecord*> rows;
    const auto* round = Round(index);
    if (round == nullptr) return rows;
    const auto& table = ConfigDataManager::configFighter;
    // A missing table or an id without a row adds null instead of skipping the entry, which keeps
    // positions aligned; callers must check each element.
    for (const TournamentFighterInfo& entry : *round)
        rows.push_back(table ? table->GetRecord(entry.id) : nullptr);
    return rows;
}

std::vector<bool> GlobalInfo::GetStatusWinFighterTournament(std::int32_t index) {
    std::vector<bool> won;
    if (const auto* round = Round(index)) {
        for (const TournamentFighterInfo& entry : *round) won.push_back(entry.isWin);
    }
    return won;
}

// Unlike in the getters, `index` doesn't choose the round: the saved current round does, and
// outside 0 to 2 nothing is written.
void GlobalInfo::UpdateStatusWinFighterTournament(std::int32_t index, bool isWin) {
    GameData* profile = GameData::I();
    switch (profile->IndexMatchTournament()) {
        case 0:
            profile->SetStatusWinFighterTournamentRound01(index, isWin);
            break;
        case 1:
            profile->SetStatusWinFighterTournamentRound02(index, isWin);
            break;
        case 2:
            profile->SetStatusWinFighterTournamentRound03(index, isWin);
            break;
        default:
            break;
    }
}

// Strictly less, so the current round isn't over: with round 1 current, 0 gives true, 1 and 2
// false.
bool GlobalInfo::GetEndBattleTournament(std::int32_t index) {
    return index < GameData::I()->IndexMatchTournament();
}

}  // namespace game
