/*
 * Builds two horizontal reward tracks from config rows and keeps them in step with the player's
 * progress. Awake spawns the tiers once; Init stores the return path and fighter id and then
 * redraws, and later redraws come from two GameData events. UpdateUI refreshes a track's bar,
 * scroll position and tiers before its claim-all button, because the button reads the flag each
 * tier holds. Helpers take a `special` flag and reach the widgets through TrackOf, so both tracks
 * share one code path. Claims and purchases end in callbacks that hold an engine::Ref to the menu
 * and test it before use.
 */
#include "game/ui/events/BattlePassMenu.h"

#include <algorithm>
#include <any>
#include <utility>

#include "engine/res/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"

namespace game {
namespace {

// Returns a reference, so an absent table is answered with one static empty vector that outlives
// the call; SpawnItems then creates no tiers.
const std::vector<ConfigBattlePassRecord>& Rows(bool special) {
    static const std::vector<ConfigBattlePassRecord> none;
    const auto& table = ConfigDataManager::configBattlePass;
    if (!table) return none;
    return special ? table->ConfigSpecial : table->ConfigNormal;
}

// The fighter id at `index` of the parameters; none when missing or not a number.
std::int32_t ReadIdParam(const brume::InitParams& params, std::size_t index) {
    if (index >= params.size()) return -1;
    // The pointer form of any_cast yields null on a mismatch instead of throwing. It needs the
    // exact type, so an id passed as std::int64_t reads as -1.
    if (const auto* id = std::any_cast<std::int32_t>(&params[index])) return *id;
    return -1;
}

void ShowAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown) {
    for (const auto& object : objects) {
        if (engine::SceneObject* target = object.get()) target->SetActive(shown);
    }
}

}  // namespace

std::int32_t BattlePassMenu::Progress(bool special) {
    if (special && IsAdsMode()) return brume::AdsManager::I()->GetRewardAdsViewNumber();
    return GameData::I()->GetStoryModeProgress();
}

bool BattlePassMenu::IsAdsMode() { return GameRemoteConfig::I()->ShowIAP_Ads; }

bool BattlePassMenu::IsPremiumOwned() { return GameIAP::I()->BattlePassOffer(); }

std::function<void()> BattlePassMenu::CurrentRedraw() {
    return [event = GameData::EventUpdateUIBattlePass] { event.Invoke(); };
}

// --- Creation -------------------------------------------------------------------------------------

void BattlePassMenu::Awake() {
    const bool noel = GameRemoteConfig::I()->IsEventNoel;
    GlobalInfo::CheckBacgroundOnEvent(BG.get(), noel);
    ShowAll(AreaProgress, !noel);
    ShowAll(AreaNoelProgress, noel);
    SpawnItems(false);
    SpawnItems(true);
    BindButtons();
    for (engine::CanvasGroup* help : {AreaContentNormal.get(), AreaContentSpecial.get()}) {
        if (help) help->SetAlpha(0.0f);
    }
    // mPackageInfo is filled only here. If the ads-pack mode is on at creation it stays null, and
    // IsPremiumButtonShown remains false even if the mode is off at a later redraw.
    if (!IsAdsMode()) {
        if (const auto* group = GameIAP::I()->mActivePackages.Find(GameIAP::BATTLE_PASS_Pack))
            mPackageInfo = group->mCurrentActivePackage;
        const auto& premiumIcon = GlobalInfo::I()->GUI_ICON_VIP_PASS;
        if (engine::Image* icon = IconBP_Special.get(); icon && premiumIcon) {
            icon->SetSprite(premiumIcon.shared());
            icon->SetNativeSize();
        }
        if (engine::Image* bar = ProgressBP_Special.get(); bar && ProgressBP_Normal)
            bar->SetSprite(ProgressBP_Normal->sprite());
        if (engine::Label* help = ContentSpecialText.get())
            help->SetText(GlobalInfo::ContentSpecialPremiumText);
    }
}

void BattlePassMenu::BindButtons() {
    const std::pair<engine::Button*, void (BattlePassMenu::*)()> bindings[] = {
        {BackButton.get(), &BattlePassMenu::Back},
        {ClaimAllNormalButton.get(), &BattlePassMenu::ClaimAllNormal},
        {ClaimAllSpecialButton.get(), &BattlePassMenu::ClaimAllSpecial},
        {HelpNormalButton.get(), &BattlePassMenu::HelpNormal},
        {HelpSpecialButton.get(), &BattlePassMenu::HelpSpecial},
        {BuyPremiumButton.get(), &BattlePassMenu::BuyPremium},
    };
    for (const auto& [button, action] : bindings) {
        // The init-capture copies the member pointer into the lambda, because the bindings array
        // is gone by the time a click arrives.
        if (button) button->onClick.AddListener(this, [this, action = action] { (this->*action)(); });
    }
}

