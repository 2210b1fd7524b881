/*
 * Runs the dice board: it builds the ring and the milestones once in Awake, then takes a roll from
 * button to reward. A button leads through StartRoll to ShakingDice, which fires EventShakeDice;
 * the face comes back through EventUpdateRollDice to UpdateRollDice, which saves the result before
 * StepPlayAnimChess shows the walk. StatusShakeDice blocks new rolls and leaving from start to
 * finish, while statusShake marks the part between the shake and the end of the walk. currentMove
 * and shownValueFlag are what the screen shows and trail the saved values during a walk.
 */
#include "game/ui/events/DiceEventMenu.h"

#include <algorithm>
#include <any>
#include <utility>

#include "engine/io/Log.h"
#include "engine/res/Instantiate.h"
#include "engine/scene/StaticReset.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SaveGameManager.h"
#include "framework/core/TimeServer.h"
#include "framework/core/Utility.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/services/GameRemoteConfig.h"
#include "game/services/GameTracking.h"
#include "game/shell/TopBar.h"
#include "game/ui/battle/BattlePopupSteps.h"
#include "game/ui/events/ShakeDice.h"

namespace game {
namespace {

ENGINE_STATIC_RESET([] { DiceEventMenu::ResetStatics(); });

constexpr const char* kGoldReason = "Use Gold to Shake Dice";
constexpr const char* kLandingReason = "Dice Event";
constexpr std::size_t kShownMilestones = 3;
// Seconds of the lap flag's bounce on the board.
constexpr float kFlagBounce = 0.5f;

// Server time is preferred whenever a TimeServer exists; the free-shake countdown is measured
// against this clock.
engine::DateTime Now() {
    const brume::TimeServer* time = brume::TimeServer::I();
    return time != nullptr ? time->CurrentDateTime() : brume::Utility::GetCurrentTime();
}

double SecondsUntil(engine::DateTime due) {
    return static_cast<double>(due.ticks() - Now().ticks()) /
           static_cast<double>(engine::DateTime::kTicksPerSecond);
}

void SaveNow() { brume::SaveGameManager::I()->Save(true, false, false); }

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.get()) i->gameObject().SetActive(shown);
}

void ShowLabel(const engine::Ref<engine::Label>& label, bool shown) {
    if (engine::Label* l = label.get()) l->gameObject().SetActive(shown);
}

// The ring must be exactly four sides of x, y, x and y cells whose ids are their ring positions.
std::string RingFault(const ConfigDiceEvent* table) {
    if (table == nullptr) return "the dice board table is not loaded";
    const DiceBoardSize size = table->SizeBoard;
    if (size.x < 1 || size.y < 1) return "SizeBoard needs at least one cell on each side";
    // A board of 7 x 5 needs 2 * (7 + 5) = 24 rows.
    const std::size_t cells = 2 * (static_cast<std::size_t>(size.x) + static_cast<std::size_t>(size.y));
    if (table->records.size() != cells) {
        return "the board of " + std::to_string(size.x) + " x " + std::to_string(size.y) + " needs " +
               std::to_string(cells) + " cells, the table has " + std::to_string(table->records.size());
    }
    // UpdateRollDice uses a ring position as an index and UpdateStatusReward compares it with the
    // id, so the two must agree.
    for (std::size_t i = 0; i < cells; ++i) {
        if (table->records[i].id != static_cast<std::int32_t>(i))
            return "row " + std::to_string(i) + " has id " + std::to_string(table->records[i].id) +
                   " instead of its ring position";
    }
    return "";
}

}  // namespace

engine::MulticastDelegate<std::int32_t> DiceEventMenu::EventUpdateRollDice;
engine::MulticastDelegate<> DiceEventMenu::EventShakeDice;

void DiceEventMenu::ResetStatics() {
    EventUpdateRollDice = {};
    EventShakeDice = {};
}

// --- Creation ------------------------------------------------------------------------------------

