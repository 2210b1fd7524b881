/*
 * Builds the calendar from the config table, redraws it from DailyRewardManager and turns a claim
 * into grants followed by a chain of reward popups. Awake creates the cells and binds the buttons;
 * Init stores the closing action, fades the calendar in and redraws it. OnClaimInDay and Recover
 * both lead to Claim, which fills mPending, and ShowNext then shows one entry at a time, called
 * again by each reward popup's continuation. Positions count from 0 and index the table, the day
 * cells and the claim flags alike. Delayed callbacks hold a Ref and test it, since the popup may
 * be gone when they run.
 */
#include "game/ui/events/DailyRewardPopup.h"

#include <algorithm>
#include <any>
#include <utility>

#include "engine/io/Log.h"
#include "engine/res/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SaveGameManager.h"
#include "framework/core/Utility.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/services/GameRemoteConfig.h"
#include "game/services/GameTracking.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"
#include "game/ui/roster/ChooseFighterMenu.h"
#include "game/ui/roster/FighterItems.h"

namespace game {
namespace {

// Gives an empty table while the config is not loaded, so callers can loop and count without a
// null test.
const std::vector<ConfigDailyRewardRecord>& Table() {
    static const std::vector<ConfigDailyRewardRecord> empty;
    const auto& table = ConfigDataManager::configDailyReward;
    return table ? table->records : empty;
}

std::int32_t RowCount() { return static_cast<std::int32_t>(Table().size()); }

bool Shows(const engine::Ref<engine::Button>& button) {
    return button && button->gameObject().activeInHierarchy();
}

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject().SetActive(shown);
}

void Bind(const engine::Ref<engine::Button>& button, brume::BaseUIMenu* owner, std::function<void()> action) {
    if (engine::Button* b = button.get()) b->onClick.AddListener(owner, std::move(action));
}

}  // namespace

// For 9 days and lengths {4, 3} the rows are 4, 3 and 2; for 10 days they are 4, 3 and 3. No
// lengths at all give a single row, and a count of 0 gives none. The rows always add up to count,
// which keeps the slices in BuildRows inside the table.
std::vector<std::int32_t> DailyRewardPopup::CutRows(std::int32_t count,
                                                    const std::vector<std::int32_t>& lengths) {
    std::vector<std::int32_t> rows;
    std::size_t k = 0;
    std::int32_t c = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        ++c;
        const std::int32_t length = lengths.empty() ? count : lengths[std::min(k, lengths.size() - 1)];
        // The table's last day always closes its row, however short.
        if (c >= length || i == count - 1) {
            rows.push_back(c);
            ++k;
            c = 0;
        }
    }
    return rows;
}

std::int32_t DailyRewardPopup::MissedDay() {
    const std::int32_t n = RowCount();
    if (n <= 0) return 0;
    DailyRewardManager* daily = DailyRewardManager::I();
    // With today at position 5 the search starts at 4; if 4 and 3 are claimed and 2 is not, the
    // result is 2. The clamp also turns a day index of 0 or -1 into a start of 0, so the result
    // can be today itself or a claimed day, and callers must check it.
    const std::int32_t start = std::clamp(daily->GetIndexDay() - 1, 0, n - 1);
    for (std::int32_t position = start; position >= 0; --position) {
        if (!daily->GetStatusClaim(position)) return position;
    }
    return start;
}

