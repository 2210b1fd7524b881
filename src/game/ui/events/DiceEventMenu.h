#pragma once
// The dice board at "Menu/DiceEventMenu": a ring of 2 (x + y) reward cells, a token that hops
// forward as many cells as the die shows, laps counted each time it comes round to cell 0 and a lap
// bar with its milestones. A roll is free while free rolls are left, paid by a rewarded
// advertisement when none are, or paid with 150 gold at any time. While a roll runs, from the press
// until the walk's reward popup is closed, GlobalInfo::StatusShakeDice holds back the back action,
// both roll buttons and the top bar's plus.
//
//   CanvasManager::Push("Menu/DiceEventMenu");   // from the main menu, no parameters
//
// Once the die's face is known the whole move is committed and saved at once (the token's cell,
// the laps it completes and the landing reward); the walk then only shows it, so a save taken
// between hops and a kill never count a lap twice nor lose the reward.
//
// With no free roll left and the screen open, one comes back every 14400 s while at most 2 are
// left; the due instant is the daily state's, so one that passed while the screen was closed is
// honoured on the first frame. A ring table whose row count is not 2 (x + y), or whose ids are not
// the ring positions, is a content error: the screen then shows no board and rolls nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/rt/MulticastDelegate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/TweenPreset.h"
#include "game/data/ConfigDiceEvent.h"
#include "game/shell/TopBar.h"
#include "game/ui/events/DiceEventCells.h"
#include "game/ui/events/DiceEventReward.h"
#include "game/ui/events/InfoRewardProgress.h"

namespace game {

class DiceEventMenu : public brume::BaseUIMenu {
public:
    static constexpr const char* kPath = kDiceBoardLocation;
    static constexpr double durationToAddTimeFreeShake = 14400.0;  // seconds
    static constexpr std::int32_t kMaxFreeShake = 99999;
    static constexpr std::int32_t kSidesOfRing = 4;

    // The die raises it with the face it read, 1 to 6.
    static engine::MulticastDelegate<std::int32_t> EventUpdateRollDice;
    // Raised when a roll starts; the shown die throws.
    static engine::MulticastDelegate<> EventShakeDice;

    engine::Ref<engine::Image> BG;
    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<TopBar> topBar;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Image> ProgressBarImg;        // the lap bar, filled upwards
    engine::Ref<engine::Image> ProgressBarImgWhite;   // its white flash
    engine::Ref<engine::Label> AmountProgressText;    // laps
    engine::Ref<InfoRewardProgress> HookIndexPrefab;  // the milestone template
    engine::Ref<engine::SceneObject> IconFlagOnBoard;
    engine::Ref<engine::SceneObject> TopLayerBoard;  // finally holds every cell
    engine::Ref<engine::SceneObject> DiceOnBoard;
    std::vector<engine::Ref<RowDiceRewardItem>> AreaRow;  // the ring's four sides
    engine::Ref<engine::RectTransform> TransChessObj;     // the token
    engine::Ref<engine::SceneObject> HolderChess;         // its hopping holder
    engine::Ref<engine::RectTransform> ShadowChess;
    engine::Ref<engine::SceneObject> IconChess;
    engine::Ref<engine::Button> ShakeDiceFreeButton;
    engine::Ref<engine::Label> DurationAddFreeText;  // time to the next free roll
    engine::Ref<engine::Label> ShakeDiceFreeText;    // free rolls
    engine::Ref<engine::Image> IconFreeAds;          // the advertisement mark on the free button
    engine::Ref<engine::Button> ShakeDiceGoldButton;
    engine::Ref<engine::Label> ShakeDiceGoldText;
    brume::TweenPreset valueFillAmountProgress;
    // V2End: the token's place on a cell; IntEnd: the hop's height; FloatEnd: the shadow's scale at
    // the top of a hop; Duration: one hop.
    brume::TweenPreset valueChessObj;
    engine::Ref<engine::Button> CheatFlagButton;  // test controls: their parents are removed
    engine::Ref<engine::Button> CheatFreeShakeButton;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, BG, Holder, topBar, BackButton, ProgressBarImg,
                           ProgressBarImgWhite, AmountProgressText, HookIndexPrefab, IconFlagOnBoard,
                           TopLayerBoard, DiceOnBoard, AreaRow, TransChessObj, HolderChess, ShadowChess,
                           IconChess, ShakeDiceFreeButton, DurationAddFreeText, ShakeDiceFreeText,
                           IconFreeAds, ShakeDiceGoldButton, ShakeDiceGoldText, valueFillAmountProgress,
                           valueChessObj, CheatFlagButton, CheatFreeShakeButton)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override;

    void Back();
    void ShakeDiceFree();
    void ShakeDiceGold();
    // The die's face: commits the move and starts the walk.
    void UpdateRollDice(std::int32_t value);
    static void UpdateTimeShakeText(engine::Label* label, std::int32_t n);

    // --- Read-outs for the screen's own checks.
    bool HasBoard() const { return mHasBoard; }
    const std::vector<engine::Ref<DiceRewardItem>>& RewardItems() const { return mListRewardItem; }
    const std::vector<engine::Ref<InfoRewardProgress>>& HookItems() const { return mListHookIndex; }
    std::int32_t CurrentMove() const { return currentMove; }
    bool IsCountingDown() const { return addFreeShake; }
    bool IsWalking() const { return statusShake; }
    float MaxLengthProgress() const { return maxLengthProgess; }

    static void ResetStatics();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CreateMilestones();
    void CreateRing();
    engine::Routine MoveCellsToTopLayer();
    void UpdateUI();
    void UpdateFreeButtons();
    void UpdateAmountProgress(bool isAnim);
    void UpdateProgressReward();
    void StartRoll(const std::string& type, bool isFree);
    engine::Routine ShakingDice(bool isFree);
    void SpendFreeShake();
    void CheckDailyTask();
    void StartFreeShakeCountdown();
    void UpdateFreeShakeCountdown();
    engine::Routine StepPlayAnimChess(std::int32_t timeMove, BoardGrant grant);
    void PlayAnimChessObj(std::int32_t indexChess, bool isAnim);
    void PlayAnimIconChess();
    void UpdateCellStates(std::int32_t indexChess);
    void RefreshCells();

    std::vector<engine::Ref<InfoRewardProgress>> mListHookIndex;
    float maxLengthProgess = 0.0f;
    std::vector<engine::Ref<DiceRewardItem>> mListRewardItem;
    float backupPosYIconChess = 0.0f;
    engine::Vector2 backupSizeShadowChess;
    std::int32_t currentMove = 0;
    std::int32_t currentTimeFreeShakeDice = 0;
    std::int32_t currentTimeGoldShakeDice = 1;
    // The laps the bar shows: behind the saved count while a walk has not yet reached cell 0.
    std::int32_t shownValueFlag = 0;
    bool onAwake = true;
    bool statusShake = false;   // a walk is under way
    bool addFreeShake = false;  // the free-roll countdown runs
    bool mHasBoard = false;
    bool mRollIsAds = false;
    engine::RoutineHandle mWalk;
};

}  // namespace game