void DiceEventMenu::Awake() {
    GlobalInfo::CheckBacgroundOnEvent(BG.get(), GameRemoteConfig::I()->IsEventNoel);
    if (TopBar* bar = topBar.get()) bar->SetParentMenu(this);
    CreateMilestones();
    CreateRing();
    if (engine::SceneObject* dice = DiceOnBoard.get()) dice->SetAsLastSibling();
    if (engine::SceneObject* top = TopLayerBoard.get()) top->SetAsLastSibling();
    StartCoroutine(MoveCellsToTopLayer());

    // Rest values are taken before any token animation runs; PlayAnimChessObj and
    // PlayAnimIconChess return to them.
    if (const engine::RectTransform* shadow = ShadowChess.get()) backupSizeShadowChess = shadow->sizeDelta();
    if (engine::SceneObject* icon = IconChess.get())
        backupPosYIconChess = icon->transform().localPosition().y;
    DailyRewardManager* daily = DailyRewardManager::I();
    const auto cells = static_cast<std::int32_t>(mListRewardItem.size());
    currentMove = daily->IndexChess();
    // A saved cell can lie outside the ring, for example 30 on a board of 24. Just the screen's
    // copy is corrected here; the saved one changes with the next roll. Without a board there is
    // nothing to check against.
    if (cells > 0 && (currentMove < 0 || currentMove >= cells)) {
        engine::Log::Warning("DiceEventMenu: the saved token cell " + std::to_string(currentMove) +
                             " is off the ring; the token starts on cell 0");
        currentMove = 0;
    }
    currentTimeFreeShakeDice = daily->TimeFreeShakeDice();
    shownValueFlag = daily->ValueFlag();
    UpdateAmountProgress(false);

    if (engine::Button* b = BackButton.get()) b->onClick.AddListener(this, [this] { Back(); });
    if (engine::Button* b = ShakeDiceFreeButton.get())
        b->onClick.AddListener(this, [this] { ShakeDiceFree(); });
    if (engine::Button* b = ShakeDiceGoldButton.get())
        b->onClick.AddListener(this, [this] { ShakeDiceGold(); });
    // The button's parent is destroyed, taking with it everything else placed under that parent.
    for (engine::Button* cheat : {CheatFlagButton.get(), CheatFreeShakeButton.get()}) {
        if (cheat != nullptr && cheat->gameObject().parent() != nullptr)
            engine::SceneObject::Destroy(cheat->gameObject().parent());
    }
}

void DiceEventMenu::CreateMilestones() {
    const ConfigProgressDiceEvent* table = ConfigDataManager::configProgressDiceEvent.get();
    const std::vector<ConfigProgressDiceEventRecord> rows =
        table != nullptr ? table->records : std::vector<ConfigProgressDiceEventRecord>{};
    DailyRewardManager::I()->AddStatusClaimProgressReward(static_cast<std::int32_t>(rows.size()));
    if (rows.size() > kShownMilestones) {
        engine::Log::Warning("DiceEventMenu: the milestone table has " + std::to_string(rows.size()) +
                             " rows; only the first " + std::to_string(kShownMilestones) +
                             " are shown, while the bar's scale follows the last");
    }
    if (engine::Image* bar = ProgressBarImg.get()) {
        const auto* shape = bar->gameObject().GetComponent<engine::RectTransform>();
        maxLengthProgess = shape != nullptr ? shape->rect().height : 0.0f;
    }
    // The bar's height is kept only when there are no rows; otherwise full means the flag count of
    // the last milestone, so 5 flags of 20 fill a quarter.
    if (!rows.empty()) maxLengthProgess = static_cast<float>(rows.back().HookFlagAmount);
    InfoRewardProgress* prefab = HookIndexPrefab.get();
    if (prefab == nullptr) return;
    engine::SceneObject* parent =
        ProgressBarImg ? &ProgressBarImg->gameObject() : prefab->gameObject().parent();
    for (const ConfigProgressDiceEventRecord& row : rows) {
        InfoRewardProgress* cell = engine::Instantiate(prefab, parent, false);
        cell->gameObject().SetActive(true);
        cell->SetData(row, this);
        mListHookIndex.emplace_back(cell);
    }
    for (const auto& cell : mListHookIndex) cell->UpdatePos(maxLengthProgess);
    prefab->gameObject().SetActive(false);
}