void DailyRewardPopup::Awake() {
    const bool noel = GameRemoteConfig::I()->IsEventNoel;
    if (engine::SceneObject* area = AreaEventNoel.get()) area->SetActive(noel);
    if (engine::Label* title = TitleText.get(); title != nullptr && noel) {
        if (auto* rect = title->gameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({kTitleNoelX, rect->anchoredPosition().y});
    }
    DailyRewardManager::I()->AddStatusClaim(RowCount());
    // BuildRows also collects the milestone rows, so it has to come before BindMilestones and
    // WriteLoginText, which read them. The prefab is hidden only after it has been copied.
    BuildRows();
    if (DailyRewardRowItem* prefab = RowItemPrefab.get()) prefab->gameObject().SetActive(false);
    BindMilestones();
    WriteLoginText();
    // The bars start empty, so the first UpdateProgress fills them from zero.
    for (engine::Image* bar : {ProgressBar.get(), ProgressBarWhite.get()}) {
        if (bar != nullptr) bar->SetFillAmount(0.0f);
    }
    Bind(ClaimButton, this, [this] { OnClaimInDay(); });
    Bind(RecoverButton, this, [this] { Recover(); });
    Bind(BackButton, this, [this] { Back(); });
}

void DailyRewardPopup::BuildRows() {
    DailyRewardRowItem* prefab = RowItemPrefab.get();
    // Without the prefab there are no day cells and no milestone rows: IsDay is then false for
    // every position, and BindMilestones hides its cells.
    if (prefab == nullptr) return;
    const std::vector<std::int32_t> lengths = CutRows(RowCount(), GlobalInfo::LengthRowDailyReward);
    std::size_t next = 0;
    for (std::int32_t length : lengths) {
        // next is the running offset into the table: lengths 4, 3 and 2 take positions 0 to 3, 4
        // to 6 and 7 to 8.
        mListConfig.assign(
            Table().begin() + static_cast<std::ptrdiff_t>(next),
            Table().begin() + static_cast<std::ptrdiff_t>(next + static_cast<std::size_t>(length)));
        next += static_cast<std::size_t>(length);
        DailyRewardRowItem* row = engine::Instantiate(prefab, prefab->gameObject().parent());
        row->SetData(mListConfig);
        mListDailyRewardRow.push_back(row);
        // Rows are appended in table order because UpdateUI and Claim index this flat list by
        // calendar position.
        mListDailyRewardItem.insert(mListDailyRewardItem.end(), row->listDailyRewardItem.begin(),
                                    row->listDailyRewardItem.end());
    }
    mListConfig.clear();
    for (const ConfigDailyRewardRecord& config : Table()) {
        if (config.RewardSpecial.Type() != RewardType::None) mListSpecial.push_back(config);
    }
}

// A milestone cell without a milestone row stays hidden rather than showing an empty reward.
void DailyRewardPopup::BindMilestones() {
    DailyRewardManager::I()->AddStatusClaimSpecial(static_cast<std::int32_t>(mListSpecial.size()));
    // Cell i, milestone row i and milestone claim flag i belong together. A cell hidden here also
    // stays unbound, which makes UpdateUI and Claim pass over it.
    for (std::size_t i = 0; i < SpecialRewardItem.size(); ++i) {
        DailyRewardItem* cell = SpecialRewardItem[i].get();
        if (cell == nullptr) continue;
        if (i < mListSpecial.size()) {
            cell->SetDataSpecial(mListSpecial[i]);
        } else {
            engine::Log::Error("DailyRewardPopup: milestone cell " + std::to_string(i) +
                               " has no milestone row");
            cell->gameObject().SetActive(false);
        }
    }
}

void DailyRewardPopup::WriteLoginText() {
    engine::Label* text = LoginText.get();
    if (text == nullptr) return;
    std::string days[4];
    // Milestones with ids 7, 14, 21 and 28 read "7/14/21/28"; later ones are not listed.
    for (std::size_t i = 0; i < 4 && i < mListSpecial.size(); ++i)
        days[i] = std::to_string(mListSpecial[i].id);
    text->SetText("Login for " + days[0] + "/" + days[1] + "/" + days[2] + "/" + days[3] +
                  " for cumulative to get extra rewards");
}

void DailyRewardPopup::Init(const brume::InitParams& initParams) {
    // Cleared first, so an opening without a continuation cannot run the one from an earlier
    // opening.
    mAction = {};
    if (initParams.size() == 1) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
        // must match exactly: a bare lambda in the parameters would be ignored.
        if (const auto* action = std::any_cast<std::function<void()>>(&initParams[0])) mAction = *action;
    }
    mClosing = false;
    FadeIn();
    // Must come before the test below, because UpdateUI decides whether the claim button is
    // visible.
    UpdateUI();
    if (Shows(ClaimButton)) GameTracking::TrackDailyReward(0);
}

