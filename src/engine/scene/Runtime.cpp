/*
 * Runs the engine's single live context: it creates scene objects, drives their components through
 * their life and destroys what was queued at set points of the frame. Tick runs the phases in
 * order. SyncComponent compares the state a component should have with the one it has, calls the
 * steps between and queues new ones for the start phase. Components and objects sit in
 * creation-order lists whose freed slots stay null until CompactLists, so loops by index survive
 * callbacks that add or remove items. One bit per component slot tells the fixed and update phases
 * whom to visit.
 */
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <stdexcept>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/io/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/Resources.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/rt/MainThread.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StaticReset.h"

namespace engine {
namespace {

// Stays set until the end of the destructor body, so components freed during teardown can still
// leave the lists.
Runtime* gCurrent = nullptr;

// The walk goes by child index, so fn must not reshape the tree; SyncTree gathers handles here and
// runs the callbacks afterwards.
template <class Fn>
void CollectPreOrder(SceneObject* o, Fn&& fn) {
    fn(o);
    for (int i = 0; i < o->childCount(); ++i) CollectPreOrder(o->GetChild(i), fn);
}

template <class Fn>
void CollectPostOrder(SceneObject* o, Fn&& fn) {
    for (int i = 0; i < o->childCount(); ++i) CollectPostOrder(o->GetChild(i), fn);
    fn(o);
}

}  // namespace

Runtime::Runtime() {
    // Checked before anything is set, so a failed second context leaves the first untouched.
    if (gCurrent) throw std::logic_error("an engine context already exists");
    gCurrent = this;
    mainThread_ = std::this_thread::get_id();
    MainThread::SetCurrent();
    RegisterEngineTypes();
    Log::Reset();
    RunStaticResets();
    clock_ = std::make_unique<SystemClock>();
    routines_ = std::make_unique<RoutineScheduler>();
    scenes_ = std::make_unique<SceneManager>();
    device_ = std::make_unique<Device>();
    web_ = std::make_unique<Web>();
    // The project settings (layers, fixed step) apply from the first frame, and templates name
    // layers by those names.
    Physics2D::Current();
    Module<Resources>().SetLayerLookup([](std::string_view name) -> std::optional<int> {
        const int layer = LayerMask::NameToLayer(name);
        // A negative layer means the name is unknown and becomes nullopt; 0 is a valid layer.
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    });
}

Runtime::~Runtime() {
    tearingDown_ = true;
    // Objects go while routines and modules still exist, because their disable and destruction
    // steps may use both.
    scenes_->DestroyAll();
    RunDestructionPass();
    routines_.reset();
    // Modules go newest first: later modules may hold handles into earlier ones.
    while (!modules_.empty()) modules_.pop_back();
    scenes_.reset();
    web_.reset();
    RunStaticResets();
    gCurrent = nullptr;
}

// Throws when there is no context. The thread check is an assert, so it vanishes when NDEBUG is
// defined.
Runtime& Runtime::Current() {
    if (!gCurrent) throw std::logic_error("no engine context");
    assert(std::this_thread::get_id() == gCurrent->mainThread_ && "engine used off the main thread");
    return *gCurrent;
}

// For code that may run outside a context, such as ~Component: it gives null instead of throwing
// and does not check the thread.
Runtime* Runtime::TryCurrent() { return gCurrent; }

void Runtime::SetSeed(uint64_t seed) {
    random_.SetSeed(seed);
    cosmeticRandom_.SetSeed(CosmeticSeed(seed));
}

// The old clock is destroyed by the swap, so references to it end here; a second call returns the
// fake already in place.
FakeClock& Runtime::UseFakeClock() {
    if (auto* fake = dynamic_cast<FakeClock*>(clock_.get())) return *fake;
    auto fake = std::make_unique<FakeClock>();
    FakeClock& ref = *fake;
    clock_ = std::move(fake);
    return ref;
}

// Keeps one failing callback from ending the whole phase: the error is logged and the caller goes
// on as if the step had run, so flags set beforehand stay set. Exceptions not derived from
// std::exception still pass through.
template <class F>
void Runtime::Guarded(Component* c, const char* step, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(step) + " of " + c->typeName() + " on " + c->gameObject().name() +
                   " failed: " + e.what());
    }
}