void DiceEventMenu::CreateRing() {
    const ConfigDiceEvent* table = ConfigDataManager::configDiceEvent.get();
    const std::string fault = RingFault(table);
    // Nothing is built from a faulty table, since a partial ring would let list indexes and ring
    // positions drift apart.
    if (!fault.empty() || AreaRow.size() < static_cast<std::size_t>(kSidesOfRing)) {
        engine::Log::Error("DiceEventMenu: no board is shown: " +
                           (fault.empty() ? std::string("the screen needs four sides") : fault));
        GlobalInfo::MaxDiceEventBoard = 0;
        return;
    }
    const std::int32_t x = table->SizeBoard.x;
    const std::int32_t y = table->SizeBoard.y;
    std::size_t next = 0;
    for (std::int32_t side = 0; side < kSidesOfRing; ++side) {
        // Even sides take x cells and odd ones y: on a 7 x 5 board the sides hold rows 0-6, 7-11,
        // 12-18 and 19-23.
        const auto length = static_cast<std::size_t>(side % 2 == 0 ? x : y);
        const std::vector<ConfigDiceEventRecord> run(
            table->records.begin() + static_cast<std::ptrdiff_t>(next),
            table->records.begin() + static_cast<std::ptrdiff_t>(next + length));
        // Advanced before the null test, so a missing side skips its own rows and does not shift
        // the later ones.
        next += length;
        RowDiceRewardItem* row = AreaRow[static_cast<std::size_t>(side)].get();
        if (row == nullptr) continue;
        // Sides 2 and 3 run back along the board, so their cells stand in reverse.
        row->SetData(run, side > 1);
        if (side == 2) row->gameObject().SetAsLastSibling();
        mListRewardItem.insert(mListRewardItem.end(), row->ListItems.begin(), row->ListItems.end());
    }
    // A missing side leaves the list short, and a list index would then no longer be a ring
    // position, so both roll buttons refuse to start.
    mHasBoard = mListRewardItem.size() == table->records.size();
    GlobalInfo::MaxDiceEventBoard = static_cast<std::int32_t>(mListRewardItem.size());
}

engine::Routine DiceEventMenu::MoveCellsToTopLayer() {
    // The sides have laid their cells out by the end of the frame.
    co_await engine::WaitForEndOfFrame{};
    engine::SceneObject* top = TopLayerBoard.get();
    if (top == nullptr) co_return;
    for (const auto& cell : mListRewardItem) {
        // The world position is kept. Once moved, the cells are no longer children of their side,
        // so its Layout would not find them again.
        if (DiceRewardItem* c = cell.get()) c->gameObject().SetParent(top, true);
    }
}

// --- Opening and refreshing -----------------------------------------------------------------------

void DiceEventMenu::Init(const brume::InitParams& initParams) {
    brume::BaseUIMenu::Init(initParams);
    FadePanel(Holder.get(), true);
    UpdateUI();
    onAwake = false;
    if (ShakeDice* die = ShakeDice::I()) die->gameObject().SetActive(true);
    GameTracking::TrackDice(0);
}

// Brings the screen straight to the saved state without walking or filling; only the icon's
// bobbing is animated.
void DiceEventMenu::UpdateUI() {
    shownValueFlag = DailyRewardManager::I()->ValueFlag();
    UpdateAmountProgress(false);
    RefreshCells();
    PlayAnimChessObj(currentMove, false);
    PlayAnimIconChess();
    currentTimeFreeShakeDice = DailyRewardManager::I()->TimeFreeShakeDice();
    // With no free shake left the countdown resumes towards the saved due date; none is set here,
    // so reopening the screen does not lengthen the wait.
    addFreeShake = currentTimeFreeShakeDice <= 0;
    currentTimeGoldShakeDice = 1;
    UpdateFreeButtons();
}

void DiceEventMenu::UpdateFreeButtons() {
    // With none left the button shows 1, which stands for the roll an advertisement gives.
    UpdateTimeShakeText(ShakeDiceFreeText.get(),
                        addFreeShake || currentTimeFreeShakeDice <= 0 ? 1 : currentTimeFreeShakeDice);
    UpdateTimeShakeText(ShakeDiceGoldText.get(), currentTimeGoldShakeDice);
    ShowLabel(DurationAddFreeText, addFreeShake);
    ShowImage(IconFreeAds, addFreeShake);
}