// Collects raw pointers and the current maximum for immediate use. Apart from `items`, a pointer
// is null when its widget is not set, so callers test it first.
BattlePassMenu::Track BattlePassMenu::TrackOf(bool special) {
    if (special) {
        return {&mListBPSpecialItems,
                ScrollViewBottom.get(),
                ProgressBP_Special.get(),
                LevelSpecialText.get(),
                static_cast<float>(maxLevelSpecial),
                ClaimAllSpecialButton.get()};
    }
    return {&mListBPNormalItems,
            ScrollViewTop.get(),
            ProgressBP_Normal.get(),
            LevelNormalText.get(),
            static_cast<float>(maxLevelNormal),
            ClaimAllNormalButton.get()};
}

void BattlePassMenu::SpawnItems(bool special) {
    const std::vector<ConfigBattlePassRecord>& rows = Rows(special);
    std::int32_t& maximum = special ? maxLevelSpecial : maxLevelNormal;
    // The search starts from the value already in the reflected field, which therefore acts as a
    // floor: rows up to 50 raise a preset 20 to 50 but leave a preset 60 alone. It must finish
    // before the tiers are made, as SetData receives the maximum.
    for (const ConfigBattlePassRecord& row : rows) maximum = std::max(maximum, row.level);
    const auto count = static_cast<std::int32_t>(rows.size());
    if (engine::RectTransform* content = (special ? TransProgressBPSpecial : TransProgressBPNormal).get()) {
        // The free track gets half as many cells again: 10 rows up to level 40 give a width of 40
        // * 15 = 600 there and 40 * 10 = 400 on the special track. The integer half drops the
        // remainder, so 5 rows count as 7 cells.
        const std::int32_t cells = special ? count : count + count / 2;
        content->SetSizeDelta(
            {static_cast<float>(maximum) * static_cast<float>(cells), content->sizeDelta().y});
    }
    BattlePassItem* normal = (special ? BPItemSpecialPrefab : BPItemNormalPrefab).get();
    BattlePassItem* gold = (special ? BPItemSpecialGoldPrefab : BPItemNormalGoldPrefab).get();
    auto& items = special ? mListBPSpecialItems : mListBPNormalItems;
    for (const ConfigBattlePassRecord& row : rows) {
        BattlePassItem* prefab = row.IsFrameGold ? gold : normal;
        // A row whose template is not set gets no tier, so an index into the items need not match
        // the row's index in the table.
        if (prefab == nullptr) continue;
        BattlePassItem* item = engine::Instantiate(prefab, prefab->gameObject().parent());
        item->SetData(row, this, static_cast<float>(maximum));
        items.emplace_back(item);
    }
    // The templates share a parent with their copies, so they are switched off once copying is
    // done and do not show as extra tiers.
    for (BattlePassItem* prefab : {normal, gold}) {
        if (prefab) prefab->gameObject().SetActive(false);
    }
    if (engine::Image* bar = (special ? ProgressBP_Special : ProgressBP_Normal).get())
        bar->SetFillAmount(0.0f);
}

// --- Opening and redrawing --------------------------------------------------------------------------

void BattlePassMenu::OnEnable() {
    // Both events lead to the same full redraw, and both are registered under `this`, the key
    // OnDisable removes them by.
    GameData::EventUpdateUIBattlePass.Add(this, [this] { UpdateUI(); });
    GameData::EventUpdateUIFreeGoldShop.Add(this, [this] { UpdateUI(); });
}

void BattlePassMenu::OnDisable() {
    GameData::EventUpdateUIBattlePass.Remove(this);
    GameData::EventUpdateUIFreeGoldShop.Remove(this);
}

void BattlePassMenu::Init(const brume::InitParams& initParams) {
    brume::BaseUIMenu::Init(initParams);
    mNameMenu = initParams.empty() ? std::string(GlobalInfo::UIChooseFighterMenu)
                                   : ReadTextParam(initParams, 0, kPath);
    // A return path that is no text goes back to the menu rather than to nowhere.
    if (mNameMenu.empty()) mNameMenu = GlobalInfo::UIChooseFighterMenu;
    mID_Story = ReadIdParam(initParams, 1);
    // Back leaves this flag set, so a menu initialised again would ignore its back button without
    // the reset.
    mLeaving = false;
    FadePanel(Holder.get(), true);
    UpdateUI();
    // Counted after the redraw, so the first opening hands CheckShowBattlePassPremium a 0 and
    // later redraws of that visit hand it a 1.
    ++mCounterVisit;
}