// ---- the frame ----------------------------------------------------------------------------------

void Runtime::Tick(double u) {
    time_.BeginFrame(u);  // F0
    clock_->OnFrame(u);
    scenes_->ProcessDue(time_.frameCount());  // F1
    web_->Poll(time_.frameCount(), time_.unscaledTime());
    // An index, unlike an iterator, stays valid if a callback appends a module; the new one then
    // joins the phase under way.
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnAsyncPhase();
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnInputPhase();                      // F2
    // Comes before the fixed and update phases, so a component started now can get its first
    // FixedUpdate and Update in this same frame.
    RunStartPhase();                                                                               // F3
    RunFixedPhase();                                                                               // F4
    RunUpdatePhase();                                                                              // F5
    routines_->RunRoutinePhase();                                                                  // F6
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnAnimatorPhase(time_.deltaTime());  // F7
    for (size_t i = 0; i < modules_.size(); ++i)                                                   // F8
        modules_[i]->OnTweenPhase(time_.deltaTime(), time_.unscaledDeltaTime());
    // Frees what the phases above queued before end-of-frame routines run; the second pass frees
    // what those routines queue.
    RunDestructionPass();             // F9
    routines_->RunEndOfFramePhase();  // F10
    RunDestructionPass();             // F11
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnFrameEnd();
}

void Runtime::RunStartPhase() {
    // Advanced even when nothing waits, since SyncComponent stamps this number on each enable.
    // When it goes from 7 to 8, a component enabled earlier holds 7 and starts now, while one
    // enabled by a Start callback holds 8 and waits.
    ++startEpoch_;
    if (pendingStart_.empty()) return;
    // Taken out whole, so a Start callback that enables others fills a fresh list, not the one
    // being walked.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    std::sort(pending.begin(), pending.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        const Component* x = a.get();
        const Component* y = b.get();
        // Start follows creation order, whatever the order of enabling; dead handles count as 0
        // and are skipped below.
        return (x ? x->serial_ : 0) < (y ? y->serial_ : 0);
    });
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c || c->started_ || !c->live_ || c->pendingDestroy_) {
            // Without this, SyncComponent would think it still queued and never queue it on a
            // later enable.
            if (c) c->pendingStart_ = false;
            continue;
        }
        // This also holds for a component queued earlier that another Start switched off and on
        // again.
        if (c->enableEpoch_ >= startEpoch_) {
            pendingStart_.push_back(ref);  // enabled during this start phase: next frame
            continue;
        }
        c->pendingStart_ = false;
        // Set before the call, so a Start that throws is not tried again next frame.
        c->started_ = true;
        Retick(c);
        Guarded(c, "Start", [c] { c->Start(); });
    }
}

void Runtime::RunFixedPhase() {
    // With several steps, each one runs the components, then the modules, then moves fixed time
    // on.
    const int steps = time_.TakeFixedSteps();
    for (int s = 0; s < steps; ++s) {
        const size_t count = components_.size();
        for (size_t i = NextTicking(0, count); i < count; i = NextTicking(i + 1, count)) {
            Component* c = components_[i];
            // A set bit is not enough: RequestDestroy marks a component without clearing its bit,
            // so the flags are checked again.
            if (!c || !c->started_ || !c->live_ || c->pendingDestroy_) continue;
            Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); });
        }
        for (size_t m = 0; m < modules_.size(); ++m) modules_[m]->OnFixedStep(time_.fixedDeltaTime());
        time_.AdvanceFixedStep();
    }
}

void Runtime::RunUpdatePhase() {
    // Components attached during the walk lie past this count. A callback must not run a
    // destruction pass, as CompactLists would shift the slots under the index.
    const size_t count = components_.size();
    for (size_t i = NextTicking(0, count); i < count; i = NextTicking(i + 1, count)) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->live_ || c->pendingDestroy_) continue;
        Guarded(c, "Update", [c] { c->Update(); });
    }
}