void DiceEventMenu::UpdateTimeShakeText(engine::Label* label, std::int32_t n) {
    if (label != nullptr) label->SetText(std::to_string(n));
}

void DiceEventMenu::RefreshCells() {
    for (const auto& cell : mListRewardItem) {
        if (DiceRewardItem* c = cell.get()) c->UpdateUI();
    }
}

void DiceEventMenu::UpdateAmountProgress(bool isAnim) {
    const float fraction =
        maxLengthProgess > 0.0f ? static_cast<float>(shownValueFlag) / maxLengthProgess : 0.0f;
    engine::Image* bar = ProgressBarImg.get();
    engine::Image* white = ProgressBarImgWhite.get();
    // The white copy starts invisible and, in the animated case, fades to the preset's end alpha
    // over 40 percent of the fill's duration.
    if (white != nullptr) {
        engine::Color color = white->color();
        color.a = 0.0f;
        white->SetColor(color);
    }
    engine::Label* label = AmountProgressText.get();
    if (!isAnim) {
        if (bar != nullptr) bar->SetFillAmount(fraction);
        if (white != nullptr) white->SetFillAmount(fraction);
        if (label != nullptr) label->SetText(std::to_string(shownValueFlag));
        UpdateProgressReward();
        return;
    }
    const brume::TweenPreset& preset = valueFillAmountProgress;
    if (bar != nullptr) {
        engine::KillTweens(engine::TweenTarget(*bar));
        // Loops and delay are set again after Apply, overriding the preset, so the milestones
        // refresh once, right when the bar arrives.
        preset.Apply(engine::TweenFillAmount(*bar, fraction, preset.Duration))
            .SetLoops(1)
            .SetDelay(0.0f)
            .OnComplete([this] { UpdateProgressReward(); });
    } else {
        UpdateProgressReward();
    }
    if (white != nullptr) {
        engine::KillTweens(engine::TweenTarget(*white));
        preset.Apply(engine::TweenFillAmount(*white, fraction, preset.Duration)).SetLoops(1).SetDelay(0.0f);
        preset.Apply(engine::TweenFade(*white, preset.FloatEnd, preset.Duration * 0.4f));
    }
    if (label != nullptr) {
        engine::KillTweens(engine::TweenTarget(*label));
        // Counts on from the number now on the label, so an interrupted count does not jump back.
        const std::int32_t from = ShownNumber(*label);
        engine::TweenCounter(*label, from, shownValueFlag, preset.Duration, engine::CounterFormat::Plain);
    }
}

void DiceEventMenu::UpdateProgressReward() {
    for (std::size_t i = 0; i < mListHookIndex.size(); ++i) {
        InfoRewardProgress* cell = mListHookIndex[i].get();
        if (cell == nullptr) continue;
        // Milestones past the third exist in the list but are hidden and not updated.
        const bool shown = i < kShownMilestones;
        cell->gameObject().SetActive(shown);
        if (shown) cell->UpdateUI(shownValueFlag);
    }
}

// --- Rolling ---------------------------------------------------------------------------------------

void DiceEventMenu::HandleSafeChoice() {
    brume::BaseUIMenu::HandleSafeChoice();
    Back();
}

void DiceEventMenu::Back() {
    // The back key comes here too, so neither way leaves the screen during a roll.
    if (GlobalInfo::StatusShakeDice) return;
    PlayMenuSound(MenuSoundIndex::BACK);
    FadePanel(Holder.get(), false, [this] {
        brume::CanvasManager::Push(GlobalInfo::UIChooseFighterMenu, {false});
        Pop();
        if (ShakeDice* die = ShakeDice::I()) die->gameObject().SetActive(false);
    });
}

void DiceEventMenu::ShakeDiceFree() {
    if (GlobalInfo::StatusShakeDice || !mHasBoard) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    // The saved count decides, not the number on the button. At zero the roll waits for the
    // advertisement's reward callback.
    if (DailyRewardManager::I()->TimeFreeShakeDice() > 0) {
        StartRoll("free", true);
        return;
    }
    GameAds::ShowRewardAds(this, "", [this] { StartRoll("ads", true); }, {}, {});
}

