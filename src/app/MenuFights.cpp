/*
 * Plays whole fights from the main menu by ticking the runtime one frame at a time and pressing
 * what a player would press. PlayMenuFights reuses one MenuFight, whose Play settles on the menu,
 * taps Fight, drives frames until a win or lose popup is pushed, then finds its way back. MenuTour
 * runs once after the first fight if another follows, pressing the menu's entries. Both decide
 * from the CanvasManager's current screen, space their choices kChoiceEvery frames apart, and
 * throw a RunError when a frame limit runs out.
 */
#include "app/MenuFights.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "app/ScriptedInputDriver.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchControls.h"
#include "engine/rt/StateDigest.h"
#include "engine/scene/DigestRegistry.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/GameManager.h"
#include "game/ui/battle/BattleMenu.h"
#include "game/ui/battle/DoneTutorialBattlePopup.h"
#include "game/ui/battle/WinPopup.h"
#include "game/ui/roster/BoosterPopup.h"
#include "game/ui/roster/ChooseFighterMenu.h"

namespace duel {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kKnockOutLimitFrames = 10 * 60 * kFramesPerSecond;  // 10 minutes of game time
// 3600 ticks, one minute of game time.
constexpr int kMenuLimitFrames = 60 * kFramesPerSecond;
// Frames between two choices on the screens around a fight: a person's pace, and more than the
// screen stack's back-key interval.
constexpr int kChoiceEvery = 20;
// The tutorial's controls, each pressed in turn.
constexpr const char* kTutorialButtons[] = {"ATK", "BLOCK", "KI", "ULTIMATE"};

std::string TopScreen() {
    const brume::BaseUIMenu* top = brume::CanvasManager::GetCurrentMenu();
    return top ? top->UIIdentifier : std::string("none");
}

bool IsUp(const char* path) { return brume::CanvasManager::IsSpecificUIShown(path) != nullptr; }

template <class T>
T* Shown(const char* path) {
    return dynamic_cast<T*>(brume::CanvasManager::IsSpecificUIShown(path));
}

// The null check comes first because a screen's button reference may be empty.
bool Visible(const engine::Ref<engine::Button>& button) {
    return button.get() != nullptr && button->gameObject().activeInHierarchy() && button->interactable();
}

// Only the slot's first id is looked up; an empty slot, an unloaded table or an unknown id gives
// "?", so the report line can still be printed.
std::string FighterName(const std::vector<std::int32_t>& slot) {
    const auto& table = game::ConfigDataManager::configFighter;
    const game::ConfigFighterRecord* row = table && !slot.empty() ? table->GetRecord(slot[0]) : nullptr;
    return row ? row->name : std::string("?");
}

// The main menu on top, its opening done, nothing over it.
bool MenuIsBack() {
    const brume::BaseUIMenu* top = brume::CanvasManager::GetCurrentMenu();
    return top != nullptr && top->UIIdentifier == game::GlobalInfo::UIChooseFighterMenu &&
           top->MenuActiveTime > 0.5f;
}

class MenuFight {
public:
    MenuFight(engine::Runtime& runtime) : runtime_(runtime) {}

    void Play(int index, int count, std::ostream& out) {
        game::GameData& profile = *game::GameData::I();
        // Read before settling on the menu, so the printed story and gold changes also cover
        // whatever the popups closed on the way grant or take.
        const int storyBefore = profile.GetStoryModeProgress();
        const int goldBefore = profile.GetSoftCurrency();
        SettleOnMenu();
        TapFight();
        Fight();
        BackToMenu();
        out << fmt::format(
            "fight: {}/{} {} vs {} in arena {}: p{} wins by KO at frame {}, matches {}, story {} -> {}, gold "
            "{} -> "
            "{}, hash {}\n",
            index, count, playerName_, opponentName_, arena_, winner_, koFrame_, profile.GetMatchCount(),
            storyBefore, profile.GetStoryModeProgress(), goldBefore, profile.GetSoftCurrency(),
            engine::StateDigest::ToHex(hash_));
    }

private:
    void Tick() { runtime_.Tick(engine::FrameClock::kDefaultFrame); }