void DailyRewardPopup::HandleSafeChoice() {
    BaseUIMenu::HandleSafeChoice();
    Back();
}

bool DailyRewardPopup::IsDay(std::int32_t indexDay) const {
    return indexDay >= 0 && indexDay < static_cast<std::int32_t>(mListDailyRewardItem.size());
}

void DailyRewardPopup::UpdateUI() {
    DailyRewardManager* daily = DailyRewardManager::I();
    for (DailyRewardItem* cell : mListDailyRewardItem) cell->UpdateUI();
    for (std::size_t i = 0; i < SpecialRewardItem.size(); ++i) {
        DailyRewardItem* cell = SpecialRewardItem[i].get();
        if (cell != nullptr && cell->IsBound())
            cell->UpdateUISpecial(daily->GetStatusClaimSpeical(static_cast<std::int32_t>(i)));
    }
    const std::int32_t today = daily->GetIndexDay();
    // Outside the calendar (a day index of -1) there is nothing to claim or to make up.
    const bool valid = IsDay(today);
    if (engine::Label* text = CurrentDayText.get(); text != nullptr && valid)
        text->SetText("Day " +
                      std::to_string(mListDailyRewardItem[static_cast<std::size_t>(today)]->GetConfig().id));
    UpdateProgress(daily->CounterStatusClaim(), RowCount());
    // Exactly one of the claim and countdown buttons is wanted at a time; outside the calendar it
    // is the countdown.
    const bool claimable = valid && !daily->GetStatusClaim(today);
    Show(ClaimButton, claimable);
    Show(NextClaimButton, !claimable);
    const std::int32_t missed = MissedDay();
    // Recovery is offered only once today is claimed. The last test is needed because MissedDay
    // returns a claimed position when nothing was missed.
    Show(RecoverButton, valid && !claimable && IsDay(missed) && !daily->GetStatusClaim(missed));
    if (engine::ScrollRect* scroll = ScrollItems.get()) {
        const float end = daily->CounterStatusClaim() <= kScrollTopClaims ? 1.0f : 0.0f;
        engine::TweenVerticalNormalizedPosition(*scroll, end, kScrollSeconds).SetEase(engine::Ease::Linear);
    }
}

void DailyRewardPopup::UpdateProgress(std::int32_t count, std::int32_t n) {
    // Seven claimed days of 28 fill a quarter of the bar; an empty table gives 0 instead of a
    // division by zero.
    const float fill = n > 0 ? static_cast<float>(count) / static_cast<float>(n) : 0.0f;
    for (engine::Image* bar : {ProgressBar.get(), ProgressBarWhite.get()}) {
        if (bar == nullptr) continue;
        // Stops the tweens of an earlier redraw, which would otherwise compete for the same bar.
        // The flash below starts after this loop, or it would be stopped as well.
        engine::KillTweens(*bar);
        engine::TweenFillAmount(*bar, fill, kBarSeconds).SetEase(engine::Ease::Linear);
    }
    if (engine::Image* white = ProgressBarWhite.get()) {
        engine::Color color = white->color();
        color.a = 0.0f;
        white->SetColor(color);
        // Two yoyo loops take the white bar from clear to opaque and back, 0.75 seconds each way,
        // so the flash ends together with the 1.5 second fill.
        engine::TweenFade(*white, 1.0f, kFlashSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(2, engine::LoopType::Yoyo);
    }
    if (engine::Label* text = ProgessText.get())
        text->SetText(std::to_string(count) + "/" + std::to_string(n));
}

void DailyRewardPopup::Update() {
    if (!Shows(NextClaimButton)) return;
    if (engine::Label* text = NextClaimText.get()) {
        const double seconds = DailyRewardManager::I()->NextResetRemainSeconds();
        text->SetText("Next In : " + brume::Utility::TimeFormat(static_cast<float>(seconds)));
    }
}

void DailyRewardPopup::OnClaimInDay() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    engine::Ref<DailyRewardPopup> self = this;
    FadeOutThen([self] {
        // The day index is read when the fade ends, not at the click, so the claim goes to the day
        // that is current by then.
        if (DailyRewardPopup* popup = self.get()) popup->Claim(DailyRewardManager::I()->GetIndexDay());
    });
}