void DiceEventMenu::ShakeDiceGold() {
    if (GlobalInfo::StatusShakeDice || !mHasBoard) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    const bool paid = GameData::I()->UseSoftCurrency(GlobalInfo::AmountGoldShakeDice, kGoldReason, [] {
        brume::CanvasManager::Push(GlobalInfo::UINotCoinPopup);
    });
    if (paid) StartRoll("gold", false);
}

void DiceEventMenu::StartRoll(const std::string& type, bool isFree) {
    // An advertisement's reward can arrive while an earlier roll still runs: one roll at a time.
    if (GlobalInfo::StatusShakeDice) return;
    mRollIsAds = type == "ads";
    GameTracking::UpdateDiceDetail(type, DailyRewardManager::I()->ValueFlag());
    StartCoroutine(ShakingDice(isFree));
}

// Holds the roll open over two waits: first until open popups close, then until the walk has ended
// and its reward popup is gone.
engine::Routine DiceEventMenu::ShakingDice(bool isFree) {
    GlobalInfo::StatusShakeDice = true;
    co_await engine::WaitUntil([this] { return !brume::CanvasManager::IsPopupShown() && !statusShake; });
    // Set before the event fires, because UpdateRollDice drops any face that arrives while it is
    // false.
    statusShake = true;
    EventShakeDice.Invoke();
    if (isFree) {
        SpendFreeShake();
    } else {
        // The gold button shows 0 while its roll runs and goes back to 1 afterwards.
        currentTimeGoldShakeDice = 0;
    }
    CheckDailyTask();
    UpdateFreeButtons();
    // StepPlayAnimChess is what clears statusShake, so a roll depends on that routine reaching its
    // end.
    co_await engine::WaitUntil([this] { return !brume::CanvasManager::IsPopupShown() && !statusShake; });
    GlobalInfo::StatusShakeDice = false;
    if (!isFree) {
        currentTimeGoldShakeDice = 1;
        UpdateFreeButtons();
    }
}

void DiceEventMenu::SpendFreeShake() {
    DailyRewardManager* daily = DailyRewardManager::I();
    // An advertisement roll comes through here with 0 left: 0 - 1 is clamped back to 0. The
    // countdown starts only if none is running, so the wait is not extended.
    currentTimeFreeShakeDice = std::clamp(daily->TimeFreeShakeDice() - 1, 0, kMaxFreeShake);
    daily->SetTimeFreeShakeDice(currentTimeFreeShakeDice);
    if (currentTimeFreeShakeDice <= 0 && !addFreeShake) StartFreeShakeCountdown();
    SaveNow();
}

void DiceEventMenu::StartFreeShakeCountdown() {
    addFreeShake = true;
    DailyRewardManager::I()->AddTimeFreeShake(durationToAddTimeFreeShake);
}

// Counts each task of the roll type, whether the roll was free, paid with gold or earned from an
// advertisement.
void DiceEventMenu::CheckDailyTask() {
    DailyRewardManager* daily = DailyRewardManager::I();
    for (std::size_t i = 0; i < GlobalInfo::ConfigTask.size(); ++i) {
        if (GlobalInfo::ConfigTask[i].Task == TaskType::RollDice)
            daily->CounterDailyTask(static_cast<std::int32_t>(i));
    }
}

void DiceEventMenu::Update() {
    if (addFreeShake) UpdateFreeShakeCountdown();
}

