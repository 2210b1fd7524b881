/*
 * Queues scene loads and unloads as pending operations and carries them out when ProcessDue is
 * called with a frame number that has reached their due frame. A load runs the build function with
 * building_ pointing at the new scene, which steers parentless objects there, and only then
 * activates the finished trees. Failures are reported through the returned operation. Scenes in
 * scenes_ can be replaced or unloaded, while the persistent and hidden scenes are held apart and
 * lose their objects only in DestroyAll.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <string>

#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneManager::SceneManager()
    : persistent_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")), hidden_(std::make_unique<Scene>(-1, "Hidden")) {
    // Objects made before any load (tests, tools) live in an untitled scene that the first
    // single-mode load replaces.
    scenes_.push_back(std::make_unique<Scene>(-1, "Untitled"));
    active_ = scenes_.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::AddToBuildList(SceneDefinition definition) { buildList_.push_back(std::move(definition)); }

void SceneManager::SetBuildList(std::vector<SceneDefinition> definitions) { buildList_ = std::move(definitions); }

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("No scene with build index " + std::to_string(buildIndex));
        op->Fail("no scene with build index " + std::to_string(buildIndex));
        return op;
    }
    const int64_t frame = Runtime::Current().time().frameCount();
    // The latency is at least 1, so a request made in frame 10 is due in frame 11 at the earliest.
    pending_.push_back({buildIndex, mode, false, frame + latencyFrames_, op});
    return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!GetSceneByBuildIndex(buildIndex)) {
        Log::Error("Cannot unload scene " + std::to_string(buildIndex) + ": it is not loaded");
        op->Fail("scene not loaded");
        return op;
    }
    const int64_t frame = Runtime::Current().time().frameCount();
    // The mode is only a filler here, since CarryOutUnload doesn't read it.
    pending_.push_back({buildIndex, LoadSceneMode::Additive, true, frame + latencyFrames_, op});
    return op;
}

SceneObject* SceneManager::CreateHiddenRoot(std::string name) {
    Scene* saved = building_;
    // Restoring the saved value afterwards lets a template be created in the middle of a scene
    // build without diverting the rest of that build.
    building_ = hidden_.get();
    SceneObject* root = SceneObject::Create(std::move(name));
    building_ = saved;
    return root;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    active_ = scene;
    return true;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& s : scenes_) {
        // Index -1 is shared by the untitled, persistent and hidden scenes, so a negative index
        // never matches.
        if (s->buildIndex() == buildIndex && buildIndex >= 0) return s.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    if (persistent_->rootCount() > 0) out.push_back(persistent_.get());
    return out;
}

void SceneManager::ProcessDue(int64_t frame) {
    if (pending_.empty()) return;
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : pending_) (p.dueFrame <= frame ? due : later).push_back(std::move(p));
    // The queue is settled before anything runs, because build functions and observers may request
    // further loads. Those land in pending_ for a later call and don't disturb the loop over due.
    pending_ = std::move(later);
    for (const auto& p : due) {
        if (p.unload) {
            CarryOutUnload(p);
        } else {
            CarryOutLoad(p);
        }
    }
}

void SceneManager::CarryOutLoad(const Pending& p) {
    Runtime& rt = Runtime::Current();
    if (p.mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) {
            Scene* replaced = scenes_.front().get();
            // Observers run before destruction, while the scene's objects still exist. An untitled
            // scene, with index -1, goes without notice.
            if (onSceneUnloaded && replaced->buildIndex() >= 0) onSceneUnloaded(*replaced);
            DestroyScene(replaced);
        }
        active_ = nullptr;
    }
    const SceneDefinition& def = buildList_[static_cast<size_t>(p.buildIndex)];
    scenes_.push_back(std::make_unique<Scene>(p.buildIndex, def.name));
    Scene* scene = scenes_.back().get();
    if (p.mode == LoadSceneMode::Single || !active_) active_ = scene;

    // Build the whole scene first, then activate it, so creation steps can see their neighbours.
    building_ = scene;
    rt.BeginActivationBatch();
    std::string error;
    try {
        if (def.build) def.build();
    } catch (const std::exception& e) {
        error = e.what();
    }
    building_ = nullptr;
    rt.EndActivationBatch(nullptr);
    if (!error.empty()) {
        Log::Error("Scene " + def.name + " failed to load: " + error);
        DestroyScene(scene);
        // A failed additive load keeps the active scene it found. After a failed single load the
        // old scenes are already gone, so an empty untitled scene takes their place and new
        // objects still have somewhere to go.
        if (active_ == scene || !active_) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
        if (!active_) {
            scenes_.push_back(std::make_unique<Scene>(-1, "Untitled"));
            active_ = scenes_.back().get();
        }
        p.op->Fail(error);
        return;
    }
    for (SceneObject* root : scene->rootObjects()) rt.SyncTree(root);
    p.op->Complete();
    if (onSceneLoaded) onSceneLoaded(*scene, p.mode);
}

void SceneManager::CarryOutUnload(const Pending& p) {
    Scene* scene = GetSceneByBuildIndex(p.buildIndex);
    // The scene is looked up again because an earlier operation may have removed it since the
    // request; of two queued unloads of one scene, the second fails here.
    if (!scene) {
        p.op->Fail("scene not loaded");
        return;
    }
    const std::string name = scene->name();
    if (onSceneUnloaded) onSceneUnloaded(*scene);
    DestroyScene(scene);
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    if (!active_) {
        scenes_.push_back(std::make_unique<Scene>(-1, "Untitled"));
        active_ = scenes_.back().get();
    }
    p.op->Complete();
}

void SceneManager::DestroyScene(Scene* scene) {
    Runtime& rt = Runtime::Current();
    // Cleared first, so that SetActiveScene refuses this scene while its objects are being
    // destroyed.
    scene->loaded_ = false;
    // The end is read afresh on each pass, and the loop relies on DestroyNow taking the root out
    // of roots_.
    while (!scene->roots_.empty()) {
        SceneObject* root = scene->roots_.back();
        rt.DestroyNow(root);
    }
    rt.CompactLists();
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it != scenes_.end()) scenes_.erase(it);
}

void SceneManager::DestroyAll() {
    while (!scenes_.empty()) DestroyScene(scenes_.front().get());
    // Persistent and hidden objects go after the ordinary scenes; their Scene instances stay until
    // the manager itself is destroyed.
    active_ = nullptr;
    Runtime& rt = Runtime::Current();
    while (!persistent_->roots_.empty()) rt.DestroyNow(persistent_->roots_.back());
    while (!hidden_->roots_.empty()) rt.DestroyNow(hidden_->roots_.back());
}

}  // namespace engine
