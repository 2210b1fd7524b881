// The main menu's entry buttons and the popup chain of its refresh. The screens they open are
// stood in for by a screen that only records what it was opened with.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/res/RegisterComponent.h"
#include "engine/ui/Ui.h"
#include "game/data/DailyRewardManager.h"
#include "game/services/GameAds.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"
#include "game/ui/roster/ChooseFighterMenu.h"
#include "game/ui/roster/RosterWorld.h"

namespace game {
namespace {

// A screen that stays open and keeps the values of each opening.
class RecordingScreen : public brume::BaseUIMenu {
public:
    struct Opening {
        std::string path;
        brume::InitParams params;
    };
    // Static, so that a test can read the openings without holding the screens, even after they
    // have closed. The list therefore outlives each world, and EntriesWorld empties it when it is
    // built.
    static inline std::vector<Opening> openings;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu)

    void Init(const brume::InitParams& initParams) override {
        BaseUIMenu::Init(initParams);
        openings.push_back({UIIdentifier, initParams});
    }
};

// The values of an opening as texts: a record's fighter, a text, a flag, an action or nothing.
std::vector<std::string> Described(const brume::InitParams& params) {
    std::vector<std::string> out;
    for (const std::any& value : params) {
        // An empty value and an empty action are told apart: the first becomes "null", the second
        // "no action". The pointer form of any_cast gives null on another type and does not throw,
        // so the types can be tried in turn. The match is exact: a text stored as a char pointer
        // ends up as "?".
        if (!value.has_value()) {
            out.push_back("null");
        } else if (const auto* row = std::any_cast<ConfigFighterRecord>(&value)) {
            out.push_back("row " + std::to_string(row->id));
        } else if (const auto* text = std::any_cast<std::string>(&value)) {
            out.push_back(*text);
        } else if (const auto* flag = std::any_cast<bool>(&value)) {
            out.push_back(*flag ? "true" : "false");
        } else if (const auto* action = std::any_cast<std::function<void()>>(&value)) {
            out.push_back(*action ? "action" : "no action");
        } else {
            out.push_back("?");
        }
    }
    return out;
}

// EntriesWorld makes a recording template for each path listed here. A screen outside the list is
// not recorded, so checks that count all openings speak for these paths alone.
const char* const kRecordedPaths[] = {
    GlobalInfo::UISettingPopup,        GlobalInfo::UISkinMenu,         GlobalInfo::UIShopMenu,
    GlobalInfo::UIRemoveAdsPopup,      GlobalInfo::UIDailyTaskPopup,   GlobalInfo::UIFusionMenu,
    GlobalInfo::UIBattlePassMenu,      GlobalInfo::UIDailyRewardPopup, GlobalInfo::UIDiceEventMenu,
    GlobalInfo::UIMessagePopup,        GlobalInfo::UITournamentMenu,   GlobalInfo::UIIAPPackPopup,
    GlobalInfo::UIRemoveAdsLimitPopup,
};

class EntriesWorld : public roster_world::RosterWorld {
public:
    EntriesWorld() {
        // A world is built for every test and often for every case, but a function-local static is
        // set up once per process, so the component is registered a single time.
        static const bool registered = [] {
            engine::RegisterComponent<RecordingScreen, brume::BaseUIMenu>("RecordingScreen");
            return true;
        }();
        (void)registered;
        RecordingScreen::openings.clear();
        for (const char* path : kRecordedPaths) {
            // Paths that begin with "Popup/" go on layer 2 and the others, such as menus, on layer
            // 1.
            const bool popup = std::string(path).rfind("Popup/", 0) == 0;
            // For a popup the pieces join to {"type": "Template", "components": {"RectTransform":
            // {}, "RecordingScreen": {"_UILayer": 2}}}. The last piece closes all three open
            // braces.
            harness().resources().AddText(
                std::string("UI/") + path,
                std::string(
                    R"({"type": "Template", "components": {"RectTransform": {}, "RecordingScreen": )") +
                    R"({"_UILayer": )" + (popup ? "2" : "1") + "}}}");
        }
    }

