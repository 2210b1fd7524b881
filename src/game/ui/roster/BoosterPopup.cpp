/*
 * Runs the booster choice as a small state machine: mChoice goes from Open to AdRequested on a
 * card press, to Claiming when the reward arrives, and back to Open after the reward popup, while
 * Fight and Back move it to Closing. Booster, Fight and Back act only in Open, so a second press
 * during an advertisement or a fade does nothing. Later steps hang on fade and popup callbacks,
 * and what counts as taken is read from the daily flags rather than from the cards.
 */
#include "game/ui/roster/BoosterPopup.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/data/RewardData.h"
#include "game/services/GameAds.h"
#include "game/services/GameTracking.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"

namespace game {

RewardType BoosterPopup::CheckBoosterType(BoosterType type) {
    switch (type) {
        case BoosterType::HP:
            return RewardType::HPBOOST;
        case BoosterType::DMG:
            return RewardType::DMGBOOST;
        case BoosterType::MP:
            return RewardType::MPBOOST;
        default:
            return RewardType::None;
    }
}

// The cards show the table's rows in order; a card without a row of its own is hidden rather than
// showing another booster.
void BoosterPopup::Awake() {
    ShowAreaEventNoel(AreaEventNoel.get());
    const auto& table = ConfigDataManager::configBooster;
    const std::size_t rows = table ? table->records.size() : 0;
    DailyRewardManager::I()->AddStatusBooster(static_cast<std::int32_t>(rows));
    for (std::size_t k = 0; k < Boosters.size(); ++k) {
        BoosterItem* card = Boosters[k].get();
        if (card == nullptr) continue;
        if (k >= rows) {
            card->gameObject().SetActive(false);
            continue;
        }
        if (engine::Button* button = card->BoosterButton.get()) {
            // The click handler keeps a reference and resolves it when pressed, so a card that no
            // longer exists reaches Booster as null and is turned away there.
            engine::Ref<BoosterItem> held(card);
            button->onClick.AddListener(this, [this, held] { Booster(held.get()); });
        }
        card->SetData(table->records[k]);
    }
    if (engine::Button* fight = FightButton.get()) fight->onClick.AddListener(this, [this] { Fight(); });
    if (engine::Button* back = BackButton.get()) back->onClick.AddListener(this, [this] { Back(); });
}

void BoosterPopup::Init(const brume::InitParams& initParams) {
    mChoice = Choice::Open;
    mAction = ReadActionParam(initParams, 0, UIIdentifier);
    FadePanel(Holder.get(), true);
    for (const engine::Ref<BoosterItem>& card : Boosters) {
        // Cards that Awake hid have no row behind them, so the refresh passes them over.
        if (BoosterItem* shown = card.get(); shown && shown->gameObject().activeSelf()) shown->UpdateUI();
    }
}

bool BoosterPopup::AllTaken() const {
    const std::vector<bool>& flags = DailyRewardManager::I()->StatusBooster();
    // all_of is true for an empty list, so without the first test a popup with no flags at all
    // would count as fully taken.
    return !flags.empty() && std::all_of(flags.begin(), flags.end(), [](bool taken) { return taken; });
}

void BoosterPopup::Booster(BoosterItem* booster) {
    if (mChoice != Choice::Open || booster == nullptr || booster->IsTaken()) return;
    // The state changes before the advertisement is requested because OnRewarded accepts nothing
    // but AdRequested, even if the reward is reported at once.
    mChoice = Choice::AdRequested;
    PlayMenuSound(MenuSoundIndex::CLICK);
    engine::Ref<BoosterItem> card(booster);
    ShowRewardAdsOver(this, mChoice, Holder, [this, card] { OnRewarded(card); });
}

void BoosterPopup::OnRewarded(engine::Ref<BoosterItem> booster) {
    // One request pays once: a repeated callback finds the state already moved on and stops here.
    if (mChoice != Choice::AdRequested) return;
    mChoice = Choice::Claiming;
    FadePanel(Holder.get(), false, [this, booster] {
        BoosterItem* card = booster.get();
        const BoosterType type = card ? card->GetConfig().boosterType : BoosterType::None;
        DailyRewardManager::I()->SetStatusBooster(static_cast<std::int32_t>(type));
        std::function<void()> next = [this, booster] {
            // Open has to be restored before Fight is called, since Fight refuses any other state.
            // With three flags and two already set, claiming the third makes AllTaken true and the
            // fight starts without another press; otherwise the popup stays and only the claimed
            // card is redrawn.
            mChoice = Choice::Open;
            FadePanel(Holder.get(), true);
            if (AllTaken()) {
                Fight();
                return;
            }
            if (BoosterItem* shown = booster.get()) shown->UpdateUI();
        };
        brume::CanvasManager::Push(GlobalInfo::UIRewardPopup,
                                   {RewardData(CheckBoosterType(type), 1), std::any(std::move(next))});
    });
}

void BoosterPopup::Fight() {
    if (mChoice != Choice::Open) return;
    mChoice = Choice::Closing;
    PlayMenuSound(MenuSoundIndex::CLICK);
    FadePanel(Holder.get(), false, [this] { StartFightThroughOpener(); });
    // The exchange empties mAction before the call, so the opener's continuation cannot run twice
    // for one opening, even if it leads back into this popup. It runs right after the fade is
    // requested, without waiting for StartFightThroughOpener.
    if (std::function<void()> action = std::exchange(mAction, {})) action();
    for (std::size_t p = 0; p < Boosters.size(); ++p) {
        const auto position = static_cast<std::int32_t>(p);
        // The position serves both as booster kind and as flag index, and untaken boosters are
        // reported too, with false.
        GameTracking::TrackUseBooster(static_cast<BoosterType>(position),
                                      DailyRewardManager::I()->GetStatusBooster(position));
    }
}

// The popup closes whether or not its opener is still there to start the fight, so a screen gone in
// the meantime never leaves the player under an empty popup.
void BoosterPopup::StartFightThroughOpener() {
    const bool tournament = GameData::I()->CurrentGameMode() == GameMode::TOURNAMENT;
    brume::BaseUIMenu* opener = brume::CanvasManager::GetMenu(tournament ? GlobalInfo::UITournamentMenu
                                                                         : GlobalInfo::UIChooseFighterMenu);
    if (opener != nullptr) opener->CallMethod(kOpenerFight);
    Pop();
}

void BoosterPopup::OpenOrFight(const engine::Ref<engine::CanvasGroup>& panel,
                               const std::function<void()>& fightNow) {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    const auto& boosters = DailyRewardManager::I()->StatusBooster();
    // A static method has no popup to ask, so the test of AllTaken is repeated here, with the same
    // guard against an empty list.
    const bool allTaken =
        !boosters.empty() && std::all_of(boosters.begin(), boosters.end(), [](bool b) { return b; });
    if (allTaken || GameData::I()->GetMatchCount() == 0) {
        fightNow();
        return;
    }
    // Both callbacks copy the panel reference, because they can run after this call has returned
    // and the caller's argument is gone.
    GlobalInfo::I()->AnimFadePopup(panel.get(), true, [panel] {
        brume::CanvasManager::Push(
            GlobalInfo::UIBoosterPopup,
            {std::function<void()>([panel] { GlobalInfo::I()->AnimFadePopup(panel.get(), false, {}); })});
    });
}

void BoosterPopup::Back() {
    if (mChoice != Choice::Open) return;
    mChoice = Choice::Closing;
    PlayMenuSound(MenuSoundIndex::CLICK);
    if (std::function<void()> action = std::exchange(mAction, {})) action();
    // The popup is removed only when its fade ends; until then Closing keeps Fight, Back and the
    // cards from acting.
    FadePanel(Holder.get(), false, [this] { Pop(); });
}

}  // namespace game