void DiceEventMenu::UpdateFreeShakeCountdown() {
    DailyRewardManager* daily = DailyRewardManager::I();
    const double left = SecondsUntil(daily->TimeFreeShakeDate());
    if (left > 0.0) {
        if (engine::Label* label = DurationAddFreeText.get())
            label->SetText(brume::Utility::TimeFormat(static_cast<float>(left)));
        return;
    }
    currentTimeFreeShakeDice = std::clamp(daily->TimeFreeShakeDice() + 1, 0, kMaxFreeShake);
    daily->SetTimeFreeShakeDice(currentTimeFreeShakeDice);
    // One elapsed wait gives one shake and starts another until the maximum is reached: with a
    // maximum of 3, reaching 1 or 2 restarts the countdown and reaching 3 ends it.
    if (currentTimeFreeShakeDice <= GlobalInfo::MaxTimeFreeShakeDice - 1) {
        daily->AddTimeFreeShake(durationToAddTimeFreeShake);
    } else {
        addFreeShake = false;
    }
    SaveNow();
    UpdateFreeButtons();
}

// --- The walk --------------------------------------------------------------------------------------

void DiceEventMenu::UpdateRollDice(std::int32_t value) {
    // Only the roll this screen started walks, and a face outside 1 to 6 never does.
    if (!statusShake || mWalk || value <= 0 || mListRewardItem.empty()) return;
    const auto cells = static_cast<std::int32_t>(mListRewardItem.size());
    // From cell 22 of 24 a 5 gives 27: one lap, destination 3. StepPlayAnimChess must wrap the
    // same way, or the token would stop on a cell other than the one rewarded.
    const std::int32_t laps = (currentMove + value) / cells;
    const std::int32_t destination = (currentMove + value) % cells;

    DailyRewardManager* daily = DailyRewardManager::I();
    // Position, flags and reward are all saved before the first step is drawn, so closing the game
    // during the walk loses none of them and the next opening starts at the destination.
    daily->SetIndexChess(destination);
    if (laps > 0) daily->AddValueFlag(laps);
    const ConfigDiceEventRecord& row = mListRewardItem[static_cast<std::size_t>(destination)]->GetConfig();
    BoardGrant grant = GrantBoardReward(row.Reward, row.NameSkin, row.RewardAlternative, kLandingReason);
    SaveNow();
    // mWalk also serves as a guard: a second face arriving during the walk is ignored until the
    // routine resets it.
    mWalk = StartCoroutine(StepPlayAnimChess(value, std::move(grant)));
}

engine::Routine DiceEventMenu::StepPlayAnimChess(std::int32_t timeMove, BoardGrant grant) {
    const auto cells = static_cast<std::int32_t>(mListRewardItem.size());
    for (std::int32_t step = 0; step < timeMove; ++step) {
        ++currentMove;
        // The saved flags were raised already; this brings the displayed count after them, one per
        // crossing of cell 0.
        if (currentMove >= cells) {
            currentMove = 0;
            ++shownValueFlag;
            UpdateAmountProgress(true);
            if (engine::SceneObject* flag = IconFlagOnBoard.get()) {
                engine::KillTweens(engine::TweenTarget(flag->transform()));
                // Back to scale one first, since a bounce cut short would leave the flag enlarged
                // and the next would start from there.
                flag->transform().SetLocalScale(engine::Vector3::one());
                engine::TweenScale(flag->transform(), 1.5f, kFlagBounce)
                    .SetEase(engine::Ease::OutBack)
                    .SetLoops(2, engine::LoopType::Yoyo);
            }
            PlayMenuSound(MenuSoundIndex::CHOOSE);
        }
        PlayAnimChessObj(currentMove, true);
        co_await engine::WaitForSeconds(valueChessObj.Duration);
    }
    PlayAnimIconChess();
    GameTracking::TrackDiceDetail(grant.reward.Type(), grant.reward.Amount());
    // Pushed before statusShake is cleared, so ShakingDice goes on waiting until this popup
    // closes.
    brume::CanvasManager::Push(GlobalInfo::UIRewardPopup, {grant.reward, std::any(), grant.nameSkin});
    RefreshCells();
    mWalk = {};
    statusShake = false;
}