bool BattlePassMenu::IsPremiumButtonShown() const {
    return mPackageInfo != nullptr && !IsPremiumOwned() && !IsAdsMode();
}

void BattlePassMenu::UpdateUI() {
    UpdateUI_Progress(false);
    UpdateStateClaimAllButton(false);
    UpdateUI_Progress(true);
    UpdateStateClaimAllButton(true);
    // Must follow both tracks' redraws: each of those starts a scroll to the progress point, and
    // ScrollTo kills the scroll already running, so an earlier move to the fighter's tier would be
    // replaced.
    UpdateCharStory();
    if (!IsAdsMode() && IsPremiumOwned() && ContentSpecialText && ContentNormalText)
        ContentSpecialText->SetText(ContentNormalText->text());
    GlobalInfo::CheckShowBattlePassPremium(mCounterVisit, CurrentRedraw());
}

void BattlePassMenu::UpdateUI_Progress(bool special) {
    const Track track = TrackOf(special);
    const std::int32_t progress = Progress(special);
    if (special) {
        const bool buy = IsPremiumButtonShown();
        ShowButton(BuyPremiumButton, buy);
        if (engine::Label* price = PricePremiumText.get()) {
            price->gameObject().SetActive(buy);
            if (buy) price->SetText(mPackageInfo->DisplayPrice);
        }
    }
    // Progress beyond the last tier fills the bar and no more.
    const float fraction =
        track.maximum > 0.0f ? std::clamp(static_cast<float>(progress) / track.maximum, 0.0f, 1.0f) : 0.0f;
    // Progress 30 with a maximum of 40 gives a fraction of 0.75; a maximum of 0 gives 0 and avoids
    // the division. The old tween is killed first so that two of them never drive the fill
    // together.
    if (track.bar != nullptr) {
        engine::KillTweens(*track.bar);
        valueFillAmountProgress.Apply(
            engine::TweenFillAmount(*track.bar, fraction, valueFillAmountProgress.Duration));
    }
    ScrollTo(special, fraction);
    for (const engine::Ref<BattlePassItem>& item : *track.items) {
        if (BattlePassItem* tier = item.get()) tier->UpdateUI();
    }
    if (track.levelText != nullptr) track.levelText->SetText(std::to_string(progress));
}

void BattlePassMenu::UpdateStateClaimAllButton(bool special) {
    const Track track = TrackOf(special);
    bool shown = false;
    // While the premium pass is still offered for sale, the special track's button stays hidden
    // whatever its tiers hold. Otherwise one claimable tier outside the gold frame is enough; a
    // claimable gold tier alone does not bring the button up.
    if (IsAdsMode() || !special || !IsPremiumButtonShown()) {
        shown = std::any_of(track.items->begin(), track.items->end(),
                            [](const engine::Ref<BattlePassItem>& item) {
                                return item && item->CanClaim() && !item->GetConfig().IsFrameGold;
                            });
    }
    if (track.claimAll != nullptr) track.claimAll->gameObject().SetActive(shown);
}

// The latest request wins, since a running scroll is killed first. `position` is clamped to 0..1.
// Without a scroll view the call returns early and `then` is dropped, not run.
void BattlePassMenu::ScrollTo(bool special, float position, std::function<void()> then) {
    engine::ScrollRect* scroll = TrackOf(special).scroll;
    if (scroll == nullptr) return;
    engine::KillTweens(*scroll);
    engine::TweenHandle move = engine::TweenHorizontalNormalizedPosition(
        *scroll, std::clamp(position, 0.0f, 1.0f), kScrollShare * valueFillAmountProgress.Duration);
    move.SetEase(valueFillAmountProgress.ease);
    if (then) move.OnComplete(std::move(then));
}

