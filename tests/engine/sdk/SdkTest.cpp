/*
 * Runs the simulated SDK services (remote configuration, analytics, attribution, ads, store and
 * messaging) through the test harness and checks what they deliver, in which frame and on which
 * thread. A test scripts replies or settings, makes a call, and then ticks the harness, which
 * brings the answers that are due. Callbacks write into an EventRecorder on the main thread or a
 * locked WorkerNotices on a worker, and the collected lines are compared with the expected order
 * and frames. Call logs and appended event files show what was asked of a service. Delays count
 * from the call, so moving a call across a Tick shifts the expected frames.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/io/Json.h"
#include "engine/routine/Routine.h"
#include "engine/rt/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SdkDelivery.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using testkit::EventRecorder;
using testkit::Recorded;

// V is named at the call, so that mixed values such as integers, doubles and strings convert to
// one type. Entries go in as written, an order the SetDefaults call log later shows.
template <class V>
KeyValueMap<std::string, V> Map(std::initializer_list<std::pair<std::string, V>> entries) {
    KeyValueMap<std::string, V> out;
    for (const auto& [key, value] : entries) out.Set(key, value);
    return out;
}

// A missing file gives an empty list, and a line that doesn't parse is reported and left out, so
// the size checks of the callers fail as well.
std::vector<Json> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<Json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto json = ParseJson(line);
        EXPECT_TRUE(json.has_value()) << line;
        if (json) out.push_back(*json);
    }
    return out;
}

class SdkTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the harness is up before Sdk::Current() is
    // asked, and backend can then be taken from sdk.
    testkit::Harness h;
    Sdk& sdk = Sdk::Current();
    SimulatedMobileBackend& backend = sdk.simulatedBackend();
    EventRecorder events;
};

TEST_F(SdkTest, WorkerCompletionsReachTheMainThreadInOrder) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // Atomic because the ContinueWith callbacks increment it from a worker while the test owns it
    // on the main thread.
    std::atomic<int> offMain{0};
    // Attaches both kinds of continuation: ContinueWith shows that the completion happens off the
    // main thread, ContinueOnMain that its delivery arrives on it. The name is copied into the
    // callback, which runs after watch has returned.
    auto watch = [&](auto task, std::string name) {
        task->ContinueWith([&offMain, mainThread](const auto&) {
            if (std::this_thread::get_id() != mainThread) ++offMain;
        });
        task->ContinueOnMain([this, mainThread, name](const auto& t) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            events.Record(name, Time::frameCount(), t.isDone());
        });
    };

    // Applies to the calls without a script of their own, here the dependency check and the
    // installation id. They fall due in frame 2, behind the fetch that is scripted for frame 1.
    backend.SetReplyDelay(ReplyDelay::Frames(2));
    watch(backend.CheckDependencies(), "dependencies");
    // A queued script serves the next Fetch, so each one is queued directly before the call it
    // belongs to.
    backend.QueueFetchScript({.delay = ReplyDelay::Frames(1)});
    watch(backend.Fetch(), "fetch");
    watch(backend.GetInstallationId(), "installation");  // due with the check: after it
    backend.QueueFetchScript({.status = LastFetchStatus::Failure, .delay = ReplyDelay::Seconds(0.05)});
    watch(backend.Fetch(), "failed fetch");
    backend.QueueFetchScript({.delay = ReplyDelay::Never()});
    auto never = backend.Fetch();
    watch(never, "never");

    EXPECT_TRUE(events.empty());  // never inside the call
    h.RunFrames(5);
    EXPECT_TRUE(Recorded(events, {"fetch(1, true)", "dependencies(2, true)", "installation(2, true)",
                                  "failed fetch(3, true)"}));
    // Four tasks complete, the failed fetch among them, since a failure runs its continuations
    // too. The one that never answers adds nothing.
    EXPECT_EQ(offMain.load(), 4);
    EXPECT_FALSE(never->isDone());
}

TEST_F(SdkTest, ContinuationAddedAfterCompletionRunsAtTheNextDeliveryNotInline) {
    auto task = backend.GetInstallationId();
    h.Tick();
    ASSERT_TRUE(task->isDone());
    // The id is derived from the device's identifier, so the expected text can be built from the
    // harness.
    EXPECT_EQ(task->result(), "installation-" + h.device().deviceUniqueIdentifier());
    // The task finished in frame 1. The callback still waits for the next delivery, in frame 2, so
    // a caller never sees it run inside ContinueOnMain.
    task->ContinueOnMain([this](const Task<std::string>&) { events.Record("late", Time::frameCount()); });
    EXPECT_TRUE(events.empty());
    h.Tick();
    EXPECT_TRUE(Recorded(events, {"late(2)"}));
}

// Waits on a task as the game's remote-parameter service does.
class Waiter : public Behaviour {
public:
    // Must be set before a waiting routine resumes, since the routine writes through it.
    EventRecorder* events = nullptr;
    // The task is taken by value, so the suspended coroutine keeps it alive. Callers pass the
    // temporary returned by Activate(), which a reference would outlive.
    Routine WaitFor(TaskPtr<bool> task) {
        // The wait goes through the AsyncOperation base; the typed pointer stays at hand for
        // reading the result afterwards.
        co_await std::static_pointer_cast<AsyncOperation>(task);
        events->Record("activated", task->result(), Time::frameCount());
    }
};

TEST_F(SdkTest, RemoteConfigurationDefaultsFetchAndActivate) {
    // Gives the fetches a scripted answer, so they don't go to the web. Scripts queued later take
    // precedence for one fetch.
    backend.SetFetchScript(FetchScript{});
    // Only sets what the service would answer. These values become readable after both a fetch and
    // an activation.
    backend.SetRemoteValues(Map<std::string>({{"ads_interval", "45"}, {"tournament_on", "yes"}}));
    backend.SetDefaults(Map<ConfigDefault>(
        {{"ads_interval", std::int64_t{30}}, {"ratio", 0.25}, {"name", std::string("duel")}}));
    EXPECT_EQ(backend.GetValue("ads_interval").source(), ValueSource::Static);  // not yet in effect
    h.Tick();
    EXPECT_EQ(backend.GetValue("ads_interval").longValue(), 30);
    EXPECT_EQ(backend.GetValue("ads_interval").source(), ValueSource::Default);
    EXPECT_EQ(backend.GetValue("ratio").doubleValue(), 0.25);

    backend.Fetch();
    // The status changes inside the call, while the outcome arrives with the next Tick.
    EXPECT_EQ(backend.info().lastFetchStatus, LastFetchStatus::Pending);
    h.Tick();
    EXPECT_EQ(backend.info().lastFetchStatus, LastFetchStatus::Success);
    // The fetch is stamped with the reading that the clock still gives after the Tick, so exact
    // equality holds.
    EXPECT_EQ(backend.info().fetchTimeTicks, Time::utcNowTicks());
    EXPECT_EQ(backend.GetValue("ads_interval").longValue(), 30);  // fetched, not active yet

    auto* waiter = SceneObject::Create("config")->AddComponent<Waiter>();
    waiter->events = &events;
    // Activate is called in frame 2, and the waiting routine resumes during the next Tick, which
    // is why the record says frame 3.
    waiter->StartCoroutine(waiter->WaitFor(backend.Activate()));
    h.Tick();
    const ConfigValue interval = backend.GetValue("ads_interval");
    EXPECT_EQ(interval.source(), ValueSource::Remote);
    EXPECT_EQ(interval.longValue(), 45);
    EXPECT_TRUE(backend.GetValue("tournament_on").booleanValue());
    EXPECT_EQ(backend.GetValue("name").stringValue(), "duel");  // defaults still answer the rest

    // With nothing newly fetched, the task completes normally with the result false; it isn't a
    // fault.
    waiter->StartCoroutine(waiter->WaitFor(backend.Activate()));  // nothing new to activate
    h.Tick();
    EXPECT_TRUE(Recorded(events, {"activated(true, 3)", "activated(false, 4)"}));

    backend.QueueFetchScript(
        {.status = LastFetchStatus::Failure, .reason = FetchFailureReason::Throttled, .throttleSeconds = 60});
    auto failed = backend.Fetch();
    h.Tick();
    EXPECT_TRUE(failed->isFaulted());
    EXPECT_EQ(backend.info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(backend.info().lastFetchFailureReason, FetchFailureReason::Throttled);
    // The end of the throttling is an absolute time: the current ticks plus 60 seconds' worth of
    // them.
    EXPECT_EQ(backend.info().throttledEndTimeTicks, Time::utcNowTicks() + 60 * DateTime::kTicksPerSecond);
    EXPECT_EQ(backend.GetValue("ads_interval").longValue(), 45);  // a failed fetch changes nothing

    // The log holds the calls that change or request something. Reading values and scripting
    // replies leave no line.
    EXPECT_EQ(backend.calls().lines(),
              (std::vector<std::string>{"SetDefaults(ads_interval=30, ratio=0.25, name=duel)", "Fetch()",
                                        "Activate()", "Activate()", "Fetch()"}));
}

// A fetch without a script asks the address of the device settings through the web.
TEST_F(SdkTest, AnUnscriptedFetchAsksTheServerAndReadsItsAnswer) {
    const std::string url = "http://config.test/remote";
    struct Case {
        const char* name;
        FakeWebAnswer answer;
        LastFetchStatus status;
        // Compared only when the fetch fails, so the value in the succeeding case has no effect.
        FetchFailureReason reason;
        double throttleSeconds;
    };
    const auto failure = LastFetchStatus::Failure;
    const auto error = FetchFailureReason::Error;
    // The one success comes first, so that the failures after it can show that they leave its
    // values alone. Among them, "broken body" lacks its closing brace, "not an object" is valid
    // JSON of the wrong kind, and "soon" is no number, so that 429 counts as a plain error and not
    // as throttling.
    const Case cases[] = {
        {"object",
         {.body = R"({"ads_pack":"on","limit":45,"rules":[{"eventName":"END"}]})"},
         LastFetchStatus::Success,
         error,
         0},
        {"server error", {.statusCode = 500, .body = "{}"}, failure, error, 0},
        {"broken body", {.body = R"({"ads_pack": "on")"}, failure, error, 0},
        {"not an object", {.body = "[1, 2]"}, failure, error, 0},
        {"no answer", {.body = "", .arrival = AnswerNever{}}, failure, error, 0},
        {"throttled",
         {.statusCode = 429, .body = "", .headers = {{"retry-after", "1200"}}},
         failure,
         FetchFailureReason::Throttled,
         1200},
        {"throttled without a delay",
         {.statusCode = 429, .body = "", .headers = {{"Retry-After", "soon"}}},
         failure,
         error,
         0},
    };
    // A copy is changed and handed back, which keeps the other settings as they were.
    DeviceSettings settings = h.device().settings();
    settings.remoteConfigUrl = url;
    // Kept short because the case without an answer ends only through this timeout, and it must do
    // so within the limit given to RunUntil.
    settings.remoteConfigTimeout = 0.5;
    h.device().SetSettings(settings);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the previous answer at the same address.
        h.fakeWeb().SetAnswer(url, c.answer);
        const auto task = backend.Fetch();
        ASSERT_TRUE(h.RunUntil([&] { return task->isDone(); }, 60));
        const ConfigInfo info = backend.info();
        EXPECT_EQ(info.lastFetchStatus, c.status);
        // The task and the stored status have to tell the same story: a task is faulted exactly
        // when the status is Failure.
        EXPECT_EQ(task->isFaulted(), c.status == failure);
        if (c.status == failure) {
            EXPECT_EQ(info.lastFetchFailureReason, c.reason);
            if (c.reason == FetchFailureReason::Throttled) {
                EXPECT_EQ(info.throttledEndTimeTicks, Time::utcNowTicks() + 1200 * DateTime::kTicksPerSecond);
            }
        }
    }
    // One request per case: a failed fetch is not repeated on its own.
    EXPECT_EQ(h.web().requestLog().size(), std::size(cases));

    // What the first answer brought, every value as text.
    backend.Activate();
    h.Tick();
    EXPECT_EQ(backend.GetValue("ads_pack").stringValue(), "on");
    EXPECT_EQ(backend.GetValue("limit").stringValue(), "45");
    // A nested value is kept as compact JSON text, and the number above as its digits, so that
    // callers can parse them in their own way.
    EXPECT_EQ(backend.GetValue("rules").stringValue(), R"([{"eventName":"END"}])");

    // No address: the web is not asked and the fetch fails.
    settings.remoteConfigUrl.clear();
    h.device().SetSettings(settings);
    const auto none = backend.Fetch();
    h.Tick();
    EXPECT_TRUE(none->isFaulted());
    EXPECT_EQ(backend.info().lastFetchFailureReason, FetchFailureReason::Error);
    // The count is the same as before the call, which is how the test knows that no request went
    // out.
    EXPECT_EQ(h.web().requestLog().size(), std::size(cases));
}

TEST(ConfigValueTest, ConversionsOfTheServiceText) {
    struct Case {
        const char* text;
        bool boolean;
        std::int64_t integer;
        double number;
    };
    // A conversion needs the whole text to fit: "2.5" is 2.5 as a double but 0 as an integer, and
    // "TRUE" is true but no number. Text that doesn't fit gives false or 0 instead of an error.
    const Case cases[] = {
        {"1", true, 1, 1.0},        {"TRUE", true, 0, 0.0}, {"on", true, 0, 0.0}, {"false", false, 0, 0.0},
        {"-12", false, -12, -12.0}, {"2.5", false, 0, 2.5}, {"", false, 0, 0.0},  {"seven", false, 0, 0.0},
    };
    for (const Case& c : cases) {
        const ConfigValue v(c.text, ValueSource::Remote);
        EXPECT_EQ(v.booleanValue(), c.boolean) << c.text;
        EXPECT_EQ(v.longValue(), c.integer) << c.text;
        EXPECT_EQ(v.doubleValue(), c.number) << c.text;
    }
    EXPECT_EQ(ConfigValue().source(), ValueSource::Static);
    // The strict forms tell a mistake from a value.
    EXPECT_EQ(ConfigValue("OFF", ValueSource::Remote).TryBoolean(), false);
    EXPECT_EQ(ConfigValue("", ValueSource::Remote).TryBoolean(), false);
    EXPECT_EQ(ConfigValue("Yes", ValueSource::Remote).TryBoolean(), true);
    // booleanValue() would answer false to unknown words, as it does for "seven"; the Try form
    // gives nullopt, so a caller can tell a typo from an intended "false".
    EXPECT_EQ(ConfigValue("maybe", ValueSource::Remote).TryBoolean(), std::nullopt);
    // Spaces around the number are accepted, while trailing letters as in "45s" are not.
    EXPECT_EQ(ConfigValue(" 45 ", ValueSource::Remote).TryLong(), 45);
    EXPECT_EQ(ConfigValue("45s", ValueSource::Remote).TryLong(), std::nullopt);
    EXPECT_EQ(ConfigValue::TextOf(true), "true");
    // A double is written in its short form, not padded to a fixed number of decimals.
    EXPECT_EQ(ConfigValue::TextOf(0.1), "0.1");
}

TEST_F(SdkTest, AnalyticsAndAttributionEventsAreRecordedAndAppendedAsJsonLines) {
    backend.SetUserId("player-1");
    backend.LogEvent("level_start",
                     {{"level", std::int64_t{3}}, {"ratio", 0.1}, {"mode", std::string("story")}});
    // Switched off for just one event and then on again, so the counts below prove that the
    // dropped event is not held back and added later.
    backend.SetAnalyticsCollectionEnabled(false);
    backend.LogEvent("dropped");  // collection off: not kept
    backend.SetAnalyticsCollectionEnabled(true);
    // Moves the clock on, so that the first event carries frame 0 and the second frame 1.
    h.Tick();
    backend.LogEvent("level_end");

    ASSERT_EQ(backend.events().size(), 2u);
    EXPECT_EQ(backend.events()[1].frame, 1);
    // Read with no further Tick, so both lines must have reached the file by the time LogEvent
    // returned.
    const auto lines = ReadJsonLines(h.dataFolder() / SimulatedMobileBackend::kEventsFile);
    ASSERT_EQ(lines.size(), 2u);
    // Parameters keep the order they were given in, and integers are written without a decimal
    // point.
    EXPECT_EQ(DumpJson(lines[0]["parameters"]), R"({"level":3,"ratio":0.1,"mode":"story"})");
    EXPECT_EQ(lines[0]["name"], "level_start");
    EXPECT_EQ(lines[1]["frame"], 1);

    // The calls go through the sdk.attribution() interface, while this simulated object exposes
    // what they recorded.
    SimulatedAttribution& attribution = sdk.simulatedAttribution();
    sdk.attribution().SendEvent("install", Map<std::string>({{"source", "test"}}));  // accepted before start
    sdk.attribution().Init("dev-key-from-settings", "app.id");
    sdk.attribution().Start();
    EXPECT_EQ(
        attribution.calls().lines(),
        (std::vector<std::string>{"SendEvent(install)", "Init(dev-key-from-settings, app.id)", "Start()"}));
    const auto sent = ReadJsonLines(h.dataFolder() / SimulatedAttribution::kEventsFile);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(DumpJson(sent[0]["values"]), R"({"source":"test"})");
}

TEST_F(SdkTest, AdMediationInitialisesOnTheMainThreadAndTheStoreRecordsItsInitialisation) {
    SimulatedAdMediation& ads = sdk.simulatedAdMediation();
    ads.SetInitializeDelay(ReplyDelay::Frames(3));
    const std::thread::id mainThread = std::this_thread::get_id();
    sdk.adMediation().SetSdkKey("key-from-settings");
    // Captures locals by reference, which works because the callback runs in RunFrames below,
    // while they still exist.
    sdk.adMediation().Initialize([&] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        events.Record("initialised", Time::frameCount());
    });
    // One frame more than the delay of 3, so a second callback in the following frame would show
    // up in the record.
    h.RunFrames(4);
    EXPECT_TRUE(Recorded(events, {"initialised(3)"}));
    EXPECT_TRUE(ads.isInitialized());
    EXPECT_EQ(ads.calls().lines(),
              (std::vector<std::string>{"SetSdkKey(key-from-settings)", "Initialize()"}));

    // The store is ready as soon as the call returns, unlike the ad network, which needs its
    // delay. Its log lists the product ids without their flags.
    sdk.store().Initialize({{"gold_small", true}, {"remove_ads", false}});
    EXPECT_TRUE(sdk.store().isInitialized());
    EXPECT_EQ(sdk.simulatedStore().calls().lines(),
              (std::vector<std::string>{"Initialize(gold_small, remove_ads)"}));
}

// Every notice of the network, with the frame it came in.
class AdNetworkTest : public SdkTest {
protected:
    // The listener is in place before a test loads anything, so no notice is missed. Its callbacks
    // record through the fixture, which gives them the common frame base.
    void SetUp() override {
        AdMediationListener listener;
        listener.onLoaded = [this](AdFormat, const std::string& unit) { Note("loaded", unit); };
        listener.onLoadFailed = [this](AdFormat, const std::string& unit, const std::string& code) {
            Note("load failed", unit + " " + code);
        };
        listener.onDisplayed = [this](AdFormat, const std::string& unit) { Note("displayed", unit); };
        listener.onDisplayFailed = [this](AdFormat, const std::string& unit) {
            Note("display failed", unit);
        };
        listener.onHidden = [this](AdFormat, const std::string& unit) { Note("hidden", unit); };
        listener.onRewardReceived = [this](const std::string& unit) { Note("reward", unit); };
        listener.onClicked = [this](AdFormat, const std::string& unit) { Note("clicked", unit); };
        listener.onRevenuePaid = [this](AdFormat, const std::string& unit, const AdInfo* info) {
            Note("revenue",
                 unit + " " + std::to_string(info->revenue).substr(0, 4) + " " + info->networkName);
        };
        sdk.adMediation().SetListener(std::move(listener));
    }
    // Frames are counted from the last Restart.
    void Note(const char* what, const std::string& unit) {
        // If Restart came in frame 34, a notice in frame 35 is recorded as 1, so the expected
        // lines don't depend on what ran before.
        events.Record(what, unit, Time::frameCount() - base_);
    }
    void Restart() {
        events.Clear();
        base_ = Time::frameCount();
    }

    SimulatedAdMediation& ads = sdk.simulatedAdMediation();
    // Starts at 0, so tests that never call Restart see the plain frame numbers.
    std::int64_t base_ = 0;
};

TEST_F(AdNetworkTest, ByDefaultAUnitFillsShowsForThirtyFramesAndGrantsBeforeTheHide) {
    ads.LoadRewarded("r");
    EXPECT_FALSE(ads.IsRewardedReady("r"));
    h.Tick();
    EXPECT_TRUE(ads.IsRewardedReady("r"));
    EXPECT_FALSE(ads.IsInterstitialReady("r"));  // readiness is per kind
    // Asked in frame 1, displayed in 2 and, after 30 frames, hidden in 32. The reward falls in
    // that same frame but is delivered first. Showing uses up the loaded ad at once, so readiness
    // drops inside the call.
    ads.ShowRewarded("r");
    EXPECT_FALSE(ads.IsRewardedReady("r"));
    h.RunFrames(32);
    EXPECT_TRUE(Recorded(events, {"loaded(r, 1)", "displayed(r, 2)", "reward(r, 32)", "hidden(r, 32)"}));

    // Shown again without a new load: nothing is ready, so the display fails.
    ads.ShowRewarded("r");
    // Frame 33 has been reached by now, so the failure arrives in 34.
    h.RunFrames(2);
    EXPECT_EQ(events.events().back().Text(), "display failed(r, 34)");
}

TEST_F(AdNetworkTest, EachUnitAnswersByItsOwnScriptAndTheRestByTheDeviceSettings) {
    using S = AdUnitScript;
    struct Case {
        const char* name;
        S script;
        std::vector<std::string> expected;
    };
    // The load answers in frame 1 and the display in 2, so five shown frames put the hide in 7. A
    // reward after the hide comes one frame later by default, in 8, and with a delay of 3 in 10.
    // Revenue arrives with the display and the click one frame after it.
    const Case cases[] = {
        {"no fill", {.fill = S::Fill::NoFill}, {"load failed(u NO_FILL, 1)"}},
        {"silent", {.fill = S::Fill::Silent}, {}},
        {"display fails", {.display = S::Display::Fails}, {"loaded(u, 1)", "display failed(u, 2)"}},
        {"reward skipped",
         {.shownFrames = 5, .reward = S::Reward::Skipped},
         {"loaded(u, 1)", "displayed(u, 2)", "hidden(u, 7)"}},
        {"reward after the hide",
         {.shownFrames = 5, .rewardTiming = S::RewardTiming::AfterHide},
         {"loaded(u, 1)", "displayed(u, 2)", "hidden(u, 7)", "reward(u, 8)"}},
        {"reward well after the hide",
         {.shownFrames = 5, .rewardTiming = S::RewardTiming::AfterHide, .rewardDelayFrames = 3},
         {"loaded(u, 1)", "displayed(u, 2)", "hidden(u, 7)", "reward(u, 10)"}},
        {"never displayed", {.display = S::Display::Silent}, {"loaded(u, 1)"}},
        {"paid and tapped",
         {.shownFrames = 5, .clicked = true, .revenue = 0.25, .network = "Net"},
         {"loaded(u, 1)", "displayed(u, 2)", "revenue(u 0.25 Net, 2)", "clicked(u, 3)", "reward(u, 7)",
          "hidden(u, 7)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same unit serves every case, so the record and the frame base start afresh here and
        // the script is replaced before loading.
        Restart();
        ads.SetUnitScript("u", c.script);
        ads.LoadRewarded("u");
        h.Tick();
        // Skipped for the unfilled cases, where showing would add a "display failed" notice that
        // isn't part of what they test.
        if (ads.IsRewardedReady("u")) ads.ShowRewarded("u");
        // Runs through frame 11 of the case, past the latest expected notice in 10, so a surplus
        // one shortly after it would be caught.
        h.RunFrames(10);
        EXPECT_TRUE(Recorded(events, c.expected));
    }

    // Units without a script of their own follow the device settings.
    h.device().SetSettings([&] {
        DeviceSettings settings = h.device().settings();
        settings.ads.fill = AdUnitScript::Fill::NoFill;
        return settings;
    }());
    Restart();
    ads.LoadInterstitial("i");
    h.Tick();
    EXPECT_TRUE(Recorded(events, {"load failed(i NO_FILL, 1)"}));
}

TEST_F(AdNetworkTest, BannersLoadWhenCreatedAndShowOnlyWhenAsked) {
    // Set before the banner is created, because creation already starts the load.
    ads.SetUnitScript("b", {.revenue = 0.5});
    ads.CreateBanner("b", AdBannerPosition::BottomCenter);
    h.Tick();
    // The banner has loaded by now, yet it must stay out of sight until ShowBanner.
    EXPECT_TRUE(ads.visibleBanners().empty());
    ads.ShowBanner("b");
    EXPECT_TRUE(ads.visibleBanners().contains("b"));
    h.Tick();
    ads.HideBanner("b");
    EXPECT_TRUE(ads.visibleBanners().empty());
    // Revenue comes with the showing, in frame 2, not with the load. The script names no network,
    // so the default name appears.
    EXPECT_TRUE(Recorded(events, {"loaded(b, 1)", "revenue(b 0.50 SimulatedNetwork, 2)"}));
    EXPECT_EQ(ads.calls().lines(),
              (std::vector<std::string>{"CreateBanner(b, bottom-center)", "ShowBanner(b)", "HideBanner(b)"}));
}

// Notices that come on a worker, noted with the frame the main thread was in (a worker may not ask
// the engine).
class WorkerNotices {
public:
    void Note(const std::string& text) {
        // Workers add notices while the test's thread stamps them, so both go through the lock.
        std::lock_guard lock(mutex_);
        // Counted rather than asserted here; the tests check at the end that the count is 0.
        if (std::this_thread::get_id() == mainThread_) ++onMain_;
        pending_.push_back(text);
    }
    // Marks what came since the last call with this frame.
    void Stamp(std::int64_t frame) {
        std::lock_guard lock(mutex_);
        for (const std::string& text : pending_) lines_.push_back(text + " @" + std::to_string(frame));
        pending_.clear();
    }
    std::vector<std::string> lines() const { return lines_; }
    int onMain() const { return onMain_; }

private:
    std::mutex mutex_;
    // Taken at construction, so the object has to be created on the main thread for the count to
    // mean anything.
    const std::thread::id mainThread_ = std::this_thread::get_id();
    int onMain_ = 0;
    std::vector<std::string> pending_;
    std::vector<std::string> lines_;
};

TEST_F(SdkTest, MessagingNoticesComeOnAWorkerAndWaitForAListener) {
    WorkerNotices notices;
    // Stamps after every single Tick. One Stamp at the end would mark all notices with the last
    // frame.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            h.Tick();
            notices.Stamp(Time::frameCount());
        }
    };
    MessagingListener listener;
    listener.onTokenReceived = [&](const std::string& token) { notices.Note("token " + token); };
    listener.onMessageReceived = [&](const MessagingMessage& message) {
        notices.Note("message " + message.from + " " + message.data.at("gift"));
    };
    // Sent before any listener exists. It has to be kept, and it arrives once one is set.
    backend.SendMessage({.from = "campaign", .data = {{"gift", "gold"}}});
    run(3);
    EXPECT_TRUE(notices.lines().empty()) << "a message waits for a listener";

    // Set in frame 3, so the first token and the waiting message both come in 4, the token first.
    // The refreshed one is sent in frame 5 with a delay of 2 and arrives in 7.
    backend.SetMessagingListener(listener);
    run(2);
    backend.SendMessagingToken("refreshed", ReplyDelay::Frames(2));
    run(3);
    // The messaging token is built on the installation id, which in turn contains the device's
    // identifier.
    const std::string token = "messaging-installation-" + h.device().deviceUniqueIdentifier();
    EXPECT_EQ(notices.lines(), (std::vector<std::string>{"token " + token + " @4", "message campaign gold @4",
                                                         "token refreshed @7"}));
    EXPECT_EQ(notices.onMain(), 0);
}

TEST_F(SdkTest, AttributionDeliversConversionDataAfterStartAndAnswersATapWithAStoreLink) {
    WorkerNotices notices;
    SimulatedAttribution& attribution = sdk.simulatedAttribution();
    AttributionListener listener;
    listener.onConversionDataSuccess = [&](const std::string& data) { notices.Note("conversion " + data); };
    sdk.attribution().Init("key", "app.id", listener);
    // Init alone must deliver nothing, however many frames pass; the conversion data waits for
    // Start.
    h.RunFrames(2);
    notices.Stamp(Time::frameCount());
    EXPECT_TRUE(notices.lines().empty()) << "nothing before the start";
    sdk.attribution().Start();
    // Called in frame 2 after Start, so the link arrives in frame 3 together with the conversion
    // data, but behind it.
    sdk.attribution().AttributeAndOpenStore("org.other.game", "main_menu", {},
                                            [&](const std::string& link) { notices.Note("link " + link); });
    sdk.attribution().RecordCrossPromoteImpression("org.other.game", "main_menu");
    sdk.attribution().UpdateServerUninstallToken("token");
    h.Tick();
    notices.Stamp(Time::frameCount());
    EXPECT_EQ(notices.lines(),
              (std::vector<std::string>{
                  std::string("conversion ") + SimulatedAttribution::kOrganicConversionData + " @3",
                  std::string("link ") + SimulatedAttribution::kStoreLinkPrefix + "org.other.game @3"}));
    // Both callbacks ran on a worker, so code that touches the engine from them has to move to the
    // main thread first.
    EXPECT_EQ(notices.onMain(), 0);
    EXPECT_EQ(attribution.uninstallToken(), "token");
    EXPECT_EQ(attribution.calls().Count("RecordCrossPromoteImpression"), 1u);
}

TEST_F(SdkTest, DeliveryOnMainRunsInTheChosenPhaseAndWorkerPostsArriveAfterTheirDelivery) {
    SdkDelivery& delivery = sdk.delivery();
    // The deliveries are deliberately registered out of phase order, all due in the same frame, so
    // the result shows that the phase decides and not the order of the calls.
    delivery.OnMain(ReplyDelay::Frames(1), DeliveryPhase::FrameEnd, [&] { events.Record("frame end"); });
    delivery.OnMain(ReplyDelay::Frames(1), DeliveryPhase::Input, [&] { events.Record("input"); });
    delivery.OnWorker(ReplyDelay::Frames(1), [&] {
        // Both posts are made on the worker and run on the main thread within the same Tick, in
        // the order posted and ahead of the Async delivery that is due in that frame.
        delivery.PostToMain([&] { events.Record("posted"); });
        delivery.PostToMain([&] { events.Record("posted again"); });
    });
    delivery.OnMain(ReplyDelay::Frames(1), DeliveryPhase::Async, [&] { events.Record("async"); });
    h.Tick();
    EXPECT_TRUE(Recorded(events, {"posted()", "posted again()", "async()", "input()", "frame end()"}));
}

}  // namespace
}  // namespace engine
