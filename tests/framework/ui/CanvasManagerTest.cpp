/*
 * Exercises the screen stack end to end: screens are loaded from JSON templates, pushed onto one
 * of four layers, popped into per-path pools or destroyed, timed for analytics and offered the
 * back key. ProbeScreen writes its callbacks into a shared recorder, so call order can be compared
 * as text. The fixture registers component types and adds probe templates before it creates a
 * canvas carrying a CanvasManager. Tests that push screens call StartOn first, because it sets the
 * resource root that pushed paths are relative to.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Keyboard.h"
#include "engine/io/Log.h"
#include "engine/media/RegisterMediaComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/res/RegisterComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/testkit/EventRecorder.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiComponents.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/RegisterFrameworkUiComponents.h"
#include "framework/ui/SystemLoadingPopup.h"
#include "support/framework/TrackingTestKit.h"

namespace brume {
namespace {

using engine::Keyboard;
using engine::KeyCode;
using engine::LogLevel;
using engine::SceneObject;
using engine::testkit::EventRecorder;
using engine::testkit::Harness;
using engine::testkit::Logged;
using engine::testkit::Recorded;

// A screen that writes down what happens to it, under the name its template gives it.
class ProbeScreen : public BaseUIMenu {
public:
    // Listed in the reflection macro below so that a template's JSON can set it; it becomes the
    // first argument of each recorded event.
    std::string probeName;
    ENGINE_REFLECT_DERIVED(BaseUIMenu, probeName)

    static inline EventRecorder* events = nullptr;
    // Path pushed from inside this screen's Pop, after it has closed (empty: none).
    static inline std::string pushOnPop;

    // Records whether the screen is already the top one of its own layer while Init runs. Tests
    // expect "listed", meaning the stack must enter a screen in its list before initialising it,
    // so that Init can look itself up.
    void Init(const InitParams& initParams) override {
        const bool findsItself = CanvasManager::GetCurrentMenuByLayer(UILayer()) == this;
        Note("init", Describe(initParams), findsItself ? "listed" : "unlisted");
    }
    // The note is taken before the base closes the screen, which is why "pop" precedes "disable"
    // in the expected records. The exchange empties pushOnPop before the push starts, so one
    // setting opens one screen even when several probes close in a row.
    void Pop() override {
        Note("pop");
        BaseUIMenu::Pop();
        if (!pushOnPop.empty()) CanvasManager::Push(std::exchange(pushOnPop, {}));
    }
    // Records the frame number, which lets the repeat test compare exact frames, and leaves the
    // probe open so a held key can reach it again.
    void HandleSafeChoice() override { Note("back", std::to_string(engine::Time::frameCount())); }

protected:
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }

private:
    template <class... A>
    void Note(const std::string& what, const A&... args) {
        // A null recorder makes the probe silent, so callbacks that arrive after TearDown are
        // harmless to the test.
        if (events) events->Record(what, probeName, args...);
    }
    // Writes the parameters in order between brackets: int and std::string by value, an empty any
    // as null, and other types as a question mark. For example {2, std::string("second"),
    // std::any()} becomes "[2 second null]". A bare string literal would be stored as a character
    // pointer and show as a question mark, so tests must wrap text in std::string.
    static std::string Describe(const InitParams& params) {
        std::string out = "[";
        for (const std::any& p : params) {
            if (out.size() > 1) out += " ";
            if (const int* i = std::any_cast<int>(&p)) {
                out += std::to_string(*i);
            } else if (const std::string* s = std::any_cast<std::string>(&p)) {
                out += *s;
            } else {
                out += p.has_value() ? "?" : "null";
            }
        }
        return out + "]";
    }
};

// Joins the JSON without escaping, so the name must not contain quotes or backslashes. The layer
// is written unchecked, which lets the failure test build a template with layer 7. Passing false
// for active gives a screen whose enable step first runs when a push activates it.
std::string ProbeTemplate(int layer, const std::string& name, bool active = true) {
    return R"({"type": "Template", "active": )" + std::string(active ? "true" : "false") +
           R"(, "components": {"RectTransform": {}, "ProbeScreen": {"_UILayer": )" + std::to_string(layer) +
           R"(, "probeName": ")" + name + R"("}}})";
}

// Keeps the backend's oldest-first order, so reports can be matched to the order in which screens
// closed. The hub's identifiers are already stripped, so counting parameters counts just what the
// menu report itself carries.
std::vector<engine::AnalyticsEvent> MenuReports() {
    std::vector<engine::AnalyticsEvent> out;
    for (const auto& event : testsupport::BackendEvents()) {
        if (event.name == "MENU") out.push_back(event);
    }
    return out;
}

// std::get throws if the parameter is not held as a string, so a report with the wrong type fails
// the test.
std::string ReportName(const engine::AnalyticsEvent& event) {
    return std::get<std::string>(event.parameters.Get("name"));
}

// Sent as a float, which the backend takes widened.
float ReportTime(const engine::AnalyticsEvent& event) {
    return static_cast<float>(std::get<double>(event.parameters.Get("time")));
}

class CanvasManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        engine::RegisterMediaComponents();
        engine::RegisterRenderComponents();
        RegisterFrameworkUiComponents();
        // SetUp runs for each test, but a static local is initialised once per process, so the
        // probe type is registered a single time however many tests run.
        static const bool probeRegistered = [] {
            engine::RegisterComponent<ProbeScreen, BaseUIMenu>("ProbeScreen");
            return true;
        }();
        (void)probeRegistered;

        // Resource names include the "UI/" root, while tests push the shorter form: "Probe/Menu"
        // loads "UI/Probe/Menu".
        h.resources().AddText("UI/Probe/Menu", ProbeTemplate(1, "menu"));
        h.resources().AddText("UI/Probe/OtherMenu", ProbeTemplate(1, "other"));
        h.resources().AddText("UI/Probe/Popup1", ProbeTemplate(2, "popup1"));
        h.resources().AddText("UI/Probe/Popup2", ProbeTemplate(2, "popup2"));
        h.resources().AddText("UI/Probe/Top", ProbeTemplate(3, "top"));
        h.resources().AddText("UI/Probe/Hidden", ProbeTemplate(1, "hidden", false));
        ProbeScreen::events = &events;
        // This is static, so a value left behind by a test that stopped early would otherwise open
        // a stray screen in the next one.
        ProbeScreen::pushOnPop.clear();

        canvas = engine::Canvas::Create();
        canvas->gameObject().AddComponent<CanvasManager>();
    }
    // Members are destroyed in reverse order, so the recorder goes before the harness. Clearing
    // the pointer first keeps any screen callback during the harness's own destruction from
    // writing into a dead recorder.
    void TearDown() override { ProbeScreen::events = nullptr; }

    // Opens the stack on the resource root "UI/" with `first` as the first screen, as start-up does.
    BaseUIMenu* StartOn(const std::string& first) { return CanvasManager::Init("UI/", first); }

    // The key stays down across ticks until ReleaseBack, so a test can hold it for as many frames
    // as it runs.
    void HoldBack() { Keyboard::Current().PressKey(KeyCode::Escape); }
    void ReleaseBack() { Keyboard::Current().ReleaseKey(KeyCode::Escape); }

    Harness h;
    EventRecorder events;
    engine::Canvas* canvas = nullptr;
};

TEST_F(CanvasManagerTest, TheInstanceBuildsOneStretchedContainerPerLayerUnderTheUiRootInLayerOrder) {
    // No StartOn is needed: the layer tree is there once SetUp has added the component to the
    // canvas.
    engine::RectTransform* root = CanvasManager::uiRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject().name(), "UI");
    EXPECT_EQ(root->gameObject().parent(), &canvas->gameObject());
    EXPECT_EQ(CanvasManager::uiCanvas(), canvas);

    const std::vector<std::string> names = {"Background", "Menu", "Popup", "AlwaysOnTop"};
    ASSERT_EQ(root->gameObject().childCount(), 4);
    for (int layer = 0; layer < 4; ++layer) {
        SceneObject* container = CanvasManager::layerContainer(static_cast<eUILayer>(layer));
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->name(), names[layer]);
        // The layer's number is also its sibling index, 0 to 3, and later siblings draw over
        // earlier ones, so this order is what puts popups above menus.
        EXPECT_EQ(container->siblingIndex(), layer);
        auto* rect = container->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
        EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
        EXPECT_EQ(rect->rect(), root->rect());
    }
    EXPECT_FALSE(CanvasManager::IsPopupShown());
    EXPECT_EQ(CanvasManager::GetCurrentMenu(), nullptr);
}

TEST_F(CanvasManagerTest, InitSetsTheRootAndOpensTheFlashScreenOnTheMenuLayer) {
    // The shipped flash screen carries a game component; the stack only needs a unique Menu screen.
    h.resources().AddText("UI/Menu/FlashScreen",
                          R"({"type": "Template", "components": {"RectTransform": {}, "ProbeScreen": )"
                          R"({"_UILayer": 1, "_Unique": true, "probeName": "flash"}}})");
    BaseUIMenu* flash = StartOn("Menu/FlashScreen");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(CanvasManager::defaultDataPath(), "UI/");
    // The identifier is the path as it was passed in, without the resource root.
    EXPECT_EQ(flash->UIIdentifier, "Menu/FlashScreen");
    EXPECT_EQ(flash->gameObject().parent(), CanvasManager::layerContainer(eUILayer::Menu));
    EXPECT_TRUE(flash->gameObject().activeInHierarchy());
    EXPECT_EQ(CanvasManager::openedScreens(eUILayer::Menu), std::vector<BaseUIMenu*>{flash});
    EXPECT_EQ(CanvasManager::GetCurrentMenu(), flash);
    // The template's _Unique flag reads back through IsUnique, and a screen that has it reports
    // that it cannot be destroyed.
    EXPECT_TRUE(flash->IsUnique());
    EXPECT_FALSE(flash->CanDestroy());
}

TEST_F(CanvasManagerTest, EachScreenOpensUnderTheContainerOfTheLayerItsTemplateNames) {
    struct Case {
        std::string path;
        eUILayer layer;
    };
    // The template decides: a "Menu/" path may hold a background screen, a "Popup/" path a top one.
    const std::vector<Case> cases = {{"Menu/TestBackground", eUILayer::Background},
                                     {"Menu/TestMenuA", eUILayer::Menu},
                                     {"Popup/TestPopupA", eUILayer::Popup},
                                     {"Popup/TestTopNotice", eUILayer::AlwaysOnTop}};
    StartOn("Menu/TestBackground");
    // The cases run from the lowest layer to the highest, so each new screen is also the current
    // one overall. The order matters for a second reason: a full screen pushed after the popup
    // would close it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        BaseUIMenu* screen =
            c.path == "Menu/TestBackground" ? CanvasManager::GetMenu(c.path) : CanvasManager::Push(c.path);
        // StartOn has already opened the first case, so that one is looked up instead of pushed.
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->UILayer(), c.layer);
        EXPECT_EQ(screen->gameObject().parent(), CanvasManager::layerContainer(c.layer));
        EXPECT_EQ(CanvasManager::GetCurrentMenuByLayer(c.layer), screen);
        EXPECT_EQ(CanvasManager::GetCurrentMenu(), screen);
        EXPECT_EQ(CanvasManager::IsSpecificUIShown(c.path), screen);
    }
    // The highest non-empty layer at or below the one asked for.
    EXPECT_EQ(CanvasManager::GetCurrentMenu(eUILayer::Popup)->UIIdentifier, "Popup/TestPopupA");
    EXPECT_EQ(CanvasManager::GetCurrentMenu(eUILayer::Background)->UIIdentifier, "Menu/TestBackground");
    EXPECT_TRUE(CanvasManager::IsPopupShown());

    // Closing the popup: IsPopupShown looks at the popup layer only.
    CanvasManager::GetCurrentMenuByLayer(eUILayer::Popup)->Pop();
    EXPECT_FALSE(CanvasManager::IsPopupShown());
    // With the popup layer empty, a search starting at Popup falls through to the menu below,
    // whereas asking for that one layer does not fall through and answers null.
    EXPECT_EQ(CanvasManager::GetCurrentMenu(eUILayer::Popup)->UIIdentifier, "Menu/TestMenuA");
    EXPECT_EQ(CanvasManager::GetCurrentMenuByLayer(eUILayer::Popup), nullptr);
    EXPECT_NE(CanvasManager::IsSpecificUIShown("Popup/TestTopNotice"), nullptr);
}

TEST_F(CanvasManagerTest, PopClosesIntoThePoolAndTheNextPushReusesTheSameInstanceWithInitRunAgain) {
    StartOn("Probe/Menu");
    BaseUIMenu* first = CanvasManager::GetMenu("Probe/Menu");
    first->Pop();
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(CanvasManager::openedScreens(eUILayer::Menu).empty());
    EXPECT_EQ(CanvasManager::cachedScreens("Probe/Menu"), std::vector<BaseUIMenu*>{first});
    // Looked up while closed: the pooled instance, still inactive and still in the pool.
    EXPECT_EQ(CanvasManager::GetMenu("Probe/Menu"), first);
    EXPECT_FALSE(first->gameObject().activeSelf());

    // A reused instance must get the new arguments, not those of its first opening, so this push
    // passes three where the first passed none.
    BaseUIMenu* again = CanvasManager::Push("Probe/Menu", {2, std::string("second"), std::any()});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(CanvasManager::cachedScreens("Probe/Menu").empty());
    // One load for two openings shows that the second came from the pool and not from the
    // template.
    EXPECT_EQ(h.resources().loadCount("UI/Probe/Menu"), 1);
    EXPECT_TRUE(Recorded(events, {"enable(menu)", "init(menu, [], listed)", "pop(menu)", "disable(menu)",
                                  "enable(menu)", "init(menu, [2 second null], listed)"}));
}

TEST_F(CanvasManagerTest, EnablingStepsRunBeforeInitAndInitBeforeThePushedEvent) {
    // A template saved inactive gets its creation and enable steps from the push itself.
    StartOn("Menu/TestBackground");
    // Subscribed after StartOn, so the background screen's own push is not recorded.
    auto pushed = CanvasManager::EventOnMenuPushed.Subscribe(
        [this](BaseUIMenu* screen) { events.Record("pushed", screen->UIIdentifier); });
    auto popped = CanvasManager::EventOnMenuPopped.Subscribe(
        [this](BaseUIMenu* screen) { events.Record("popped", screen->UIIdentifier); });

    BaseUIMenu* menu = CanvasManager::Push("Probe/Menu", {1});
    BaseUIMenu* hidden = CanvasManager::Push("Probe/Hidden");
    // The popped event comes after the disable step, so a listener sees a screen that is already
    // inactive.
    hidden->Pop();
    EXPECT_TRUE(Recorded(events, {"enable(menu)", "init(menu, [1], listed)", "pushed(Probe/Menu)",
                                  "enable(hidden)", "init(hidden, [], listed)", "pushed(Probe/Hidden)",
                                  "pop(hidden)", "disable(hidden)", "popped(Probe/Hidden)"}));
    EXPECT_EQ(menu->UIIdentifier, "Probe/Menu");
    // The events are static and the handlers capture this, so both must be removed before the
    // fixture is destroyed.
    CanvasManager::EventOnMenuPushed.Unsubscribe(pushed);
    CanvasManager::EventOnMenuPopped.Unsubscribe(popped);
}

TEST_F(CanvasManagerTest, APathAlreadyOpenGetsASecondInstanceAndPushesReuseTheMostRecentlyPooledOne) {
    StartOn("Menu/TestMenuA");
    BaseUIMenu* first = CanvasManager::Push("Popup/TestPopupA");
    BaseUIMenu* second = CanvasManager::Push("Popup/TestPopupA");
    ASSERT_NE(second, first);
    EXPECT_EQ(second->UIIdentifier, "Popup/TestPopupA");
    EXPECT_EQ((CanvasManager::openedScreens(eUILayer::Popup)), (std::vector<BaseUIMenu*>{first, second}));
    EXPECT_GT(second->gameObject().siblingIndex(), first->gameObject().siblingIndex());
    // Lookups by path answer the oldest open instance.
    EXPECT_EQ(CanvasManager::IsSpecificUIShown("Popup/TestPopupA"), first);
    EXPECT_EQ(CanvasManager::GetMenu("Popup/TestPopupA"), first);

    // Closes the older instance while the newer one is open above it: the stack must remove
    // exactly this screen, not whichever is on top.
    first->Pop();
    EXPECT_EQ(CanvasManager::openedScreens(eUILayer::Popup), std::vector<BaseUIMenu*>{second});
    second->Pop();
    EXPECT_EQ((CanvasManager::cachedScreens("Popup/TestPopupA")), (std::vector<BaseUIMenu*>{first, second}));

    // The pool holds first, then second, and pushes take from its end. So second comes out now and
    // first after it, and the load count stays at the two instances created above.
    EXPECT_EQ(CanvasManager::Push("Popup/TestPopupA"), second);
    EXPECT_EQ(CanvasManager::Push("Popup/TestPopupA"), first);
    // Reopened in the other order, so the older instance now draws on top.
    EXPECT_GT(first->gameObject().siblingIndex(), second->gameObject().siblingIndex());
    EXPECT_EQ(h.resources().loadCount("UI/Popup/TestPopupA"), 2);
}

TEST_F(CanvasManagerTest, PushingAFullScreenClosesEveryPopupTopFirstWithoutTheirOwnClosingSteps) {
    StartOn("Menu/TestMenuA");
    CanvasManager::Push("Probe/Popup1");
    CanvasManager::Push("Probe/Popup2");
    CanvasManager::Push("Probe/Top");
    // A popup pushed over a popup leaves it open, and so does a background screen.
    CanvasManager::Push("Menu/TestBackground");
    EXPECT_EQ(CanvasManager::openedScreens(eUILayer::Popup).size(), 2u);
    // Drops the records of the opening pushes, so the comparison below starts with the closing
    // popups.
    events.Clear();

    // Saved inactive, so its enable step shows where the push activates it.
    BaseUIMenu* menu = CanvasManager::Push("Probe/Hidden");
    // Both popups are closed, each through its own Pop, before the new screen is enabled. The one
    // on top goes first: popup2, then popup1.
    EXPECT_TRUE(Recorded(events, {"pop(popup2)", "disable(popup2)", "pop(popup1)", "disable(popup1)",
                                  "enable(hidden)", "init(hidden, [], listed)"}));
    EXPECT_FALSE(CanvasManager::IsPopupShown());
    EXPECT_EQ(CanvasManager::cachedScreens("Probe/Popup1").size(), 1u);
    EXPECT_EQ(CanvasManager::cachedScreens("Probe/Popup2").size(), 1u);
    // Screens above popups and full screens below stay open: a new full screen covers the old one.
    EXPECT_EQ(CanvasManager::openedScreens(eUILayer::AlwaysOnTop).size(), 1u);
    // GetMenu answers an open instance by its path, so the expected list reads as the old full
    // screen followed by the new one above it.
    EXPECT_EQ((CanvasManager::openedScreens(eUILayer::Menu)),
              (std::vector<BaseUIMenu*>{CanvasManager::GetMenu("Menu/TestMenuA"), menu}));
    EXPECT_TRUE(CanvasManager::GetMenu("Menu/TestMenuA")->gameObject().activeSelf());
}

TEST_F(CanvasManagerTest, ClosingALayerWalksACopySoAScreenOpenedWhileClosingStaysOpen) {
    StartOn("Probe/Popup1");
    CanvasManager::Push("Probe/Popup2");
    ProbeScreen::pushOnPop = "Popup/TestPopupB";  // popup2, closing first, opens another popup
    CanvasManager::PopAllLayer(eUILayer::Popup);

    // The copy holds popup1 and popup2. Closing popup2 opens TestPopupB, then popup1 closes, and
    // the walk ends because the new popup is not in the copy. Walking the live list instead could
    // close the new screen too, or be upset by the list changing under it.
    const std::vector<BaseUIMenu*> open = CanvasManager::openedScreens(eUILayer::Popup);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->UIIdentifier, "Popup/TestPopupB");
    EXPECT_EQ(events.Count("pop"), 2u);
}

TEST_F(CanvasManagerTest, AFullScreenReportsItsTimeOnTopWhenItClosesAndPopupsReportNothing) {
    // Done before the first screen opens, so the frames the hub needs are not counted as time on
    // screen, and later reports reach the backend at once.
    testsupport::MakeTrackingReady(h);
    StartOn("Menu/TestMenuA");
    BaseUIMenu* a = CanvasManager::GetMenu("Menu/TestMenuA");
    h.RunFrames(60);
    EXPECT_NEAR(a->MenuActiveTime, 1.0f, 1e-3f);

    BaseUIMenu* b = CanvasManager::Push("Menu/TestMenuB");
    // Unscaled time: a paused game still counts time on screen.
    engine::Time::SetTimeScale(0.0);
    h.RunFrames(180);
    engine::Time::SetTimeScale(1.0);
    // The 180 frames under TestMenuB add nothing here: a covered full screen stops accruing and
    // keeps its 1 s.
    EXPECT_NEAR(a->MenuActiveTime, 1.0f, 1e-3f);
    b->Pop();
    b->Pop();  // no longer open: no second report

    // The top full screen keeps accruing while a popup or the loading overlay covers it.
    BaseUIMenu* popup = CanvasManager::Push("Popup/TestPopupA");
    h.RunFrames(30);
    CanvasManager::ShowSystemLoadingPopup(true);
    h.RunFrames(30);
    CanvasManager::ShowSystemLoadingPopup(false);
    popup->Pop();
    // 30 frames under the popup and 30 under the overlay add 1 s to the earlier 1 s.
    EXPECT_NEAR(a->MenuActiveTime, 2.0f, 1e-3f);
    a->Pop();

    const auto reports = MenuReports();
    // Reports come in closing order: TestMenuB with its 3 s, then TestMenuA with 2 s. The popup,
    // the overlay and the repeated Pop add none.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(ReportName(reports[0]), "Menu/TestMenuB");
    EXPECT_NEAR(ReportTime(reports[0]), 3.0f, 1e-3f);
    EXPECT_EQ(ReportName(reports[1]), "Menu/TestMenuA");
    EXPECT_NEAR(ReportTime(reports[1]), 2.0f, 1e-3f);
    EXPECT_EQ(reports[0].parameters.size(), 2u);

    // The time is kept while closed and cleared by the next opening.
    EXPECT_NEAR(b->MenuActiveTime, 3.0f, 1e-3f);
    EXPECT_EQ(CanvasManager::Push("Menu/TestMenuB"), b);
    EXPECT_EQ(b->MenuActiveTime, 0.0f);
}

TEST_F(CanvasManagerTest, AHeldBackKeyActsAtOnceAndThenAtMostOncePerIntervalOfUnscaledTime) {
    // Frames of 0.02 s keep every repeat clear of the 0.15-s boundary: held for one second, the key
    // acts at its first frame and then every eighth (0.16 s), seven times, whatever the time scale.
    StartOn("Probe/Menu");
    for (const double timeScale : {1.0, 0.0}) {
        SCOPED_TRACE(timeScale);
        engine::Time::SetTimeScale(timeScale);
        // Ten frames of 0.02 s are 0.2 s, longer than the interval, so a key action from the
        // previous pass cannot delay the first one here.
        h.RunFrames(10, 0.02);
        events.Clear();
        const int64_t start = engine::Time::frameCount();

        HoldBack();
        h.RunFrames(50, 0.02);
        ReleaseBack();
        std::vector<std::string> expected;
        // Frames are counted from a number read before the first tick, so the first held frame is
        // 1. Adding eight each time ends at 49, since the next would be 57, beyond the 50 frames
        // run.
        for (const int64_t frame : {1, 9, 17, 25, 33, 41, 49}) {
            expected.push_back("back(menu, " + std::to_string(start + frame) + ")");
        }
        EXPECT_TRUE(Recorded(events, expected));

        // Released for longer than the interval, a new press acts in its first frame.
        h.RunFrames(10, 0.02);
        events.Clear();
        HoldBack();
        h.Tick(0.02);
        ReleaseBack();
        EXPECT_EQ(events.Count("back"), 1u);
    }
}

TEST_F(CanvasManagerTest, TheBackKeyGoesToTheTopScreenOfTheHighestOpenLayer) {
    struct Case {
        std::vector<std::string> pushes;
        std::string receiver;
    };
    StartOn("Probe/Menu");
    const std::vector<Case> cases = {
        {{"Probe/Menu"}, "menu"},
        {{"Probe/Menu", "Probe/OtherMenu"}, "other"},
        {{"Probe/Menu", "Probe/Popup1", "Probe/Popup2"}, "popup2"},
        {{"Probe/Menu", "Probe/Popup1", "Probe/Top"}, "top"},
        // A top screen that ignores the key swallows it: nothing below hears it.
        {{"Probe/Menu", "Popup/TestTopNotice"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receiver);
        // Empties all the layers, including the screen StartOn opened, so each case is decided by
        // its own pushes alone.
        for (int layer = 0; layer < kUILayerCount; ++layer)
            CanvasManager::PopAllLayer(static_cast<eUILayer>(layer));
        for (const std::string& path : c.pushes) CanvasManager::Push(path);
        // Ten default frames of 1/60 s are about 0.167 s, just over the 0.15-s interval.
        h.RunFrames(10);  // past the interval of the previous case
        events.Clear();
        HoldBack();
        h.Tick();
        ReleaseBack();
        // Runs one frame with the key up, so the next case begins with a fresh press.
        h.Tick();
        if (c.receiver.empty()) {
            EXPECT_EQ(events.Count("back"), 0u);
        } else {
            ASSERT_EQ(events.Count("back"), 1u);
            // Probes record their own name as the first argument, which tells which screen
            // received the key.
            EXPECT_EQ(events.events()[0].args[0], c.receiver);
        }
    }
}

TEST_F(CanvasManagerTest, TheBackKeyIsIgnoredWithoutFocusAndWhileTheLoadingOverlayShows) {
    StartOn("Probe/Menu");
    events.Clear();
    HoldBack();

    h.Focus(false);
    // Twenty frames are about 0.33 s, more than two repeat intervals, so a key that was not being
    // ignored would have acted by now.
    h.RunFrames(20);
    EXPECT_EQ(events.Count("back"), 0u);
    h.Focus(true);
    // The key was never released, and it acts in the first focused frame without a new press.
    h.Tick();
    EXPECT_EQ(events.Count("back"), 1u);

    h.RunFrames(20);
    events.Clear();
    CanvasManager::ShowSystemLoadingPopup(true);
    h.RunFrames(20);
    EXPECT_EQ(events.Count("back"), 0u);
    CanvasManager::ShowSystemLoadingPopup(false);
    // The same holds for the overlay: once it is hidden, the key still being held acts in the next
    // frame.
    h.Tick();
    EXPECT_EQ(events.Count("back"), 1u);
}

TEST_F(CanvasManagerTest, TheLoadingOverlayIsMadeOnceAboveEveryLayerWithItsDimmedBackgroundAndLabel) {
    h.device().SetScreenSize(1280, 720);
    // A canvas sized to this screen, so the label's size follows its smaller side.
    SceneObject::Destroy(&canvas->gameObject());
    // Destroy only marks the object until a frame runs, so this tick removes the old stack before
    // a new one is added.
    h.Tick();
    canvas = engine::Canvas::Create();
    canvas->gameObject().AddComponent<CanvasManager>();

    CanvasManager::ShowSystemLoadingPopup(true);
    SceneObject* overlay = CanvasManager::systemLoadingPopup();
    ASSERT_NE(overlay, nullptr);
    // Showing it twice must give back the same object, not a second overlay.
    CanvasManager::ShowSystemLoadingPopup(true);
    EXPECT_EQ(CanvasManager::systemLoadingPopup(), overlay);
    EXPECT_EQ(overlay->name(), "SystemLoadingPopup");
    EXPECT_EQ(overlay->parent(), &canvas->gameObject());
    // The overlay is a sibling of the UI root, not a child of a layer, so a higher index puts it
    // above all four containers at once.
    EXPECT_GT(overlay->siblingIndex(), CanvasManager::uiRoot()->gameObject().siblingIndex());
    auto* rect = overlay->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
    auto* popup = overlay->GetComponent<SystemLoadingPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->UILayer(), eUILayer::AlwaysOnTop);

    auto* background = overlay->FindChild("Background")->GetComponent<engine::Image>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->color(), engine::Color(0, 0, 0, 0.75f));
    engine::Label* label = popup->waitText();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(&label->gameObject(), overlay->FindChild("WaitText"));
    EXPECT_EQ(label->text(), "Loading...");
    EXPECT_EQ(label->color(), engine::Color::white());
    EXPECT_EQ(label->alignment(), engine::TextAlignment::Center);
    EXPECT_FALSE(label->wordWrapping());
    // The size is 80 for a smaller side of 1080, so a height of 720 gives about 53.3.
    EXPECT_FLOAT_EQ(label->fontSize(), 80.0f * 720.0f / 1080.0f);

    // Opened screens never draw above it: it moves itself back on top every frame.
    SceneObject::Create("Late", &canvas->gameObject());
    h.Tick();
    EXPECT_EQ(overlay->siblingIndex(), canvas->gameObject().childCount() - 1);

    CanvasManager::ShowSystemLoadingPopup(false);
    EXPECT_FALSE(overlay->activeSelf());
    // Hiding deactivates the overlay but keeps the object for the next showing.
    EXPECT_EQ(CanvasManager::systemLoadingPopup(), overlay);
}

TEST_F(CanvasManagerTest, TheOverlayLabelFillsWithOnePointPerSecondOverAThreeSecondCycle) {
    CanvasManager::ShowSystemLoadingPopup(true);
    engine::Label* label =
        CanvasManager::systemLoadingPopup()->GetComponent<SystemLoadingPopup>()->waitText();
    struct Step {
        double frame;  // one frame of this length, reaching the unscaled time below
        double reaches;
        std::string text;
    };
    // The dots number the whole seconds modulo three, plus one: 1.5 s gives two, 2.5 s three, and
    // 3.5 s one again. Spaces fill the missing dots, so the text keeps a constant length of ten
    // characters. Sampling at half seconds stays clear of the moments when the text changes.
    const std::vector<Step> steps = {{0.5, 0.5, "Loading.  "},
                                     {1.0, 1.5, "Loading.. "},
                                     {1.0, 2.5, "Loading..."},
                                     {1.0, 3.5, "Loading.  "}};
    for (const Step& step : steps) {
        h.Tick(step.frame);
        // Stops the test if a long frame did not advance the clock in full, since the texts
        // expected below would then belong to other times.
        ASSERT_NEAR(engine::Time::unscaledTime(), step.reaches, 1e-9);
        EXPECT_EQ(label->text(), step.text) << "at " << step.reaches << " s";
    }
}

TEST_F(CanvasManagerTest, AStackWithoutACanvasSizesTheOverlayLabelForTheReferenceScreen) {
    SceneObject::Destroy(&canvas->gameObject());
    h.Tick();
    // A stack on a plain object has no canvas to take a size from.
    SceneObject::Create("Bare")->AddComponent<CanvasManager>();
    // With a canvas this screen size would give about 53.3, so the 80 expected below shows that
    // the screen is not consulted without one.
    h.device().SetScreenSize(1280, 720);
    CanvasManager::ShowSystemLoadingPopup(true);
    EXPECT_EQ(CanvasManager::uiCanvas(), nullptr);
    EXPECT_FLOAT_EQ(
        CanvasManager::systemLoadingPopup()->GetComponent<SystemLoadingPopup>()->waitText()->fontSize(),
        80.0f);
}

TEST_F(CanvasManagerTest, AMissingOrUnusableTemplateIsLoggedAndLeavesTheStackAsItWas) {
    // This template loads but has no screen component for the stack to open.
    h.resources().AddText("UI/Probe/NoScreen",
                          R"({"type": "Template", "components": {"RectTransform": {}}})");
    // Layers run from 0 to 3, so 7 names no container.
    h.resources().AddText("UI/Probe/BadLayer", ProbeTemplate(7, "bad"));
    StartOn("Menu/TestMenuA");
    BaseUIMenu* popup = CanvasManager::Push("Popup/TestPopupA");
    // Counts the objects under all the layer containers, so an instance left behind by a failed
    // push shows up even though no list mentions it.
    const auto screensPlaced = [] {
        int count = 0;
        for (int layer = 0; layer < kUILayerCount; ++layer) {
            count += CanvasManager::layerContainer(static_cast<eUILayer>(layer))->childCount();
        }
        return count;
    };
    const int placed = screensPlaced();

    for (const std::string path : {"Menu/NoSuchScreen", "Probe/NoScreen", "Probe/BadLayer"}) {
        SCOPED_TRACE(path);
        // Clearing the captured log makes each path produce its own error, instead of passing on
        // the one logged for the path before it.
        engine::Log::ClearCapture();
        EXPECT_EQ(CanvasManager::Push(path), nullptr);
        EXPECT_TRUE(Logged(LogLevel::Error, "\"" + path + "\""));
        EXPECT_EQ(CanvasManager::GetMenu(path), nullptr);
        EXPECT_TRUE(CanvasManager::cachedScreens(path).empty());
    }
    // A full screen that cannot open closes no popup.
    EXPECT_EQ(CanvasManager::openedScreens(eUILayer::Popup), std::vector<BaseUIMenu*>{popup});
    EXPECT_EQ(CanvasManager::openedScreens(eUILayer::Menu).size(), 1u);
    // Loading with the create flag takes the same path of refusal as a push: it answers null and
    // leaves nothing under the containers.
    EXPECT_EQ(CanvasManager::GetMenu("Probe/BadLayer", true), nullptr);
    EXPECT_EQ(screensPlaced(), placed);
}

TEST_F(CanvasManagerTest, GetMenuWithCreateLoadsAPooledInstanceThatTheNextPushOpens) {
    StartOn("Menu/TestMenuA");
    // Without the create flag a lookup loads nothing and answers null for a path that has no
    // instance yet.
    EXPECT_EQ(CanvasManager::GetMenu("Probe/Popup1"), nullptr);
    BaseUIMenu* loaded = CanvasManager::GetMenu("Probe/Popup1", true);
    ASSERT_NE(loaded, nullptr);
    // Pooled, not open; it keeps its template's active state until it is opened.
    EXPECT_FALSE(CanvasManager::IsPopupShown());
    EXPECT_EQ(CanvasManager::cachedScreens("Probe/Popup1"), std::vector<BaseUIMenu*>{loaded});
    // An instance already in the pool is answered before another is loaded, so asking again is
    // harmless. The load count of one at the end covers both calls and the push.
    EXPECT_EQ(CanvasManager::GetMenu("Probe/Popup1", true), loaded);

    EXPECT_EQ(CanvasManager::Push("Probe/Popup1"), loaded);
    EXPECT_EQ(h.resources().loadCount("UI/Probe/Popup1"), 1);
}

TEST_F(CanvasManagerTest, PopSelfWithTheDestroyFlagDestroysTheScreenInsteadOfPoolingIt) {
    StartOn("Menu/TestMenuA");
    BaseUIMenu* popup = CanvasManager::Push("Popup/TestPopupA");
    CanvasManager::PopSelf(popup, true);
    // Destruction is still pending, so the pointer can be read here; after the tick below it must
    // not be used again.
    EXPECT_TRUE(popup->gameObject().isPendingDestroy());
    EXPECT_TRUE(CanvasManager::cachedScreens("Popup/TestPopupA").empty());
    h.Tick();
    BaseUIMenu* fresh = CanvasManager::Push("Popup/TestPopupA");
    ASSERT_NE(fresh, nullptr);
    // Comparing the new pointer with the old one would prove nothing, since a freed address may be
    // reused; the open list shows that the fresh screen stands alone.
    EXPECT_EQ(CanvasManager::openedScreens(eUILayer::Popup), std::vector<BaseUIMenu*>{fresh});
}

TEST_F(CanvasManagerTest, AfterTheCanvasIsDestroyedItsScreensAreForgottenAndAPushBuildsAStackAgain) {
    StartOn("Menu/TestMenuA");
    CanvasManager::Push("Popup/TestPopupA");
    // Leaves one screen open and one pooled, so the checks below cover both kinds of leftover.
    CanvasManager::Push("Popup/TestPopupB")->Pop();
    SceneObject::Destroy(&canvas->gameObject());
    h.Tick();

    EXPECT_FALSE(CanvasManager::IsPopupShown());
    EXPECT_EQ(CanvasManager::GetCurrentMenu(), nullptr);
    EXPECT_EQ(CanvasManager::GetMenu("Popup/TestPopupB"), nullptr);

    // No stack left on the scene: the accessor makes one, with its layer tree.
    BaseUIMenu* popup = CanvasManager::Push("Popup/TestPopupB");
    // The push finds its template without another Init, so the resource root set by StartOn
    // outlives the destroyed stack.
    ASSERT_NE(popup, nullptr);
    SceneObject* holder = h.runtime().FindObject("[@CanvasManager]");
    ASSERT_NE(holder, nullptr);
    // The screen sits several levels below the new holder, inside a layer container, so the check
    // is for a descendant and not a direct child.
    EXPECT_TRUE(popup->gameObject().IsChildOf(holder));
    EXPECT_EQ(popup->gameObject().parent(), CanvasManager::layerContainer(eUILayer::Popup));
    // The popup that was open on the old stack does not reappear in the new one's list.
    EXPECT_EQ(CanvasManager::openedScreens(eUILayer::Popup), std::vector<BaseUIMenu*>{popup});
}

}  // namespace
}  // namespace brume
