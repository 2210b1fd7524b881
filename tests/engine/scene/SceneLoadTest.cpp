/*
 * Drives a Runtime frame by frame and checks when additive scene loads and unloads take effect and
 * in which order the lifecycle steps of their objects run. The fixture registers scene builders
 * and loads the game scene; a test then requests a load or unload, calls Tick and looks at the
 * result. Probe components placed by the arena's builder append their steps to the shared gSteps
 * list, and Take empties that list so that the next comparison sees only newer steps. Requests on
 * valid scenes finish inside a later Tick, so expectations placed before it check the pending
 * state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Global because the scene builders and the probes they create have no access to the fixture.
// SetUp clears it, so one test's steps don't leak into the next.
std::vector<std::string> gSteps;

// Records "<frame> <object>.<step>" for every lifecycle step.
class Probe : public Behaviour {
public:
    // Cleared right after AddComponent, which has already noted Awake and OnEnable by then but not
    // yet Update. It silences only the per-frame step.
    bool recordUpdate = true;

protected:
    void Note(const char* step) {
        // The frame is read when the step runs, so the entry shows the frame of the step itself,
        // not that of the load request.
        gSteps.push_back(std::to_string(Runtime::Current().time().frameCount()) + " " + gameObject().name() +
                         "." + step);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdate) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// The arena's battle manager makes both fighters as its own children when it starts, as the game
// does; the player's fighter carries a child of its own.
class BattleManagerProbe : public Probe {
protected:
    void Start() override {
        // Noted before the children are made, so that "BattleManager.Start" precedes "P1.Awake".
        // AddComponent runs Awake and OnEnable inside the call, which nests the fighters' first
        // steps within this Start.
        Probe::Start();
        SceneObject* p1 = SceneObject::Create("P1", &gameObject());
        p1->AddComponent<Probe>()->recordUpdate = false;
        SceneObject::Create("P1Body", p1)->AddComponent<Probe>()->recordUpdate = false;
        SceneObject::Create("P2", &gameObject())->AddComponent<Probe>()->recordUpdate = false;
    }
};

// Build indices are zero-based positions in the list given to SetBuildList: "Filter" is 0, "Game"
// 1 and "Arena0" 2. Reordering that list means changing these constants too.
constexpr int kGame = 1;
constexpr int kArena = 2;

class SceneLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        gSteps.clear();
        rt.scenes().SetBuildList({
            {"Filter", [] {}},
            {"Game", [] { SceneObject::Create("GameManager"); }},
            {"Arena0",
             [] {
                 // BattleManager is created before MapInfo, and the expected Awake and Start
                 // sequences rely on this order.
                 SceneObject::Create("BattleManager")->AddComponent<BattleManagerProbe>();
                 SceneObject* map = SceneObject::Create("MapInfo");
                 map->AddComponent<Probe>()->recordUpdate = false;
                 map->SetTag("ARENA");
             }},
        });
        // The load takes effect in the following Tick, so without that call the game scene would
        // not be active yet. Tests therefore begin one frame in.
        rt.scenes().LoadSceneAsync(kGame);
        rt.Tick();
        ASSERT_EQ(rt.scenes().activeScene()->name(), "Game");
    }
    // Hands over the recorded steps and leaves gSteps empty in one move.
    std::vector<std::string> Take() { return std::exchange(gSteps, {}); }
    int64_t frame() { return rt.time().frameCount(); }
    // Must build the same text as Probe::Note, for example "2 P1.Awake", or no expectation can
    // match.
    std::string At(int64_t f, const std::string& what) { return std::to_string(f) + " " + what; }

    Runtime rt;
};

TEST_F(SceneLoadTest, ArenaLoadedAdditivelyIsBuiltNextFrameAndStartsInThatFrame) {
    // Until the Tick, the operation is pending and neither the scene nor its objects can be found.
    const AsyncOperationPtr op = rt.scenes().LoadSceneAsync(kArena, LoadSceneMode::Additive);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(rt.FindObject("BattleManager"), nullptr);
    EXPECT_EQ(rt.scenes().GetSceneByBuildIndex(kArena), nullptr);

    rt.Tick();
    // Read after the Tick, so it is the frame number the probes saw during that Tick.
    const int64_t f = frame();
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    // Built and activated in the async phase, started in the start phase, all in the same frame;
    // the fighters made in Start get their creation steps at once and start next frame.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{
                  At(f, "BattleManager.Awake"), At(f, "BattleManager.OnEnable"), At(f, "MapInfo.Awake"),
                  At(f, "MapInfo.OnEnable"), At(f, "BattleManager.Start"), At(f, "P1.Awake"),
                  At(f, "P1.OnEnable"), At(f, "P1Body.Awake"), At(f, "P1Body.OnEnable"), At(f, "P2.Awake"),
                  At(f, "P2.OnEnable"), At(f, "MapInfo.Start"), At(f, "BattleManager.Update")}));
    rt.Tick();
    // Only BattleManager still records updates, so the fighters add just their Start here, in
    // creation order.
    EXPECT_EQ(Take(), (std::vector<std::string>{At(f + 1, "P1.Start"), At(f + 1, "P1Body.Start"),
                                                At(f + 1, "P2.Start"), At(f + 1, "BattleManager.Update")}));

    // Additive: the game scene stays active, and objects made without a parent go there.
    Scene* arena = rt.scenes().GetSceneByBuildIndex(kArena);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(rt.scenes().activeScene()->name(), "Game");
    EXPECT_EQ(rt.FindObject("P1")->scene(), arena);
    EXPECT_EQ(SceneObject::Create("Spark")->scene(), rt.scenes().activeScene());
    const std::vector<Scene*> loaded = rt.scenes().loadedScenes();
    ASSERT_EQ(loaded.size(), 2u);
    // Scenes are listed in load order: the game scene at 0, the arena at 1.
    EXPECT_EQ(loaded[1], arena);
}

TEST_F(SceneLoadTest, LoadLatencyIsConfigurable) {
    // With a latency of 3, two Ticks leave the operation pending and the third completes it.
    rt.scenes().SetLatencyFrames(3);
    const AsyncOperationPtr op = rt.scenes().LoadSceneAsync(kArena, LoadSceneMode::Additive);
    rt.Tick();
    rt.Tick();
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(rt.FindObject("BattleManager"), nullptr);
    rt.Tick();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(rt.FindObject("BattleManager"), nullptr);
}

TEST_F(SceneLoadTest, UnloadDestroysEveryObjectOfTheArenaWithTheChildrenMadeAtRunTime) {
    rt.scenes().LoadSceneAsync(kArena, LoadSceneMode::Additive);
    rt.Tick();
    // The first Tick creates the fighters and this one runs their Start, so the unload meets
    // objects that have been through all their starting steps.
    rt.Tick();
    // A Ref turns false once its object is destroyed, so it can still be tested after the unload,
    // where a plain pointer would dangle.
    const Ref<SceneObject> manager = rt.FindObject("BattleManager");
    const Ref<SceneObject> p1 = rt.FindObject("P1");
    const Ref<SceneObject> body = rt.FindObject("P1Body");
    const Ref<SceneObject> p2 = rt.FindObject("P2");
    const Ref<SceneObject> map = rt.FindObject("MapInfo");
    const Ref<SceneObject> game = rt.FindObject("GameManager");
    ASSERT_TRUE(manager && p1 && body && p2 && map && game);
    Take();

    // The request alone destroys nothing; the objects go during the next Tick.
    const AsyncOperationPtr op = rt.scenes().UnloadSceneAsync(kArena);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(manager);
    rt.Tick();
    const int64_t f = frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_FALSE(manager || p1 || body || p2 || map);
    EXPECT_TRUE(game);
    EXPECT_EQ(rt.scenes().GetSceneByBuildIndex(kArena), nullptr);
    EXPECT_EQ(rt.scenes().loadedScenes().size(), 1u);
    EXPECT_EQ(rt.scenes().activeScene()->name(), "Game");
    // Disable steps for a whole root first, then destruction steps children before parents; nothing
    // of the arena runs its per-frame step in the frame it goes.
    const std::vector<std::string> steps = Take();
    auto position = [&](const std::string& s) {
        // A missing step yields steps.size(), which is why the loop below proves presence by
        // comparing with the size.
        return std::find(steps.begin(), steps.end(), At(f, s)) - steps.begin();
    };
    for (const char* name : {"BattleManager", "P1", "P1Body", "P2", "MapInfo"}) {
        EXPECT_LT(position(std::string(name) + ".OnDisable"), static_cast<long>(steps.size())) << name;
        EXPECT_LT(position(std::string(name) + ".OnDestroy"), static_cast<long>(steps.size())) << name;
    }
    EXPECT_LT(position("P1.OnDisable"), position("P1Body.OnDestroy"));
    EXPECT_LT(position("P1Body.OnDestroy"), position("P1.OnDestroy"));
    EXPECT_LT(position("P1.OnDestroy"), position("BattleManager.OnDestroy"));
    EXPECT_EQ(std::count(steps.begin(), steps.end(), At(f, "BattleManager.Update")), 0);
    // Five arena objects with one OnDisable and one OnDestroy each make 10, which leaves no room
    // for a repeated or extra step.
    EXPECT_EQ(steps.size(), 10u);
}

TEST_F(SceneLoadTest, ArenaCanBeLoadedAgainAfterItsUnload) {
    rt.scenes().LoadSceneAsync(kArena, LoadSceneMode::Additive);
    rt.Tick();
    rt.scenes().UnloadSceneAsync(kArena);
    rt.Tick();
    Take();
    const AsyncOperationPtr again = rt.scenes().LoadSceneAsync(kArena, LoadSceneMode::Additive);
    rt.Tick();
    EXPECT_TRUE(again->isDone());
    EXPECT_NE(rt.FindObject("BattleManager"), nullptr);
    // A count of 1 shows that the first load's MapInfo did not survive beside the new one.
    EXPECT_EQ(rt.FindObjectsWithTag("ARENA").size(), 1u);
    const std::vector<std::string> steps = Take();
    EXPECT_NE(std::find(steps.begin(), steps.end(), At(frame(), "BattleManager.Start")), steps.end());
}

TEST_F(SceneLoadTest, UnknownBuildIndexFailsAtOnceWithAnErrorInsteadOfHanging) {
    // The list holds indices 0 to 2, so 3 is just past the end, 7 is further out and -1 lies below
    // it.
    for (const int index : {3, 7, -1}) {
        // Without clearing, the message of an earlier index would stay in the capture while the
        // next one is tested.
        Log::ClearCapture();
        const AsyncOperationPtr op = rt.scenes().LoadSceneAsync(index, LoadSceneMode::Additive);
        EXPECT_TRUE(op->isDone()) << index;
        EXPECT_TRUE(op->failed()) << index;
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "No scene with build index " + std::to_string(index)))
            << index;
    }
    // The arena is in the build list but not loaded, and unloading it fails at once as well.
    const AsyncOperationPtr unload = rt.scenes().UnloadSceneAsync(kArena);
    EXPECT_TRUE(unload->isDone());
    EXPECT_TRUE(unload->failed());
    rt.Tick();
    EXPECT_EQ(rt.scenes().activeScene()->name(), "Game");
    EXPECT_EQ(rt.scenes().loadedScenes().size(), 1u);
}

TEST_F(SceneLoadTest, FindByTagSeesActiveObjectsOfEveryLoadedSceneInCreationOrder) {
    rt.scenes().LoadSceneAsync(kArena, LoadSceneMode::Additive);
    rt.Tick();
    // Without a parent the object lands in the active game scene; with one it joins the parent's
    // scene.
    auto tagged = [](const char* name, const char* tag, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->SetTag(tag);
        return o;
    };
    SceneObject* manager = rt.FindObject("BattleManager");
    tagged("bullet1", "SMALL_SKILL", manager);  // in the arena
    tagged("ultimate", "UNTIMATE_SKILL");
    tagged("bullet2", "SMALL_SKILL");  // in the game scene
    tagged("hidden", "SMALL_SKILL")->SetActive(false);
    SceneObject* parent = SceneObject::Create("pool");
    // Active itself but switched off through its parent, so the search has to look at the whole
    // parent chain.
    tagged("underHidden", "SMALL_SKILL", parent);
    parent->SetActive(false);
    // Destroyed without a Tick in between, so an object awaiting destruction must already be
    // skipped.
    SceneObject::Destroy(tagged("dying", "SMALL_SKILL"));
    tagged("bullet3", "SMALL_SKILL", manager);

    auto names = [](const std::vector<SceneObject*>& objects) {
        std::vector<std::string> out;
        for (SceneObject* o : objects) out.push_back(o->name());
        return out;
    };
    // bullet2 sits between two arena objects, so a search that went scene by scene would give a
    // different order.
    EXPECT_EQ(names(rt.FindObjectsWithTag("SMALL_SKILL")),
              (std::vector<std::string>{"bullet1", "bullet2", "bullet3"}));
    EXPECT_EQ(rt.FindObjectWithTag("UNTIMATE_SKILL")->name(), "ultimate");
    EXPECT_EQ(rt.FindObjectWithTag("NONE"), nullptr);
    EXPECT_TRUE(manager->CompareTag("Untagged"));

    rt.scenes().UnloadSceneAsync(kArena);
    rt.Tick();
    // bullet1 and bullet3 went with their arena parent; bullet2 lives in the game scene and stays.
    EXPECT_EQ(names(rt.FindObjectsWithTag("SMALL_SKILL")), (std::vector<std::string>{"bullet2"}));
}

}  // namespace
}  // namespace engine