    // Popups over the main menu (an offer of the opening chain) are declined.
    void SettleOnMenu() {
        // The test precedes the tick, so a menu that is already back costs no frame.
        for (int frame = 0; !MenuIsBack(); ++frame) {
            if (frame >= kMenuLimitFrames)
                throw RunError("the main menu did not come back; top screen " + TopScreen());
            // With kChoiceEvery at 20 the choices fall on frames 19, 39, 59 and so on, which gives
            // a new screen some frames before the first press.
            if (frame % kChoiceEvery == kChoiceEvery - 1) TakePlainChoice();
            Tick();
        }
    }

    void TapFight() {
        auto* menu = Shown<game::ChooseFighterMenu>(game::GlobalInfo::UIChooseFighterMenu);
        if (menu == nullptr || menu->FightButton.get() == nullptr)
            throw RunError("the main menu has no Fight button; top screen " + TopScreen());
        engine::DigestRegistry& digest = engine::DigestRegistry::Current();
        // The digest chain restarts just before the tap, so the printed hash leaves out the menu
        // frames before it, whose number can vary with the popups declined.
        digest.RestartChain();
        digest.SetTracking(true);
        engine::Ui::Tap(*menu->FightButton);
    }

    void Fight() {
        // The same object plays every fight, and the loop below runs only while winner_ is 0, so
        // the last result has to be cleared.
        winner_ = 0;
        koFrame_ = 0;
        const engine::SubscriptionToken pushed =
            brume::CanvasManager::EventOnMenuPushed.Subscribe([this](brume::BaseUIMenu* screen) {
                // The first result popup decides the winner; screens pushed after it change
                // nothing.
                if (winner_ != 0 || screen == nullptr) return;
                if (screen->UIIdentifier == game::GlobalInfo::UIWinPopup) winner_ = 1;
                if (screen->UIIdentifier == game::GlobalInfo::UILosePopup) winner_ = 2;
            });
        int fought = 0;
        for (int frame = 0; winner_ == 0; ++frame) {
            // Two limits apply. fought counts only the frames in which the fighters were driven
            // and stops at 36000; frame counts all of them, tutorial and waiting included, and
            // stops at 39600, so a fight that never starts also ends in an error.
            if (fought >= kKnockOutLimitFrames || frame >= kKnockOutLimitFrames + kMenuLimitFrames) {
                brume::CanvasManager::EventOnMenuPushed.Unsubscribe(pushed);
                throw RunError(
                    fmt::format("no knock-out after 10 minutes of game time; top screen {}", TopScreen()));
            }
            // The presses are made before the tick so that this frame's input sample takes them.
            // Only driven frames count towards the knock-out frame.
            if (DriveFrame(frame)) ++fought;
            Tick();
        }
        brume::CanvasManager::EventOnMenuPushed.Unsubscribe(pushed);
        koFrame_ = fought;
        // The chain is read while tracking is still on, so it ends with the frame in which the
        // result popup came up.
        hash_ = engine::DigestRegistry::Current().chain();
        engine::DigestRegistry::Current().SetTracking(false);
        // The driver refers to this fight's two characters; the next fight has to build its own.
        driver_.reset();
    }

