#pragma once
// The engine context: it owns scenes, objects, time, routines and every module's state. One exists
// at a time and the game reaches it through Runtime::Current(). A frame (Tick) runs, in order:
//   F0 time, F1 scene operations and async results, F2 input, F3 start steps, F4 fixed steps,
//   F5 per-frame steps, F6 routines, F7 animators, F8 tweens, F9 destruction,
//   F10 end-of-frame routines, F11 destruction again.

#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/device/Device.h"
#include "engine/device/Web.h"
#include "engine/io/Preferences.h"
#include "engine/rt/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/RuntimeModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameClock.h"

namespace engine {

class RoutineScheduler;

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    // One frame of unscaled length u.
    void Tick(double u = FrameClock::kDefaultFrame);

    FrameClock& time() { return time_; }
    const FrameClock& time() const { return time_; }
    Clock& clock() { return *clock_; }
    // Replaces the UTC clock; the returned fake can be moved by hand.
    FakeClock& UseFakeClock();
    void SetClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
    SceneManager& scenes() { return *scenes_; }
    // Device information (language, region, reachability, identifier, data folder, screen).
    Device& device() { return *device_; }
    // HTTP requests: the scripted fake unless a real client is set.
    Web& web() { return *web_; }
    void SetWeb(std::unique_ptr<Web> web) { web_ = std::move(web); }
    // The random source the game decides with; every draw that can change what happens goes
    // through it.
    Random& random() { return random_; }
    // A second source for draws that only change how things look or sound (a camera shake, the
    // jump of a damage number, the choice among equivalent hit sounds), so that adding or removing
    // such a draw never changes a fight. Seeded from the same seed.
    Random& cosmeticRandom() { return cosmeticRandom_; }
    void SetSeed(uint64_t seed);
    // Key-value preferences in the device's data folder, opened on first use and saved on pause.
    Preferences& preferences();
    RoutineScheduler& routines() { return *routines_; }

    // Application notices, delivered between frames to every live component in creation order.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    bool hasFocus() const { return hasFocus_; }

    // The module of type M, created on first use.
    template <class M>
    M& Module() {
        auto it = moduleIndex_.find(typeid(M));
        if (it != moduleIndex_.end()) return static_cast<M&>(*modules_[it->second]);
        modules_.push_back(std::make_unique<M>());
        moduleIndex_[typeid(M)] = modules_.size() - 1;
        return static_cast<M&>(*modules_.back());
    }
    template <class M>
    M* FindModule() {
        auto it = moduleIndex_.find(typeid(M));
        return it == moduleIndex_.end() ? nullptr : static_cast<M*>(modules_[it->second].get());
    }

    // Finds see active objects only unless asked otherwise; results are in creation order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (!c || c->pendingDestroy_) continue;
            if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
            if (includeInactive && IsHidden(c->gameObject())) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (!c || c->pendingDestroy_) continue;
            if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
            if (includeInactive && IsHidden(c->gameObject())) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }
    SceneObject* FindObject(std::string_view name) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    SceneObject* FindObjectWithTag(std::string_view tag) const;

    // While a batch is open, new objects and components get no creation or enable steps; closing
    // it runs them for the given tree (a template being copied, a scene being built).
    void BeginActivationBatch() { ++activationBatch_; }
    void EndActivationBatch(SceneObject* root);

    // The number of live scene objects (for tests and benchmarks).
    size_t objectCount() const { return liveObjects_; }

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;

    static uint64_t CosmeticSeed(uint64_t seed) { return seed ^ 0x9e3779b97f4a7c15ull; }
    SceneObject* CreateObject(std::string name, SceneObject* parent);
    // In the hidden scene (a loaded template): never active, and invisible even to include-inactive finds.
    bool IsHidden(const SceneObject& o) const { return o.scene() == &scenes_->hiddenScene(); }
    void OnAttached(Component* c);
    void SyncTree(SceneObject* root);
    void SyncComponent(Component* c);
    void RequestDestroy(SceneObject* o);
    void RequestDestroy(Component* c);
    void DestroyNow(SceneObject* o);
    void DestroyComponentNow(Component* c);
    void RunDestructionPass();
    void CompactLists();
    void Forget(Component* c);
    // Rewrites the component's bit in ticking_ from its flags.
    void Retick(Component* c);
    void SetTicking(size_t slot, bool on);
    size_t NextTicking(size_t from, size_t end) const;
    void Forget(SceneObject* o);
    void RunStartPhase();
    void RunFixedPhase();
    void RunUpdatePhase();
    template <class F>
    void Guarded(Component* c, const char* step, F&& f);

    FrameClock time_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Web> web_;
    std::unique_ptr<Preferences> preferences_;
    Random random_{1};
    Random cosmeticRandom_{CosmeticSeed(1)};
    std::unique_ptr<RoutineScheduler> routines_;
    std::vector<std::unique_ptr<RuntimeModule>> modules_;
    std::unordered_map<std::type_index, size_t> moduleIndex_;

    std::vector<Component*> components_;  // creation order; null where destroyed
    // One bit per slot of components_, set while its component is started and live. The per-frame
    // passes jump from set bit to set bit, so the many inactive components (pooled screens, hidden
    // panels) cost next to nothing instead of a pointer chase each.
    std::vector<std::uint64_t> ticking_;
    std::vector<SceneObject*> objects_;  // creation order; null where destroyed
    size_t tombstones_ = 0;
    size_t liveObjects_ = 0;
    uint64_t nextSerial_ = 1;
    uint64_t startEpoch_ = 0;
    std::vector<Ref<Component>> pendingStart_;

    struct DestroyRequest {
        Ref<SceneObject> object;
        Ref<Component> component;
    };
    std::vector<DestroyRequest> destroyQueue_;
    // Walk snapshots of SyncTree, kept with their capacity; one per nested walk in progress.
    std::vector<std::vector<Ref<SceneObject>>> spareTreeOrders_;
    int activationBatch_ = 0;
    bool hasFocus_ = true;
    bool tearingDown_ = false;
    std::thread::id mainThread_;
};

// Shorthands for game code.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
