#pragma once
// The tournament screen at "Menu/TournamentMenu": an eight-fighter knockout of three rounds kept in
// the saved profile. The player fights its paired opponent in each round; every other pair is
// decided by star rating when the round resolves; winning the final pays the prize.
//
//   CanvasManager::Push("Menu/TournamentMenu", {true});   // from the main menu: saves its state
//   CanvasManager::Push("Menu/TournamentMenu");           // after a tournament fight
//
// A fight's end leaves the two flags below (in memory only, so a fight the game never finished
// replays its round); the next opening resolves that round once and clears them.

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/shell/TopBar.h"
#include "game/ui/events/RewardItems.h"
#include "game/ui/events/TournamentBoardSide.h"
#include "game/ui/events/TournamentDraw.h"

namespace engine {
class SceneObject;
}

namespace game {

class TournamentMenu : public brume::BaseUIMenu {
public:
    static bool IsCheckFighterEndBattle;  // a tournament fight ended and its round is unresolved
    static bool IsPlayerWin;              // and the player won it
    // The draws of the bracket and of the pairs decided without a fight; empty: the runtime's.
    static tournament::RangeSource RandomRange;

    engine::Ref<engine::Image> BG;
    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::CanvasGroup> ContentCanvas;  // the bracket, blinked by a reset
    engine::Ref<TopBar> topBar;
    engine::Ref<TournamentBoardSide> AreaLeft;
    engine::Ref<TournamentBoardSide> AreaRight;
    engine::Ref<TournamentFighterItem> FighterItemVictory;
    engine::Ref<RewardItems> AreaReward;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Button> ResetButton;
    engine::Ref<engine::Button> FightButton;
    engine::Ref<engine::SceneObject> AreaEventNoel;
    std::vector<engine::Ref<engine::SceneObject>> Leaf;
    engine::Ref<engine::Image> BGRewardTournament;
    engine::Ref<engine::Image> TournamentImg;
    engine::Ref<engine::Image> FrameReward;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, BG, Holder, ContentCanvas, topBar, AreaLeft, AreaRight,
                           FighterItemVictory, AreaReward, BackButton, ResetButton, FightButton,
                           AreaEventNoel, Leaf, BGRewardTournament, TournamentImg, FrameReward)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override;

    // The fight button: straight to the fight when every booster is taken or no match was ever
    // played, else through the booster popup, which calls OnFight.
    void Fight();
    // Dresses both model slots for the current round's pair and goes to the pre-battle screen.
    void OnFight();
    // Back to the main menu with the state it had on entry; a complete bracket is drawn anew first.
    void Back();
    // Round 0 with a new draw.
    void OnReset();

    std::int32_t Id_NPCTournament() const { return mId_NPCTournament; }

protected:
    void Awake() override;

private:
    void ApplyWinterTheme();
    void SaveMenuState();
    void RestoreMenuState();
    void PlayResetBlink();
    void CheckUpdateAllFighters();
    void AddEntrant(std::int32_t id, std::int32_t playerId);
    void ClearCells();
    void OnNextMatch();
    void ResolveRound(int round);
    void UpdateUI();
    void UpdateFighterVictory();
    void UpdateOpponent();
    void SetSides(int round);

    std::vector<std::int32_t> mBackupID_P2;
    std::int32_t mId_NPCTournament = -1;
    std::int32_t backupIndexSkinP1 = 0;
    std::int32_t backupIndexSkinMaskP1 = 0;
    std::int32_t backupIndexSkinP2 = 0;
    std::int32_t backupIndexSkinMaskP2 = 0;
    bool mHasBackup = false;  // the main menu's state was saved on an entry from it
    bool mLeaving = false;    // a fade out to another screen is under way
};

}  // namespace game