Preferences& Runtime::preferences() {
    // Made on first use, so a run that never asks for preferences has nothing to save on pause.
    if (!preferences_) preferences_ = std::make_unique<Preferences>(device_->persistentDataPath());
    return *preferences_;
}

void Runtime::SendApplicationPause(bool paused) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // Unlike Update, this also reaches live components whose Start has not run yet.
        if (!c || !c->live_ || c->pendingDestroy_) continue;
        Guarded(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
    // Saved after the callbacks, so what they change on pause is included.
    if (paused && preferences_) preferences_->Save();
}

void Runtime::SendApplicationFocus(bool focused) {
    hasFocus_ = focused;
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || !c->live_ || c->pendingDestroy_) continue;
        Guarded(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
    }
}

// ---- creation and activation --------------------------------------------------------------------

SceneObject* Runtime::CreateObject(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject* o = owned.get();
    // Objects and components draw from the same counter, so serials order both kinds together.
    o->serial_ = nextSerial_++;
    o->listIndex_ = objects_.size();
    objects_.push_back(o);
    ++liveObjects_;
    if (parent) {
        o->parent_ = parent;
        parent->children_.Append(std::move(owned));
    } else {
        Scene* scene = scenes_->sceneForNewObjects();
        o->scene_ = scene;
        scene->roots_.Append(std::move(owned));
    }
    // Done after linking, because being active in hierarchy depends on the parent.
    o->RefreshActiveInHierarchy();
    return o;
}

void Runtime::OnAttached(Component* c) {
    c->serial_ = nextSerial_++;
    c->listIndex_ = components_.size();
    components_.push_back(c);
    // A word covers 64 slots: the 64th component still fits in the first, the 65th finds 1 * 64 <
    // 65 and adds a second.
    if (ticking_.size() * 64 < components_.size()) ticking_.push_back(0);  // the new slot's bit is 0
    // In a batch, Awake waits until EndActivationBatch syncs the finished tree.
    if (activationBatch_ == 0) SyncComponent(c);
}

// Batches nest, and just the outermost end syncs. Its root must therefore contain whatever the
// inner batches built, or those components are not woken here.
void Runtime::EndActivationBatch(SceneObject* root) {
    if (activationBatch_ > 0) --activationBatch_;
    if (activationBatch_ == 0 && root) SyncTree(root);
}

void Runtime::SyncTree(SceneObject* root) {
    if (activationBatch_ > 0 || !root) return;
    // Callbacks may reshape the tree, and sync other trees in turn; walk a snapshot of handles
    // (a spare one, so its storage is reused) and re-check each entry.
    std::vector<Ref<SceneObject>> order;
    if (!spareTreeOrders_.empty()) {
        order = std::move(spareTreeOrders_.back());
        spareTreeOrders_.pop_back();
    }
    CollectPreOrder(root, [&](SceneObject* o) { order.emplace_back(o); });
    for (auto& ref : order) {
        SceneObject* o = ref.get();
        if (!o) continue;
        // The size is read each turn because Awake may attach more components here; those were
        // synced in OnAttached, so another sync normally finds nothing to do.
        for (size_t i = 0; i < o->components_.size(); ++i) SyncComponent(o->components_[i].get());
    }
    order.clear();
    // Goes back empty but with its capacity. A nested SyncTree takes another spare or a new
    // vector, so the pool grows with the depth of nesting.
    spareTreeOrders_.push_back(std::move(order));
}

