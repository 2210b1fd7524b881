#pragma once
// One fighter's cell of the tournament bracket: portrait, name, damage, stars, the question mark of
// an empty place, the tick over a beaten fighter, the winner's line and the player's glow. A round
// already played greys its cells.
//
//   cell->SetData(row);              // null: the place is still open
//   cell->UpdateStateBattle(true);   // it won its pair
//   cell->EndBattle(true);           // its round is over
//   cell->UpdateUI(true);            // portrait in its bracket skin

#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIComp.h"
#include "game/data/ConfigFighterRecord.h"

namespace game {

class TournamentFighterItem : public brume::BaseUIComp {
public:
    std::vector<engine::Ref<engine::Image>> LineNormal;  // the bracket lines leading out of the cell
    engine::Ref<engine::CanvasGroup> AreaLineWin;        // optional: the winner's highlighted line
    engine::Ref<engine::Image> OutGlowFrame;             // the player's glow
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::Image> IconTick;  // over a beaten fighter
    engine::Ref<engine::Image> Frame;
    engine::Ref<engine::Image> NameFighterBG;
    engine::Ref<engine::Label> NameFighterText;
    engine::Ref<engine::Label> DmgText;
    engine::Ref<engine::Label> QuestionText;  // an open place
    engine::Ref<engine::Image> IconDmg;
    std::vector<engine::Ref<engine::Image>> IconStar;  // one per star

    ENGINE_REFLECT(LineNormal, AreaLineWin, OutGlowFrame, BG, Avatar, IconTick, Frame, NameFighterBG,
                   NameFighterText, DmgText, QuestionText, IconDmg, IconStar)

    // The row shown, or null for an open place, which also forgets the cell's result.
    void SetData(const ConfigFighterRecord* row);
    void UpdateStateBattle(bool isWin) { mIsWin = isWin; }
    // Portrait (its bracket skin when `statusAvatar`, else the no-fighter icon), lines, tick, glow
    // and grey.
    void UpdateUI(bool statusAvatar);

    bool IsPlayer() const { return mIsPlayer; }
    bool IsWin() const { return mIsWin; }
    const ConfigFighterRecord* GetConfig() const { return mConfig; }
    bool EndBattle() const { return mEndBattle; }
    void EndBattle(bool value) { mEndBattle = value; }
    int indexSkin() const { return mIndexSkin; }

protected:
    void Awake() override;

private:
    void UpdateAvatar(bool statusAvatar);
    void UpdateLines();
    void UpdateGrey();

    std::vector<engine::Ref<engine::Image>> mListGrayImgs;
    int mIndexSkin = 0;
    bool mIsPlayer = false;
    bool mIsWin = false;
    bool mEndBattle = false;
    // A row of the fighter table, which outlives every screen.
    const ConfigFighterRecord* mConfig = nullptr;
};

}  // namespace game