    // One frame of the way into the fight and of the fight; true while the fighters are let go.
    bool DriveFrame(int frame) {
        // The checks run from what lies over the fight down to the fight itself: booster popup,
        // tutorial's end popup, tutorial menu, then battle. An early return of false keeps that
        // frame out of the knock-out count.
        if (auto* booster = Shown<game::BoosterPopup>(game::GlobalInfo::UIBoosterPopup)) {
            if (frame % kChoiceEvery == kChoiceEvery - 1 && Visible(booster->FightButton))
                engine::Ui::Tap(*booster->FightButton);
            return false;
        }
        if (auto* done = Shown<game::DoneTutorialBattlePopup>(game::GlobalInfo::UIDoneTutorialBattlePopup)) {
            if (frame % kChoiceEvery == kChoiceEvery - 1 && Visible(done->ContinueButton))
                engine::Ui::Tap(*done->ContinueButton);
            // Without a driver, the next battle builds one for its own characters and reads the
            // names and arena again.
            driver_.reset();
            return false;
        }
        if (IsUp(game::GlobalInfo::UITutorialBattleMenu)) {
            PressTutorialControl(frame);
            return false;
        }
        game::BattleManager* battle = game::BattleManager::Find();
        game::BaseCharacter* player = battle ? battle->PlayerCharacter.get() : nullptr;
        game::BaseCharacter* opponent = battle ? battle->EnemyCharacter.get() : nullptr;
        // Until both characters exist, the player is unpaused and the battle menu is shown, the
        // frame is spent waiting and no driver is made.
        if (player == nullptr || opponent == nullptr || player->isPause() ||
            !IsUp(game::GlobalInfo::UIBattleMenu))
            return false;
        // The first driven frame of a battle. The names and the arena are read here once and kept
        // for the report line.
        if (!driver_) {
            driver_ = std::make_unique<ScriptedInputDriver>(*player, *opponent);
            playerName_ = FighterName(game::GameManager::P1FighterID);
            opponentName_ = FighterName(game::GameManager::P2FighterID);
            // During the IsEventNoel event the map id comes from GlobalInfo instead of the
            // profile.
            arena_ = game::GameRemoteConfig::I()->IsEventNoel ? game::GlobalInfo::GetMap_ID
                                                              : game::GameData::I()->GetMiniMap();
        }
        driver_->Step();
        return true;
    }

    // Every control in turn: the one the step teaches takes the press, the others take no touches.
    void PressTutorialControl(int frame) {
        engine::TouchControls& kit = engine::TouchControls::Current();
        // One round lasts 100 frames: the stick is pushed at 0 and released at 10, then ATK is
        // tapped at 20, BLOCK at 40, KI at 60 and ULTIMATE at 80. At 40 the index is 40 / 20 - 1 =
        // 1, which is BLOCK. The factor 5 is the stick plus the four buttons, so it has to change
        // along with kTutorialButtons.
        const int phase = frame % (kChoiceEvery * 5);
        if (phase == 0) kit.MoveStick(ScriptedInputDriver::kStick, {1.0f, 0.0f});
        if (phase == kChoiceEvery / 2) kit.ReleaseStick(ScriptedInputDriver::kStick);
        if (phase % kChoiceEvery == 0 && phase > 0) kit.TapButton(kTutorialButtons[phase / kChoiceEvery - 1]);
    }

    void BackToMenu() {
        // The count starts afresh at the knock-out, so this wait has its own 3600 frames however
        // long the fight took.
        for (int frame = 0; !MenuIsBack(); ++frame) {
            if (frame >= kMenuLimitFrames)
                throw RunError("no main menu 60 s after the knock-out; top screen " + TopScreen());
            if (frame % kChoiceEvery == kChoiceEvery - 1) TakePlainChoice();
            Tick();
        }
    }

    // On the top screen: the win popup's claim when it offers a fighter, the tutorial's continue,
    // else the back key, which every other popup around a fight takes as its plain choice (no
    // thanks, continue, close).
    void TakePlainChoice() {
        brume::BaseUIMenu* top = brume::CanvasManager::GetCurrentMenu();
        // A win popup without a usable claim button falls through to the back key below.
        if (auto* win = dynamic_cast<game::WinPopup*>(top); win && Visible(win->ClaimButton)) {
            engine::Ui::Tap(*win->ClaimButton);
            return;
        }
        // Returns even while the button cannot be pressed yet, so this popup is never sent the
        // back key; a later choice tries again.
        if (auto* done = dynamic_cast<game::DoneTutorialBattlePopup*>(top)) {
            if (Visible(done->ContinueButton)) engine::Ui::Tap(*done->ContinueButton);
            return;
        }
        // With no popup shown nothing is pressed, and the caller simply lets time pass.
        if (brume::CanvasManager::IsPopupShown()) engine::Keyboard::Current().TapKey(engine::KeyCode::Escape);
    }