void BattlePassMenu::UpdateCharStory() {
    if (mID_Story <= 0) return;
    for (const bool special : {false, true}) {
        for (const engine::Ref<BattlePassItem>& item : items(special)) {
            BattlePassItem* tier = item.get();
            if (tier == nullptr) continue;
            const RewardData& reward = tier->GetConfig().reward;
            // For a CHARACTER reward, Amount carries the fighter id, not a quantity.
            if (reward.Type() != RewardType::CHARACTER || reward.Amount() != mID_Story) continue;
            ScrollTo(special, tier->PercentProgress(), [item] {
                if (BattlePassItem* pulsed = item.get()) pulsed->PlayAnimAreaFrame();
            });
            // Clearing the id makes this a one-time move, so a redraw after a claim does not
            // scroll back here. When no tier matches, the id stays and the next redraw searches
            // again. The free track is searched first and wins if both grant the fighter.
            mID_Story = -1;
            return;
        }
    }
}

// --- Claims and the premium pass ---------------------------------------------------------------------

void BattlePassMenu::ClaimAllNormal() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    ClaimAllStep(false, 0);
}

void BattlePassMenu::ClaimAllSpecial() { ClaimAllStep(true, 0); }

// Claims one tier and resumes from `k` when that tier's callback runs. With tiers 0 and 2 of 3
// claimable, the first call claims 0 and passes on 1, the next skips to 2 and passes on 3, and the
// last finds nothing and ends. `k` is advanced before the capture, so a step never revisits its
// own tier.
void BattlePassMenu::ClaimAllStep(bool special, std::size_t k) {
    const auto& tiers = items(special);
    while (k < tiers.size() && !(tiers[k] && tiers[k]->CanClaim())) ++k;
    if (k >= tiers.size()) return;
    BattlePassItem* tier = tiers[k].get();
    ++k;
    engine::Ref<BattlePassMenu> self = this;
    tier->OnClaim([self, special, k] {
        if (BattlePassMenu* menu = self.get()) menu->ClaimAllStep(special, k);
    });
    PlayMenuSound(MenuSoundIndex::CLICK);
    // OnClaim may run its callback at once, in which case the later steps have already finished
    // here. This redraw scrolls to the progress point; the ScrollTo below overrides that only if
    // the very next tier is claimable.
    UpdateUI_Progress(special);
    UpdateStateClaimAllButton(special);
    if (k < tiers.size() && tiers[k] && tiers[k]->CanClaim()) ScrollTo(special, tiers[k]->PercentProgress());
}

void BattlePassMenu::BuyPremium() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    // The menu may be gone when the store answers, so both nested callbacks go through the Ref.
    // The redraw waits for the first-time bonus to finish, and a failed purchase leaves the screen
    // as it is.
    engine::Ref<BattlePassMenu> self = this;
    GameIAP::I()->PurchaseItem(
        GameIAP::BATTLE_PASS_Pack,
        [self](bool success, const std::string&) {
            BattlePassMenu* menu = self.get();
            if (!success || menu == nullptr) return;
            GlobalInfo::ClaimFirstTimePack(
                [self] {
                    if (BattlePassMenu* redrawn = self.get()) redrawn->UpdateUI();
                },
                menu->UIIdentifier);
        },
        UIIdentifier);
}

void BattlePassMenu::HelpNormal() { ToggleHelp(AreaContentNormal.get()); }

void BattlePassMenu::HelpSpecial() { ToggleHelp(AreaContentSpecial.get()); }

void BattlePassMenu::ToggleHelp(engine::CanvasGroup* area) {
    PlayMenuSound(MenuSoundIndex::CLICK);
    if (area == nullptr) return;
    engine::KillTweens(*area);
    // The direction depends on the current alpha: 0 fades in, and anything above 0 fades out. A
    // tap at 0.4 during a fade-in therefore turns it back, while one during a fade-out carries on
    // to 0.
    engine::TweenFade(*area, area->alpha() > 0.0f ? 0.0f : 1.0f, kHelpSeconds).SetEase(engine::Ease::Linear);
}

// --- Leaving ------------------------------------------------------------------------------------------

void BattlePassMenu::HandleSafeChoice() {
    brume::BaseUIMenu::HandleSafeChoice();
    Back();
}

void BattlePassMenu::Back() {
    // The exchange sets the flag and returns its old value, so a second press during the fade does
    // nothing instead of pushing the target and popping the menu again.
    if (std::exchange(mLeaving, true)) return;
    PlayMenuSound(MenuSoundIndex::BACK);
    FadePanel(Holder.get(), false, [this] {
        const std::string target = mNameMenu;
        if (target == GlobalInfo::UIChooseFighterMenu) {
            brume::CanvasManager::Push(target, {false});
        } else {
            brume::CanvasManager::Push(target);
        }
        Pop();
    });
}

}  // namespace game