    // A calendar of 30 days with today at `indexDay` (-1: no day yet), nothing claimed.
    void SetCalendar(std::int32_t indexDay) {
        auto table = std::make_shared<ConfigDailyReward>();
        table->records.resize(30);
        ConfigDataManager::configDailyReward = table;
        // Both saved day numbers are today's, so the data does not look as if it came from an
        // earlier day and `indexDay` is the day the menu finds.
        const std::string today = std::to_string(daily().GetCurrentDay());
        daily().SetData(R"({"CurrentDay":)" + today + R"(,"BackupIndexDay":)" + today + R"(,"IndexDay":)" +
                        std::to_string(indexDay) + "}");
        // Adds one unclaimed flag for each of the 30 records, once the saved data is loaded.
        daily().AddStatusClaim(30);
    }

    // The openings of one path, in order.
    static std::vector<RecordingScreen::Opening> OpeningsOf(const std::string& path) {
        std::vector<RecordingScreen::Opening> found;
        for (const auto& opening : RecordingScreen::openings) {
            if (opening.path == path) found.push_back(opening);
        }
        return found;
    }

    static void Close(const char* path) {
        // Does nothing when the path is not shown, so a loop can call it after every run, whether
        // or not an offer came up. It does not run the action the screen was opened with.
        if (brume::BaseUIMenu* screen = Shown(path)) screen->Pop();
    }
};

// --- The popup chain --------------------------------------------------------------------------------

TEST(ChooseFighterMenuChain, TheCalendarOpensByItselfOnlyAfterAMatchWhileTodayIsUnclaimed) {
    struct Case {
        int matches;
        std::int32_t indexDay;
        bool claimedToday;
        bool opens;
    };
    const Case cases[] = {
        {0, 0, false, false},  // a new profile: no match played yet
        {1, 0, false, true},
        {1, 4, true, false},
        {1, -1, false, false},  // before the first day check there is no day to claim
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps one case's openings and match count out of the next.
        EntriesWorld world;
        world.SetCalendar(c.indexDay);
        if (c.claimedToday) world.daily().SetStatusClaim(c.indexDay);
        for (int i = 0; i < c.matches; ++i) world.profile().AddMatchCount();
        ChooseFighterMenu* menu = world.Open();
        const auto calendar = EntriesWorld::OpeningsOf(GlobalInfo::UIDailyRewardPopup);
        ASSERT_EQ(calendar.size(), c.opens ? 1u : 0u) << "matches " << c.matches << ", day " << c.indexDay;
        // The flag tells that the automatic opening is still to come, not that the calendar is up:
        // it is false once the calendar has opened and true when it has not.
        EXPECT_EQ(menu->isShowPopupDailyReward(), !c.opens);
        if (c.opens) {
            EXPECT_EQ(Described(calendar[0].params), std::vector<std::string>{"action"});
        }
    }
}

TEST(ChooseFighterMenuChain, TheCalendarHoldsTheRestOfTheChainUntilItCloses) {
    EntriesWorld world;
    world.SetCalendar(0);
    world.profile().AddMatchCount();
    // Set before the menu opens, so both the calendar and the remove-ads offer are due in the same
    // refresh and the calendar has to win.
    GlobalInfo::IsShowRemoveAds = true;
    world.Open();
    EXPECT_TRUE(EntriesWorld::OpeningsOf(GlobalInfo::UIRemoveAdsPopup).empty()) << "one popup at a time";

    const auto calendar = EntriesWorld::OpeningsOf(GlobalInfo::UIDailyRewardPopup);
    ASSERT_EQ(calendar.size(), 1u);
    EntriesWorld::Close(GlobalInfo::UIDailyRewardPopup);
    // The recording screen does not call its action by itself, so the test does what the calendar
    // does on closing. That call carries the chain on to the remove-ads step.
    std::any_cast<std::function<void()>>(calendar[0].params[0])();
    EXPECT_EQ(EntriesWorld::OpeningsOf(GlobalInfo::UIRemoveAdsPopup).size(), 1u);
    EXPECT_FALSE(GlobalInfo::IsShowRemoveAds);
}

TEST(ChooseFighterMenuChain, TheCalendarOpensByItselfOncePerRunEvenAcrossMidnight) {
    EntriesWorld world;
    world.SetCalendar(0);
    world.profile().AddMatchCount();
    ChooseFighterMenu* menu = world.Open();
    // The action is left uncalled here, since this test looks only at how often the calendar
    // opens.
    EntriesWorld::Close(GlobalInfo::UIDailyRewardPopup);

    world.harness().clock().Advance(24 * 3600.0);
    world.daily().CheckReset();
    // The new day is unclaimed and a match has been played, so the calendar would be due again.
    // These two checks make sure that only the once-per-run rule can hold it back below.
    ASSERT_EQ(world.daily().GetIndexDay(), 1);
    ASSERT_FALSE(world.daily().IsClaimedToday());
    menu->Pop();
    menu = world.Open();
    EXPECT_EQ(EntriesWorld::OpeningsOf(GlobalInfo::UIDailyRewardPopup).size(), 1u);

    // Its button opens it at any time, with no action.
    engine::Ui::Tap(*menu->DailyRewardButton);
    world.harness().RunFrames(2);
    const auto calendar = EntriesWorld::OpeningsOf(GlobalInfo::UIDailyRewardPopup);
    ASSERT_EQ(calendar.size(), 2u);
    EXPECT_EQ(Described(calendar[1].params), std::vector<std::string>{"no action"});
}

TEST(ChooseFighterMenuChain, TheRemoveAdsFlagOpensItsOfferOnceAndTheWinterPackInWinter) {
    // The same flag leads to one of two offers: the remove-ads popup normally, the pack popup with
    // "removeads" as its first value in winter. Each pass also checks that the other one stayed
    // shut.
    for (bool winter : {false, true}) {
        EntriesWorld world;
        GameRemoteConfig::I()->IsEventNoel = winter;
        GlobalInfo::IsShowRemoveAds = true;
        ChooseFighterMenu* menu = world.Open();
        EXPECT_FALSE(GlobalInfo::IsShowRemoveAds);
        const auto remove = EntriesWorld::OpeningsOf(GlobalInfo::UIRemoveAdsPopup);
        const auto pack = EntriesWorld::OpeningsOf(GlobalInfo::UIIAPPackPopup);
        if (winter) {
            EXPECT_TRUE(remove.empty());
            ASSERT_EQ(pack.size(), 1u);
            EXPECT_EQ(Described(pack[0].params), (std::vector<std::string>{"removeads", "null"}));
        } else {
            EXPECT_TRUE(pack.empty());
            ASSERT_EQ(remove.size(), 1u);
            EXPECT_EQ(Described(remove[0].params), std::vector<std::string>{"null"});
        }
        // Runs the chain a second time in the same world. The count stays at 1 because the first
        // run cleared the flag.
        menu->UpdateUI();
        EXPECT_EQ(EntriesWorld::OpeningsOf(winter ? GlobalInfo::UIIAPPackPopup : GlobalInfo::UIRemoveAdsPopup)
                      .size(),
                  1u)
            << "the flag was spent";
    }
}

// A new profile reaches the remove-ads step at once, with its visit counter at 0: in ads-pack mode
// the limited offer is due; while its ad-free fights run the chain stops there without a popup.
TEST(ChooseFighterMenuChain, ANewProfileInAdsPackModeIsOfferedTheLimitedOfferAtOnce) {
    for (bool adFreeRunning : {false, true}) {
        EntriesWorld world;
        GameRemoteConfig::I()->ShowIAP_Ads = true;
        world.profile().SetIsActiveRemoveAdsLimit(true);
        world.profile().SetCounterShowAdsRemoveAdsLimit(adFreeRunning ? 3 : 0);  // ad-free fights left
        // Progress 5 is past the level where the pack step starts counting. Without it the counter
        // would be 0 in any case, and the last check would prove nothing.
        world.profile().SetStoryModeProgress(5);
        ChooseFighterMenu* menu = world.Open();
        // A new profile has played no match, so the chain passes the calendar and goes on to the
        // offers.
        EXPECT_TRUE(EntriesWorld::OpeningsOf(GlobalInfo::UIDailyRewardPopup).empty());
        EXPECT_EQ(EntriesWorld::OpeningsOf(GlobalInfo::UIRemoveAdsLimitPopup).size(), adFreeRunning ? 0u : 1u)
            << "ad-free fights running " << adFreeRunning;
        EXPECT_EQ(menu->counterVisitPack(), 0) << "the chain ended before the pack step";
    }
}

TEST(ChooseFighterMenuChain, AnOfferAlreadyOpenIsNotOpenedAgainAndTheChainGoesOn) {
    EntriesWorld world;
    world.profile().SetStoryModeProgress(5);
    ChooseFighterMenu* menu = world.Open();
    // The refresh on opening already counted once. This is the base for the 2 expected at the end.
    ASSERT_EQ(menu->counterVisitPack(), 1);
    // Opened by hand, this is the one opening that the count below allows, so the refresh itself
    // must add none.
    brume::CanvasManager::Push(GlobalInfo::UIRemoveAdsPopup, {std::any()});
    GlobalInfo::IsShowRemoveAds = true;
    menu->UpdateUI();
    EXPECT_EQ(EntriesWorld::OpeningsOf(GlobalInfo::UIRemoveAdsPopup).size(), 1u);
    // The flag is spent even though the refresh opened nothing; otherwise the offer would come up
    // later, once this one is closed.
    EXPECT_FALSE(GlobalInfo::IsShowRemoveAds);
    EXPECT_EQ(menu->counterVisitPack(), 2) << "the chain reached the pack step";
}

TEST(ChooseFighterMenuChain, WithAdsRemovedNoRemoveAdsOfferOpensAndTheEntryHides) {
    // The mode decides which remove-ads offer would be due, so both are tried with every trigger
    // set: the flag, the limited offer and the mode.
    for (bool adsPackMode : {false, true}) {
        EntriesWorld world;
        GameAds::I()->PurchaseRemoveAds();
        GameRemoteConfig::I()->ShowIAP_Ads = adsPackMode;
        world.profile().SetIsActiveRemoveAdsLimit(true);
        GlobalInfo::IsShowRemoveAds = true;
        ChooseFighterMenu* menu = world.Open();
        EXPECT_TRUE(EntriesWorld::OpeningsOf(GlobalInfo::UIRemoveAdsPopup).empty());
        EXPECT_TRUE(EntriesWorld::OpeningsOf(GlobalInfo::UIRemoveAdsLimitPopup).empty());
        // Looks at the whole chain of parents, so it holds whether the button itself or an object
        // above it is switched off.
        EXPECT_FALSE(menu->RemoveAdsButton->gameObject().activeInHierarchy())
            << "ads-pack mode " << adsPackMode;
    }
}

TEST(ChooseFighterMenuChain, ThePackOfferIsDueOnEveryThirdCountedRunPastLevelThree) {
    // Progress 3 is the last value at which nothing is counted and 4 the first at which runs
    // count.
    for (std::int32_t progress : {3, 4}) {
        EntriesWorld world;
        GlobalInfo::ListShowPack = {"starterpack"};
        // The pack is listed and marked as not owned, so it can be offered and only the counter
        // decides when.
        GameIAP::I()->IAPPackOwnedList.Set("starterpack", false);
        world.profile().SetStoryModeProgress(progress);
        ChooseFighterMenu* menu = world.Open();
        std::vector<int> offeredAt;  // the counter's value at the runs that offered the pack
        // Opening the menu was the first run and took the counter from 0 to 1. The seven runs here
        // start at 1 to 7 and leave it at 8.
        for (int run = 1; run < 8; ++run) {
            // Read before the refresh, because a counted run also raises it. An offer noted as 3
            // thus came up in the run that moved the counter from 3 to 4.
            const int counter = menu->counterVisitPack();
            const size_t before = EntriesWorld::OpeningsOf(GlobalInfo::UIIAPPackPopup).size();
            menu->UpdateUI();
            if (EntriesWorld::OpeningsOf(GlobalInfo::UIIAPPackPopup).size() > before)
                offeredAt.push_back(counter);
            // Each run starts with no pack on screen, so an offer still open cannot hide the next
            // one that is due.
            EntriesWorld::Close(GlobalInfo::UIIAPPackPopup);
        }
        if (progress == 3) {
            EXPECT_EQ(menu->counterVisitPack(), 0);
            EXPECT_TRUE(offeredAt.empty());
        } else {
            EXPECT_EQ(menu->counterVisitPack(), 8);
            // Of the starting values 1 to 7, the multiples of three are 3 and 6.
            EXPECT_EQ(offeredAt, (std::vector<int>{3, 6}));
            EXPECT_EQ(Described(EntriesWorld::OpeningsOf(GlobalInfo::UIIAPPackPopup)[0].params),
                      (std::vector<std::string>{"starterpack", "null"}));
        }
    }
}

// --- Entry buttons ----------------------------------------------------------------------------------

TEST(ChooseFighterMenuEntries, EachEntryOpensItsScreenWithItsValues) {
    struct Case {
        const char* entry;
        std::function<void(ChooseFighterMenu&)> press;
        const char* path;
        std::vector<std::string> values;
        bool menuCloses;
    };
    // The table is written before any menu exists, so it names a button by its member pointer. The
    // returned function applies that pointer to the menu it is given later and taps the button.
    // Fusion has no such entry in the table and is called as a method.
    const auto tap = [](engine::Ref<engine::Button> ChooseFighterMenu::*button) {
        return [button](ChooseFighterMenu& menu) { engine::Ui::Tap(*(menu.*button)); };
    };
    const Case cases[] = {
        {"settings", tap(&ChooseFighterMenu::SettingButton), GlobalInfo::UISettingPopup, {}, false},
        {"skin",
         tap(&ChooseFighterMenu::SkinButton),
         GlobalInfo::UISkinMenu,
         {"row 1", "Menu/ChooseFighterMenu"},
         true},
        {"shop", tap(&ChooseFighterMenu::ShopButton), GlobalInfo::UIShopMenu, {}, true},
        {"remove ads",
         tap(&ChooseFighterMenu::RemoveAdsButton),
         GlobalInfo::UIRemoveAdsPopup,
         {"null"},
         false},
        {"tasks", tap(&ChooseFighterMenu::DailyTaskButton), GlobalInfo::UIDailyTaskPopup, {}, false},
        {"fusion", [](ChooseFighterMenu& menu) { menu.Fusion(); }, GlobalInfo::UIFusionMenu, {}, true},
        {"pass", tap(&ChooseFighterMenu::BattlePassButton), GlobalInfo::UIBattlePassMenu, {}, true},
        {"calendar",
         tap(&ChooseFighterMenu::DailyRewardButton),
         GlobalInfo::UIDailyRewardPopup,
         {"no action"},
         false},
        {"dice", tap(&ChooseFighterMenu::DiceEventButton), GlobalInfo::UIDiceEventMenu, {}, true},
    };
    for (const Case& c : cases) {
        EntriesWorld world;
        GameRemoteConfig::I()->ShowBattlePass = true;
        ChooseFighterMenu* menu = world.Open();
        c.press(*menu);
        world.harness().RunFrames(60);
        const auto opened = EntriesWorld::OpeningsOf(c.path);
        ASSERT_EQ(opened.size(), 1u) << c.entry;
        EXPECT_EQ(Described(opened[0].params), c.values) << c.entry;
        // Counts the openings of all recorded paths together, so a press that also brought up a
        // second screen would fail here.
        EXPECT_EQ(RecordingScreen::openings.size(), 1u) << c.entry << ": nothing else opens";
        // Popups leave the menu active beneath them, while full screens such as the shop or the
        // skin menu switch it off.
        EXPECT_EQ(menu->gameObject().activeSelf(), !c.menuCloses) << c.entry;
    }
}

// Tapping the tile of a locked fighter changes what is on display but not who the player fights
// with. The skin screen must get the displayed fighter, 2, while the selection and the saved last
// choice stay at 1.
TEST(ChooseFighterMenuEntries, TheSkinEntryShowsTheFighterOnDisplayWhilePlayerOneStays) {
    EntriesWorld world;
    ChooseFighterMenu* menu = world.Open();
    for (FighterItems* tile : menu->fighterItems()) {
        if (tile->GetConfig().id == 2) engine::Ui::Tap(*tile->FighterButton);
    }
    world.harness().RunFrames(30);
    ASSERT_EQ(menu->currentTile()->GetConfig().id, 2);
    // If fighter 2 were unlocked, the tap could select it as well, and the test would no longer
    // tell display and selection apart.
    ASSERT_FALSE(world.profile().IsUnlockedFighter(2));

    engine::Ui::Tap(*menu->SkinButton);
    world.harness().RunFrames(60);
    const auto opened = EntriesWorld::OpeningsOf(GlobalInfo::UISkinMenu);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(Described(opened[0].params), (std::vector<std::string>{"row 2", "Menu/ChooseFighterMenu"}));
    EXPECT_EQ(GameManager::P1FighterID[0], 1);
    EXPECT_EQ(world.profile().LastSelectFighter().front(), 1);
}

TEST(ChooseFighterMenuEntries, TheTournamentOpensFromLevelTwentyForAnUnlockedFighter) {
    struct Case {
        std::int32_t progress;
        std::int32_t shown;
        const char* path;
        std::vector<std::string> values;
    };
    // Each case changes one condition: level 19 with an unlocked fighter is refused for the level,
    // level 20 with locked fighter 2 is refused for the fighter, and level 20 with fighter 1 gets
    // in.
    const Case cases[] = {
        {19, 1, GlobalInfo::UIMessagePopup, {"Tournament", "Win Level 20 To Play Tournament!", "null"}},
        {20, 2, GlobalInfo::UIMessagePopup, {"Tournament", "You must unlock this character!", "null"}},
        {20, 1, GlobalInfo::UITournamentMenu, {"true"}},
    };
    for (const Case& c : cases) {
        EntriesWorld world;
        world.profile().SetStoryModeProgress(c.progress);
        ChooseFighterMenu* menu = world.Open();
        for (FighterItems* tile : menu->fighterItems()) {
            // Fighter 1 is on display when the menu opens, so it needs no tap.
            if (tile->GetConfig().id == c.shown && c.shown != 1) engine::Ui::Tap(*tile->FighterButton);
        }
        world.harness().RunFrames(30);
        engine::Ui::Tap(*menu->TournamentButton);
        world.harness().RunFrames(60);
        ASSERT_EQ(RecordingScreen::openings.size(), 1u) << c.progress << ", fighter " << c.shown;
        EXPECT_EQ(RecordingScreen::openings[0].path, c.path);
        EXPECT_EQ(Described(RecordingScreen::openings[0].params), c.values);
        // Making one side a std::string compares the texts; two plain char pointers would be
        // compared by address.
        const bool opened = c.path == std::string(GlobalInfo::UITournamentMenu);
        // A refused press must leave the game mode at VERSUS, or the next ordinary fight would
        // start as a tournament.
        EXPECT_EQ(world.profile().CurrentGameMode(), opened ? GameMode::TOURNAMENT : GameMode::VERSUS);
        EXPECT_EQ(menu->gameObject().activeSelf(), !opened);
    }
}

TEST(ChooseFighterMenuEntries, TheTaskEntryHidesOnlyWhenEveryTaskOfTheDayIsClaimed) {
    struct Case {
        std::vector<bool> claimed;
        bool shown;
    };
    // With no tasks at all it would hold trivially that every one is claimed, yet the entry stays.
    // One claimed task of two keeps it as well, and two of two hide it.
    const Case cases[] = {{{}, true}, {{true, false}, true}, {{true, true}, false}};
    for (const Case& c : cases) {
        EntriesWorld world;
        // The task list gets one blank record for each flag in the case, and it is filled before
        // the claim flags are added so that their numbers agree.
        GlobalInfo::ConfigTask.assign(c.claimed.size(), ConfigDailyTaskRecord{});
        world.daily().AddStatusClaimDaily();
        for (size_t i = 0; i < c.claimed.size(); ++i) {
            if (c.claimed[i]) world.daily().ClaimDailyTask(static_cast<std::int32_t>(i));
        }
        ChooseFighterMenu* menu = world.Open();
        // The button's parent is what gets hidden, so the button's own active flag would not show
        // the change.
        EXPECT_EQ(menu->DailyTaskButton->gameObject().parent()->activeSelf(), c.shown) << c.claimed.size();
    }
}

}  // namespace
}  // namespace game