void DailyRewardPopup::Recover() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    DailyRewardManager* daily = DailyRewardManager::I();
    if (!IsDay(daily->GetIndexDay())) return;
    // Chosen before the advertisement and carried through the callbacks, so the day on offer is
    // the day granted even if midnight passes meanwhile. Claim checks again that it is still
    // unclaimed.
    const std::int32_t day = MissedDay();
    engine::Ref<DailyRewardPopup> self = this;
    // Of the three callbacks only the first leads to a claim; the others just fade the calendar in
    // or out.
    GameAds::ShowRewardAds(
        this, "",
        [self, day] {
            if (DailyRewardPopup* popup = self.get())
                popup->FadeOutThen([self, day] {
                    if (DailyRewardPopup* p = self.get()) p->Claim(day);
                });
        },
        [self] {
            if (DailyRewardPopup* popup = self.get()) popup->FadeIn();
        },
        [self] {
            if (DailyRewardPopup* popup = self.get()) popup->FadeOutThen({});
        });
}

void DailyRewardPopup::Claim(std::int32_t indexDay) {
    DailyRewardManager* daily = DailyRewardManager::I();
    // A position outside the calendar, or a day already claimed, grants nothing.
    if (!IsDay(indexDay) || daily->GetStatusClaim(indexDay)) {
        UpdateUI();
        FadeIn();
        return;
    }
    auto* menu = dynamic_cast<ChooseFighterMenu*>(
        brume::CanvasManager::GetMenu(GlobalInfo::UIChooseFighterMenu, false));
    // Marked before the count is read below, so this day counts towards its milestone: with six
    // days claimed before, the count becomes 7 and reaches the milestone with id 7. A recovered
    // day counts the same way.
    daily->SetStatusClaim(indexDay);
    const DailyRewardItem& cell = *mListDailyRewardItem[static_cast<std::size_t>(indexDay)];
    const ConfigDailyRewardRecord config = cell.GetConfig();
    mPending.clear();
    mRedrawn = false;
    mPending.push_back(
        GrantByFighterRule(config.RewardOne, config.NameSkinOne, config.RewardAlternative, menu));
    // Both rewards of a big day share one alternative, so it is granted twice if both skins are
    // already owned.
    if (cell.IsBig())
        mPending.push_back(
            GrantByFighterRule(config.RewardTwo, config.NameSkinTwo, config.RewardAlternative, menu));
    const std::int32_t count = daily->CounterStatusClaim();
    for (std::size_t i = 0; i < SpecialRewardItem.size(); ++i) {
        const DailyRewardItem* special = SpecialRewardItem[i].get();
        // The count must equal the id exactly; a milestone already passed is not granted here. One
        // claim reaches at most one milestone, hence the break at the end.
        if (special == nullptr || !special->IsBound() || special->GetConfig().id != count) continue;
        const ConfigDailyRewardRecord& milestone = special->GetConfig();
        daily->SetStatusClaimSpeical(static_cast<std::int32_t>(i));
        Shown shown = GrantByFighterRule(milestone.RewardSpecial, milestone.NameSkinSpecial,
                                         milestone.RewardSpecialAlternative, menu);
        shown.milestone = true;
        // Unless the first milestone cell is the one reached, the calendar is back behind this popup.
        shown.fadeInFirst = i > 0;
        mPending.push_back(std::move(shown));
        break;
    }
    // Everything is in the player's hands and on disk before the first popup shows.
    brume::SaveGameManager::I()->Save(true, false, false);
    ShowNext();
}