// Flags change before each callback, so a callback that leads back here for the same component
// sees the new state and does not repeat the step.
void Runtime::SyncComponent(Component* c) {
    SceneObject& o = *c->owner_;
    if (o.activeInHierarchy_ && !c->awoken_ && !c->pendingDestroy_) {
        c->awoken_ = true;
        Guarded(c, "Awake", [c] { c->Awake(); });
    }
    // Worked out after Awake, which may have disabled the component or asked for its destruction;
    // OnEnable then does not follow.
    const bool wantLive = o.activeInHierarchy_ && c->enabled_ && !c->pendingDestroy_ && c->awoken_;
    if (wantLive && !c->live_) {
        c->live_ = true;
        Retick(c);
        if (!c->started_ && !c->pendingStart_) {
            c->pendingStart_ = true;
            c->enableEpoch_ = startEpoch_;
            pendingStart_.emplace_back(c);
        } else if (!c->started_) {
            // Still queued from an earlier enable: the new epoch restarts its wait without adding
            // a second entry.
            c->enableEpoch_ = startEpoch_;
        }
        Guarded(c, "OnEnable", [c] { c->OnEnable(); });
    } else if (!wantLive && c->live_) {
        c->live_ = false;
        Retick(c);
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
    // An inactive object stops its components' routines; disabling just the component does not
    // stop them here.
    if (!o.activeInHierarchy_ && !c->routines_.empty()) routines_->StopAll(*c);
}

// ---- destruction --------------------------------------------------------------------------------

void Runtime::RequestDestroy(SceneObject* o) {
    if (!o || o->pendingDestroy_) return;
    // Marks the whole subtree at once, so finds and per-frame steps skip it although it lives
    // until the pass. Queuing the root is enough, as DestroyNow takes the children along.
    CollectPreOrder(o, [](SceneObject* x) {
        x->pendingDestroy_ = true;
        for (auto& c : x->components_) c->pendingDestroy_ = true;
    });
    destroyQueue_.push_back({Ref<SceneObject>(o), {}});
}

void Runtime::RequestDestroy(Component* c) {
    if (!c || c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
    destroyQueue_.push_back({{}, Ref<Component>(c)});
}

void Runtime::RunDestructionPass() {
    // Callbacks may queue more requests, and the loop handles those in the same pass.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& request : queue) {
            // A target that already went with its parent reads as null here and is skipped.
            if (SceneObject* o = request.object.get()) DestroyNow(o);
            if (Component* c = request.component.get()) DestroyComponentNow(c);
        }
    }
    CompactLists();
}

void Runtime::DestroyNow(SceneObject* root) {
    const Ref<SceneObject> rootRef(root);
    std::vector<Ref<SceneObject>> order;
    CollectPostOrder(root, [&](SceneObject* o) {
        // Covers children added after the request, which RequestDestroy could not mark.
        o->pendingDestroy_ = true;
        order.emplace_back(o);
    });
    // Disable steps for the whole subtree first, then destruction steps, children before parents.
    for (auto& ref : order) {
        SceneObject* o = ref.get();
        if (!o) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // Marked before OnDisable, so a sync from within a callback cannot enable it again.
            c->pendingDestroy_ = true;
            if (!c->routines_.empty()) routines_->StopAll(*c);
            if (c->live_) {
                c->live_ = false;
                Retick(c);
                Guarded(c, "OnDisable", [c] { c->OnDisable(); });
            }
        }
    }
    for (auto& ref : order) {
        SceneObject* o = ref.get();
        if (!o) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    if (!rootRef) return;  // already freed by a callback
    // Handles turn null before the memory goes, so nothing can reach a half-destroyed tree.
    CollectPreOrder(root, [&](SceneObject* o) {
        for (auto& c : o->components_) {
            // Stops routines that the callbacks above started after the first stop.
            if (!c->routines_.empty()) routines_->StopAll(*c);
            c->handle_->target = nullptr;
        }
        o->handle_->target = nullptr;
    });
    // Leaves the owning list before the memory goes, so destructors do not run in the middle of a
    // change to that list.
    std::unique_ptr<SceneObject> owned = root->DetachFromParent();
    owned.reset();
}

