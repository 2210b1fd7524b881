#pragma once
// One half of the tournament bracket: a match item per round (0, 1, 2), each holding that round's
// cells on this half (four, two and one).
//
//   side->SetData(GlobalInfo::GetConfigFighterTournament(0) first half, 0);
//   side->UpdateStateBattle(won flags of that half, 0);
//   side->UpdateEndBattle(0);
//   side->UpdateUI();   // portraits for every round already reached

#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BaseUIComp.h"
#include "game/ui/events/TournamentFighterItem.h"

namespace engine {
class ContentReader;
}

namespace game {

class TournamentMatchItem : public brume::BaseUIComp {
public:
    std::vector<engine::Ref<TournamentFighterItem>> FighterItem;

    ENGINE_REFLECT(FighterItem)

    // Row i to cell i when the list is exactly as long as the cells; every cell open otherwise.
    void SetData(const std::vector<const ConfigFighterRecord*>& list);
    void UpdateStateBattle(const std::vector<bool>& list);
    // Every cell's round is over when `indexMatch` lies before the current round.
    void UpdateEndBattle(int indexMatch);
    void UpdateUI(bool statusAvatar);
};

class TournamentBoardSide : public brume::BaseUIComp {
public:
    // The cells each round's match item holds on one half.
    static constexpr int kCellsPerRound[] = {4, 2, 1};

    std::vector<engine::Ref<TournamentMatchItem>> VSFighterItem;

    ENGINE_REFLECT(VSFighterItem)

    void SetData(const std::vector<const ConfigFighterRecord*>& list, int indexMatch);
    void UpdateStateBattle(const std::vector<bool>& list, int indexMatch);
    void UpdateEndBattle(int indexMatch);
    void UpdateUI();

    // A side holds a match item for each of the three rounds, each with that round's cells.
    void OnContentLoaded(engine::ContentReader& reader) const;

private:
    TournamentMatchItem* Match(int indexMatch) const;
};

}  // namespace game
