#include "game/ui/events/TournamentMenu.h"

#include "engine/scene/StaticReset.h"

namespace game {
namespace {

ENGINE_STATIC_RESET([] {
    TournamentMenu::IsCheckFighterEndBattle = false;
    TournamentMenu::IsPlayerWin = false;
});

}  // namespace

bool TournamentMenu::IsCheckFighterEndBattle = false;
bool TournamentMenu::IsPlayerWin = false;

}  // namespace game