    engine::Runtime& runtime_;
    std::unique_ptr<ScriptedInputDriver> driver_;
    std::string playerName_;
    std::string opponentName_;
    int arena_ = 0;
    // 0 while undecided, 1 for the player, 2 for the opponent.
    int winner_ = 0;
    int koFrame_ = 0;
    std::uint64_t hash_ = 0;
};

// Between the first two fights: every entry button of the main menu pressed once, in the order of
// the table. What opens gets its plain choice (the back key on a popup, the Back button or the back
// key on a screen) until the main menu is back. A hidden or untouchable entry (fusion's, those an
// ads-pack build hides) is pressed through its handler, as the button would.
class MenuTour {
public:
    explicit MenuTour(engine::Runtime& runtime) : runtime_(runtime) {}

    void Run() {
        using game::ChooseFighterMenu;
        // Pairs a pointer to the menu's button member with the handler to call when that button
        // cannot be tapped.
        struct Entry {
            const char* name;
            engine::Ref<engine::Button> ChooseFighterMenu::*button;
            void (*handler)(ChooseFighterMenu&);
        };
        static const Entry kEntries[] = {
            {"settings", &ChooseFighterMenu::SettingButton, [](ChooseFighterMenu& m) { m.Setting(); }},
            {"skin", &ChooseFighterMenu::SkinButton, [](ChooseFighterMenu& m) { m.Skin(); }},
            {"shop", &ChooseFighterMenu::ShopButton, [](ChooseFighterMenu& m) { m.Shop(); }},
            {"tournament", &ChooseFighterMenu::TournamentButton,
             [](ChooseFighterMenu& m) { m.Tournament(); }},
            {"remove ads", &ChooseFighterMenu::RemoveAdsButton, [](ChooseFighterMenu& m) { m.RemoveAds(); }},
            {"daily tasks", &ChooseFighterMenu::DailyTaskButton, [](ChooseFighterMenu& m) { m.DailyTask(); }},
            {"fusion", &ChooseFighterMenu::FusionButton, [](ChooseFighterMenu& m) { m.Fusion(); }},
            {"battle pass", &ChooseFighterMenu::BattlePassButton,
             [](ChooseFighterMenu& m) { m.BattlePass(); }},
            {"login calendar", &ChooseFighterMenu::DailyRewardButton,
             [](ChooseFighterMenu& m) { m.DailyReward({}); }},
            {"dice board", &ChooseFighterMenu::DiceEventButton, [](ChooseFighterMenu& m) { m.DiceEvent(); }},
        };
        for (const Entry& entry : kEntries) {
            // For the first entry this clears offers lying over the menu; after that, Press has
            // already waited for the menu.
            Settle();
            // Looked up again for each entry, so no menu pointer is kept across the screens opened
            // in between.
            auto* menu = Shown<ChooseFighterMenu>(game::GlobalInfo::UIChooseFighterMenu);
            if (menu == nullptr) throw RunError("the main menu is gone; top screen " + TopScreen());
            Press(entry.name, (menu->*entry.button).get(), [&] { entry.handler(*menu); });
        }
        Settle();
    }

private:
    void Tick() { runtime_.Tick(engine::FrameClock::kDefaultFrame); }