void DiceEventMenu::PlayAnimChessObj(std::int32_t indexChess, bool isAnim) {
    engine::RectTransform* token = TransChessObj.get();
    if (token == nullptr || indexChess < 0 ||
        indexChess >= static_cast<std::int32_t>(mListRewardItem.size())) {
        UpdateCellStates(indexChess);
        return;
    }
    DiceRewardItem* cell = mListRewardItem[static_cast<std::size_t>(indexChess)].get();
    engine::SceneObject& tokenObject = token->gameObject();
    // Reparenting keeps the world position, so the start read further down is the old place
    // expressed in the new cell's frame and the token slides from there.
    tokenObject.SetParent(&cell->gameObject(), true);
    engine::Vector3 scale = cell->gameObject().transform().localScale();
    // The absolute value keeps the token from being mirrored on a cell flipped in x.
    scale.x = std::abs(scale.x);
    tokenObject.transform().SetLocalScale(scale);
    engine::KillTweens(engine::TweenTarget(tokenObject.transform()));
    const engine::Vector2 end = valueChessObj.V2End;
    if (!isAnim) {
        token->SetAnchoredPosition(end);
        // An interrupted hop may have left the holder displaced, so the path without animation
        // puts the rest pose back.
        if (engine::SceneObject* holder = HolderChess.get()) holder->transform().SetLocalPosition({});
        if (engine::RectTransform* shadow = ShadowChess.get()) shadow->SetSizeDelta(backupSizeShadowChess);
        UpdateCellStates(indexChess);
        return;
    }
    const engine::Vector2 start = token->anchoredPosition();
    const engine::Ref<engine::RectTransform> tokenRef(token);
    // Runs a plain 0 to 1 factor and blends the anchored position by hand: at 0.5 the token is
    // midway between start and end. The Ref is looked up on each tick in case the token is gone.
    engine::TweenFloat(
        engine::TweenTarget(tokenObject.transform()), [] { return 0.0f; },
        [tokenRef, start, end](float t) {
            if (engine::RectTransform* r = tokenRef.get()) r->SetAnchoredPosition(start + (end - start) * t);
        },
        1.0f, valueChessObj.Duration)
        .SetEase(engine::Ease::Linear)
        .SetDelay(valueChessObj.Delay)
        .OnComplete([this, indexChess] {
            PlayMenuSound(MenuSoundIndex::BACK);
            // The cell lights up when the token has arrived, not when it sets off.
            UpdateCellStates(indexChess);
        });
    if (engine::SceneObject* holder = HolderChess.get()) {
        engine::KillTweens(engine::TweenTarget(holder->transform()));
        valueChessObj
            .Apply(engine::TweenLocalMoveY(holder->transform(), static_cast<float>(valueChessObj.IntEnd),
                                           valueChessObj.Duration * 0.5f))
            .SetEase(engine::Ease::Linear);
    }
}

void DiceEventMenu::PlayAnimIconChess() {
    engine::SceneObject* icon = IconChess.get();
    if (icon == nullptr) return;
    engine::Transform& shape = icon->transform();
    engine::KillTweens(engine::TweenTarget(shape));
    engine::Vector3 rest = shape.localPosition();
    // Begins at the stored height; otherwise a loop cut off in mid-air would leave its height as
    // the new starting point of the bob.
    rest.y = backupPosYIconChess;
    shape.SetLocalPosition(rest);
    // Runs until the next kill. A Restart loop would snap the icon back each round, so it is
    // replaced by Yoyo; other loop types pass unchanged.
    engine::TweenLocalMoveY(shape, backupPosYIconChess + static_cast<float>(valueChessObj.IntEnd) * 0.5f,
                            valueChessObj.Duration)
        .SetEase(engine::Ease::Linear)
        .SetDelay(valueChessObj.Delay)
        .SetLoops(-1, valueChessObj.loopType == engine::LoopType::Restart ? engine::LoopType::Yoyo
                                                                          : valueChessObj.loopType);
}

void DiceEventMenu::UpdateCellStates(std::int32_t indexChess) {
    for (const auto& cell : mListRewardItem) {
        if (DiceRewardItem* c = cell.get()) c->UpdateStatusReward(indexChess);
    }
}

void DiceEventMenu::OnEnable() {
    // Registered under this object, which is the key OnDisable removes it by; while the screen is
    // disabled, faces are not received.
    EventUpdateRollDice.Add(this, [this](std::int32_t face) { UpdateRollDice(face); });
}

void DiceEventMenu::OnDisable() { EventUpdateRollDice.Remove(this); }

}  // namespace game
