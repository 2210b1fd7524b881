/*
 * These two types route a round's fighters and results to the cells of one bracket half. The board
 * side turns a round index into a match item and ignores an index that has none; the match item
 * then spreads the list, flags or end state over its cells. Nothing is drawn until UpdateUI runs,
 * so data, win flags and end state have to be set before it.
 */
#include "game/ui/events/TournamentBoardSide.h"

#include <string>

#include "engine/res/ContentReader.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"

namespace game {

void TournamentMatchItem::SetData(const std::vector<const ConfigFighterRecord*>& list) {
    // One wrong length opens the whole round instead of filling part of it, and an empty list is
    // how a caller clears it.
    const bool fits = !list.empty() && list.size() == FighterItem.size();
    for (std::size_t i = 0; i < FighterItem.size(); ++i) {
        if (TournamentFighterItem* cell = FighterItem[i].get()) cell->SetData(fits ? list[i] : nullptr);
    }
}

void TournamentMatchItem::UpdateStateBattle(const std::vector<bool>& list) {
    // The shorter of the two lengths bounds the loop, so cells past the end of the flags keep the
    // result they had.
    for (std::size_t i = 0; i < FighterItem.size() && i < list.size(); ++i) {
        if (TournamentFighterItem* cell = FighterItem[i].get()) cell->UpdateStateBattle(list[i]);
    }
}

void TournamentMatchItem::UpdateEndBattle(int indexMatch) {
    const bool over = GlobalInfo::GetEndBattleTournament(indexMatch);
    for (const auto& item : FighterItem) {
        if (TournamentFighterItem* cell = item.get()) cell->EndBattle(over);
    }
}

void TournamentMatchItem::UpdateUI(bool statusAvatar) {
    for (const auto& item : FighterItem) {
        if (TournamentFighterItem* cell = item.get()) cell->UpdateUI(statusAvatar);
    }
}

TournamentMatchItem* TournamentBoardSide::Match(int indexMatch) const {
    // Null for an index outside the rounds as well as for an unset reference, so the callers need
    // one check only.
    if (indexMatch < 0 || static_cast<std::size_t>(indexMatch) >= VSFighterItem.size()) return nullptr;
    return VSFighterItem[static_cast<std::size_t>(indexMatch)].get();
}

void TournamentBoardSide::SetData(const std::vector<const ConfigFighterRecord*>& list, int indexMatch) {
    if (TournamentMatchItem* match = Match(indexMatch)) match->SetData(list);
}

void TournamentBoardSide::UpdateStateBattle(const std::vector<bool>& list, int indexMatch) {
    if (TournamentMatchItem* match = Match(indexMatch)) match->UpdateStateBattle(list);
}

void TournamentBoardSide::UpdateEndBattle(int indexMatch) {
    if (TournamentMatchItem* match = Match(indexMatch)) match->UpdateEndBattle(indexMatch);
}

void TournamentBoardSide::UpdateUI() {
    const int current = GameData::I()->IndexMatchTournament();
    for (std::size_t r = 0; r < VSFighterItem.size(); ++r) {
        // With round 1 current, rounds 0 and 1 show portraits and round 2 the no-fighter icon; at
        // 3, after the final, all of them show.
        if (TournamentMatchItem* match = VSFighterItem[r].get())
            match->UpdateUI(static_cast<int>(r) <= current);
    }
}

void TournamentBoardSide::OnContentLoaded(engine::ContentReader& reader) const {
    auto step = reader.Enter("VSFighterItem");
    constexpr std::size_t kRounds = std::size(kCellsPerRound);
    if (VSFighterItem.size() != kRounds) reader.Fail("a side needs one match item for each of the 3 rounds");
    for (std::size_t r = 0; r < kRounds; ++r) {
        auto at = reader.Enter(r);
        const TournamentMatchItem* match = VSFighterItem[r].get();
        if (match == nullptr) reader.Fail("no match item");
        // The count is checked at load because SetData would open every cell of a round whose list
        // and cells differ in length.
        if (match->FighterItem.size() != static_cast<std::size_t>(kCellsPerRound[r]))
            reader.Fail("round " + std::to_string(r) + " needs " + std::to_string(kCellsPerRound[r]) +
                        " cells on each side");
    }
}

}  // namespace game
