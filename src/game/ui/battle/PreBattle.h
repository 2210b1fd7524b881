#pragma once
// The pre-battle screen at "Menu/PreBattle", between the choice of a fight and the fight itself.
// The main menu and the tournament push it once both fighters are in GameManager's slots:
//
//   GameManager::P1FighterID[0] = 8;
//   GameManager::P2FighterID[0] = 1;
//   CanvasManager::Push(GlobalInfo::UIPreBattle);
//
// It keeps only the two fighters' skin materials cached, counts the match, reports the play, slides
// its two illustrations in and loads the arena scene and the battle. At least a second after it
// opened (and a quarter second more) it hides the main menu's fighter previews, pushes the battle
// screen and closes. An arena or a battle that does not load is reported and the game goes back to
// the main menu; the back key is ignored while it loads.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/TweenPreset.h"

namespace game {

class PreBattle : public brume::BaseUIMenu {
public:
    // Seconds of game time the screen stays up at least before the battle screen's quarter-second
    // hand-over, and the two quarter-second waits of the load.
    static constexpr double kMinimumShown = 1.0;
    static constexpr float kStepWait = 0.25f;

    engine::Ref<engine::Image> BG;  // swapped for the winter background while the theme is on
    engine::Ref<engine::RectTransform> RectTranFighterAnimP1;
    engine::Ref<engine::RectTransform> RectTranFighterAnimP2;
    brume::TweenPreset valueFighterAnim;  // the illustrations' slide

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, BG, RectTranFighterAnimP1, RectTranFighterAnimP2,
                           valueFighterAnim)

    void Init(const brume::InitParams& initParams) override;

    // The match count, the slide, the one-second floor and the load.
    void UpdateUI();
    void PlayFighterAnim();

    // The skin materials of this fight: the player's fighter at its current skin, then the
    // opponent's at GameManager::IndexSkinP2 (skin 0 of a fighter whose index is stale).
    static std::vector<std::string> FightSkinMaterials();
    // The arena of this fight: a random one in the winter theme, else the story strip's. One outside
    // the arena table is reported and becomes arena 0, for the battle's own read as well.
    static std::int32_t ChooseArena();

    // Game time before which the battle screen may not open; -1 until the first Init.
    double waitLoadTime() const { return mWaitLoadTime; }

protected:
    void Awake() override;

private:
    engine::Routine CRLoadThread();
    // Reports a failed load, takes back what was loaded and opens the main menu.
    void GiveUp(const std::string& error, bool battleStarted);

    engine::Vector2 backupPosP1;
    engine::Vector2 backupPosP2;
    double mWaitLoadTime = -1.0;
    std::int32_t mArena = 0;
    engine::RoutineHandle mLoad;
};

}  // namespace game