// Grants at once and returns what to show. An owned fighter with an owned skin gives the
// alternative, an owned fighter without the skin gets the skin unlocked and put on, and a fighter
// not yet owned is granted itself. As grants take effect immediately, the second reward of a day
// already sees the result of the first.
DailyRewardPopup::Shown DailyRewardPopup::GrantByFighterRule(const RewardData& reward,
                                                             const std::string& nameSkin,
                                                             const RewardData& alternative,
                                                             ChooseFighterMenu* menu) const {
    GameData* profile = GameData::I();
    if (reward.Type() != RewardType::CHARACTER) {
        profile->ClaimReward(reward.Type(), reward.Amount(), kReason, kPath, false);
        return {reward, nameSkin};
    }
    const std::int32_t id = reward.Amount();
    // Read before any grant, since granting the fighter would change the answer and the later
    // branches still depend on it.
    const bool owned = profile->IsUnlockedFighter(id);
    const std::int32_t skin = GlobalInfo::GetIndextSkin(id, nameSkin);
    Shown shown{reward, nameSkin};
    if (owned && profile->IsUnlockSkin(id, skin)) {
        profile->ClaimReward(alternative.Type(), alternative.Amount(), kReason, kPath, false);
        return {alternative, nameSkin};
    }
    if (owned) {
        profile->UnlockSkin(id, skin, "daily");
        profile->SetCharacterSkin(id, skin);
    } else {
        // Only the fighter is granted on this path, so the skin's name is not passed on to the
        // reward popup.
        shown.nameSkin.clear();
        profile->ClaimReward(RewardType::CHARACTER, id, kReason, kPath, false);
    }
    // The new fighter becomes the selected one only if the roster menu was found. The list needs a
    // first entry before it can be overwritten, so an empty one gets a placeholder.
    if (menu != nullptr) {
        if (GameManager::P1FighterID.empty()) GameManager::P1FighterID.push_back(-1);
        GameManager::P1FighterID[0] = id;
        profile->SetLastSelectFighter(GameManager::P1FighterID);
        menu->UpdateSelectFighterInit();
        if (FighterItems* tile = menu->currentTile()) tile->UpdateUI();
    }
    return shown;
}

void DailyRewardPopup::ShowNext() {
    const bool milestoneStep = mPending.empty() || mPending.front().milestone;
    // Redraws the calendar once per claim, before the milestone popup or, without a milestone,
    // when the queue is empty. The order of the two tests matters: for an ordinary day reward the
    // exchange is skipped, so the flag stays unset for the later step.
    if (milestoneStep && !std::exchange(mRedrawn, true)) UpdateUI();
    if (mPending.empty()) {
        FadeIn();
        return;
    }
    Shown next = std::move(mPending.front());
    // Removed before the popup opens, so the continuation finds the next entry at the front.
    mPending.erase(mPending.begin());
    if (next.fadeInFirst) FadeIn();
    engine::Ref<DailyRewardPopup> self = this;
    // Declared as std::function rather than auto, so the parameter carries the exact type that an
    // any_cast like the one in Init looks for.
    std::function<void()> then = [self] {
        if (DailyRewardPopup* popup = self.get()) popup->ShowNext();
    };
    brume::CanvasManager::Push(GlobalInfo::UIRewardPopup, {next.reward, then, next.nameSkin});
}

void DailyRewardPopup::Back() {
    // A second press during the fade is ignored; otherwise the popup would be popped twice. Init
    // clears the flag.
    if (std::exchange(mClosing, true)) return;
    PlayMenuSound(MenuSoundIndex::BACK);
    engine::Ref<DailyRewardPopup> self = this;
    FadeOutThen([self] {
        DailyRewardPopup* popup = self.get();
        if (popup == nullptr) return;
        // Moved out before it is called, so the action runs at most once even if it leads back
        // here.
        std::function<void()> action = std::exchange(popup->mAction, {});
        if (action) action();
        popup->Pop();
    });
}

void DailyRewardPopup::FadeIn() { GlobalInfo::I()->AnimFadePopup(Holder.get(), false, {}); }

// Without a Holder there is nothing to fade, but the continuation still has to run at once, or a
// claim or a close would stop halfway. It may be empty, as in Recover.
void DailyRewardPopup::FadeOutThen(std::function<void()> then) {
    if (engine::CanvasGroup* group = Holder.get()) {
        GlobalInfo::I()->AnimFadePopup(group, true, std::move(then));
    } else if (then) {
        then();
    }
}

}  // namespace game