void Runtime::DestroyComponentNow(Component* c) {
    const Ref<Component> self(c);
    if (!c->routines_.empty()) routines_->StopAll(*c);
    if (c->live_) {
        c->live_ = false;
        Retick(c);
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    if (!self) return;
    c->handle_->target = nullptr;
    auto& list = c->owner_->components_;
    // Searched after the callbacks, which may have attached components and so moved the elements.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);  // runs ~Component, which leaves the runtime's list
}

// Must follow a change of started_ or live_, or the fixed and update phases could pass the
// component by. One not yet attached has no slot and is ignored.
void Runtime::Retick(Component* c) {
    if (c->listIndex_ < components_.size() && components_[c->listIndex_] == c)
        SetTicking(c->listIndex_, c->started_ && c->live_ && !c->pendingDestroy_);
}

void Runtime::SetTicking(size_t slot, bool on) {
    // Slot 70 is bit 6 of word 1.
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    if (on) {
        ticking_[slot / 64] |= bit;
    } else {
        ticking_[slot / 64] &= ~bit;
    }
}

// The first slot at or after `from`, and before `end`, whose bit is set; `end` when none. Each call
// reads the bits afresh, so a component enabled or disabled by an earlier one in the same pass is
// seen as the pass reaches it, as a walk over every slot would.
size_t Runtime::NextTicking(size_t from, size_t end) const {
    if (from >= end) return end;
    size_t word = from / 64;
    // Drops slots before the start: from 70, bits 0 to 5 of word 1 are cleared.
    std::uint64_t bits = ticking_[word] & (~std::uint64_t{0} << (from % 64));
    while (bits == 0) {
        // Tested before the read, so no word past the end is touched: with end 70, word 2 would
        // start at 128 and the search stops.
        if (++word * 64 >= end) return end;
        bits = ticking_[word];
    }
    // The word may hold set bits at or past `end`; min turns those into `end`.
    return std::min(end, word * 64 + static_cast<size_t>(std::countr_zero(bits)));
}

// Leaves a null instead of erasing, so walks under way keep their indices; a second call finds the
// slot changed and does nothing.
void Runtime::Forget(Component* c) {
    if (c->listIndex_ < components_.size() && components_[c->listIndex_] == c) {
        components_[c->listIndex_] = nullptr;
        SetTicking(c->listIndex_, false);
        ++tombstones_;
    }
}

void Runtime::Forget(SceneObject* o) {
    if (o->listIndex_ < objects_.size() && objects_[o->listIndex_] == o) {
        objects_[o->listIndex_] = nullptr;
        ++tombstones_;
        // Counted apart because objects_.size() includes the empty slots.
        --liveObjects_;
    }
}

void Runtime::CompactLists() {
    // Waits while empty slots are both under 256 and under a quarter of all. With 1000 slots, 249
    // wait (996 < 1000) and 250 compact; in longer lists 256 are enough.
    if (tombstones_ < 256 && tombstones_ * 4 < components_.size() + objects_.size()) return;
    std::erase(components_, nullptr);
    std::erase(objects_, nullptr);
    // Slots are renumbered, so the bits start over: 65 components need (65 + 63) / 64 = 2 words.
    ticking_.assign((components_.size() + 63) / 64, 0);
    for (size_t i = 0; i < components_.size(); ++i) {
        // Set before Retick, which finds the component's slot through this index.
        components_[i]->listIndex_ = i;
        Retick(components_[i]);
    }
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->listIndex_ = i;
    tombstones_ = 0;
}

// ---- finds --------------------------------------------------------------------------------------

SceneObject* Runtime::FindObject(std::string_view name) const {
    // The oldest match wins, since compaction keeps creation order; null slots are objects already
    // freed.
    for (SceneObject* o : objects_) {
        if (o && !o->pendingDestroy_ && o->activeInHierarchy_ && o->name_ == name) return o;
    }
    return nullptr;
}

// The pointers are raw and end with their objects, so keep a Ref for use in later frames.
std::vector<SceneObject*> Runtime::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (SceneObject* o : objects_) {
        if (o && !o->pendingDestroy_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o);
    }
    return out;
}

SceneObject* Runtime::FindObjectWithTag(std::string_view tag) const {
    for (SceneObject* o : objects_) {
        if (o && !o->pendingDestroy_ && o->activeInHierarchy_ && o->tag_ == tag) return o;
    }
    return nullptr;
}

}  // namespace engine