    // The menu on top with nothing over it; the opening chain's offers are declined.
    void Settle() {
        for (int frame = 0; !MenuIsBack(); ++frame) {
            if (frame >= kMenuLimitFrames)
                throw RunError("the main menu did not come back; top screen " + TopScreen());
            if (frame % kChoiceEvery == kChoiceEvery - 1) BackOut();
            Tick();
        }
    }

    template <class Handler>
    void Press(const char* name, engine::Button* button, Handler&& handler) {
        bool opened = false;
        // Subscribed before the press, because the screen may be pushed during the tap or the
        // handler itself. The handler captures a local by reference, so it is removed before this
        // method returns or throws its own errors.
        const engine::SubscriptionToken pushed = brume::CanvasManager::EventOnMenuPushed.Subscribe(
            [&opened](brume::BaseUIMenu*) { opened = true; });
        if (button != nullptr && engine::Ui::CheckTap(*button) == engine::TapBlock::None) {
            engine::Ui::Tap(*button);
        } else {
            handler();
        }
        int frame = 0;
        // The menu can still be on top right after the press, so MenuIsBack alone would end the
        // wait at once; a push has to be seen first.
        for (; !(opened && MenuIsBack()); ++frame) {
            if (frame >= kMenuLimitFrames) break;
            // Nothing is backed out of until something has opened.
            if (opened && frame % kChoiceEvery == kChoiceEvery - 1) BackOut();
            Tick();
        }
        brume::CanvasManager::EventOnMenuPushed.Unsubscribe(pushed);
        // Tested before the time limit, because an entry that opens nothing also runs into that
        // limit and would otherwise get the wrong message.
        if (!opened) throw RunError(fmt::format("the main menu's {} entry opened nothing", name));
        if (frame >= kMenuLimitFrames)
            throw RunError(
                fmt::format("no main menu 60 s after its {} entry; top screen {}", name, TopScreen()));
    }

    // The plain way out of the top screen: the back key on a popup, its visible Back (or Close)
    // button on a screen. A screen still there at the next try gets the other of the two.
    void BackOut() {
        brume::BaseUIMenu* top = brume::CanvasManager::GetCurrentMenu();
        // The main menu itself never gets the back key from here.
        if (top == nullptr || top->UIIdentifier == game::GlobalInfo::UIChooseFighterMenu) return;
        // Counts the tries in a row on the same top screen; a different one starts again at 0.
        tries_ = top == lastTop_ ? tries_ + 1 : 0;
        lastTop_ = top;
        const bool buttonFirst = !brume::CanvasManager::IsPopupShown();
        // A screen (buttonFirst true) gets its button on tries 0, 2, 4 and the key on the odd
        // ones; a popup gets the reverse. When no usable button is found, the loop falls through
        // to the key.
        if ((tries_ % 2 == 0) == buttonFirst) {
            for (engine::Button* button : top->gameObject().GetComponentsInChildren<engine::Button>()) {
                const std::string& name = button->gameObject().name();
                // rfind with position 0 matches only at the start, so "BackButton" counts and
                // "GoBack" does not.
                if ((name.rfind("Back", 0) == 0 || name.rfind("Close", 0) == 0) &&
                    engine::Ui::CheckTap(*button) == engine::TapBlock::None) {
                    engine::Ui::Tap(*button);
                    return;
                }
            }
        }
        engine::Keyboard::Current().TapKey(engine::KeyCode::Escape);
    }

    engine::Runtime& runtime_;
    const brume::BaseUIMenu* lastTop_ = nullptr;  // compared, never followed
    int tries_ = 0;
};

}  // namespace

void PlayMenuFights(engine::Runtime& runtime, int fights, std::ostream& out) {
    MenuFight fight(runtime);
    // The numbering starts at 1 for the report line, and a count of 0 or less plays nothing.
    for (int k = 1; k <= fights; ++k) {
        fight.Play(k, fights, out);
        // With a single fight there is no gap to fill, so the tour is skipped.
        if (k == 1 && fights > 1) MenuTour(runtime).Run();
    }
}

}  // namespace duel
