#pragma once
// The build list of scenes and their loading. Index 0 is the start-up filter, 1 the game scene,
// the arenas follow (the game decides where). Loads and unloads are asynchronous: they are carried out in the
// async phase of a later frame (the next one by default), where the new scene's objects get their creation
// and enable steps, and the returned operation is then marked done.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/rt/AsyncOperation.h"

namespace engine {

class Scene;
class SceneObject;

enum class LoadSceneMode { Single, Additive };

// A scene in the build list: its name and the function that creates its objects. The objects that
// `build` creates without a parent land in the scene being loaded.
struct SceneDefinition {
    std::string name;
    std::function<void()> build;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void AddToBuildList(SceneDefinition definition);
    void SetBuildList(std::vector<SceneDefinition> definitions);
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }

    AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperationPtr UnloadSceneAsync(int buildIndex);
    // Nothing is cached beyond what is referenced, so this is already done.
    AsyncOperationPtr UnloadUnusedAssets() { return AsyncOperation::Done(); }
    // Frames between a load or unload request and its completion (1 by default).
    void SetLatencyFrames(int frames) { latencyFrames_ = frames < 1 ? 1 : frames; }

    Scene* activeScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    // Loaded scenes in load order, the persistent scene last when it holds anything.
    std::vector<Scene*> loadedScenes() const;
    Scene& persistentScene() { return *persistent_; }
    // Holds what the game must not see (loaded templates): never listed, never unloaded, skipped by
    // finds that include inactive objects. Destroyed with the engine context.
    Scene& hiddenScene() { return *hidden_; }
    // A new root object in the hidden scene.
    SceneObject* CreateHiddenRoot(std::string name);
    // The scene new root objects go to: the one being built, else the active scene.
    Scene* sceneForNewObjects() const { return building_ ? building_ : active_; }

    // Observers for the main job and tests.
    std::function<void(Scene&, LoadSceneMode)> onSceneLoaded;
    std::function<void(Scene&)> onSceneUnloaded;

    // Carries out the operations due this frame; called by the runtime in the async phase.
    void ProcessDue(int64_t frame);
    // Destroys every scene and its objects (engine context teardown).
    void DestroyAll();

private:
    struct Pending {
        int buildIndex;
        LoadSceneMode mode;
        bool unload;
        int64_t dueFrame;
        AsyncOperationPtr op;
    };
    void CarryOutLoad(const Pending& p);
    void CarryOutUnload(const Pending& p);
    void DestroyScene(Scene* scene);

    std::vector<SceneDefinition> buildList_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, in load order
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> hidden_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Pending> pending_;
    int latencyFrames_ = 1;
    int64_t requestFrame_ = 0;
};

}  // namespace engine
