#include "engine/tween/TweenManager.h"

#include <exception>
#include <string>

#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

TweenManager& TweenManager::Current() { return Runtime::Current().Module<TweenManager>(); }

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    TweenHandle handle{std::weak_ptr<Tween>(tween)};
    tweens_.push_back(std::move(tween));
    return handle;
}

template <class F>
int TweenManager::ForEachOf(const TweenTarget& target, F&& f) {
    if (!target.isSet()) return 0;
    int count = 0;
    // A kill runs OnKill, which may add tweens: walk by index over the tweens that exist now.
    const size_t size = tweens_.size();
    for (size_t i = 0; i < size; ++i) {
        Tween* t = tweens_[i].get();
        if (t->isActive() && t->target() == target) {
            f(*t);
            ++count;
        }
    }
    return count;
}

int TweenManager::Kill(const TweenTarget& target) {
    return ForEachOf(target, [](Tween& t) { t.Kill(); });
}

int TweenManager::KillAllOf(const SceneObject& object) {
    int count = Kill(TweenTarget(object));
    // Kill callbacks may change the object's components: collect the targets first.
    std::vector<TweenTarget> components;
    for (const auto& c : object.components()) components.emplace_back(*c);
    for (const TweenTarget& target : components) count += Kill(target);
    return count;
}

int TweenManager::Pause(const TweenTarget& target) {
    return ForEachOf(target, [](Tween& t) { t.Pause(); });
}

int TweenManager::Play(const TweenTarget& target) {
    return ForEachOf(target, [](Tween& t) { t.Play(); });
}

bool TweenManager::IsTweening(const TweenTarget& target) const {
    if (!target.isSet()) return false;
    for (const auto& t : tweens_) {
        if (t->isActive() && t->target() == target) return true;
    }
    return false;
}

int TweenManager::activeCount() const {
    int count = 0;
    for (const auto& t : tweens_) count += t->isActive() ? 1 : 0;
    return count;
}

void TweenManager::AdvanceAll(bool physicsStep, double scaledDelta, double unscaledDelta) {
    // Tweens added by callbacks during this pass wait for the next one. Nothing is removed until
    // the tween pass is over, so indices and pointers stay valid while callbacks run.
    const size_t size = tweens_.size();
    for (size_t i = 0; i < size; ++i) {
        Tween* t = tweens_[i].get();
        if (!t->isActive() || t->physicsStep() != physicsStep) continue;
        try {
            t->Advance(t->unscaled() ? unscaledDelta : scaledDelta);
        } catch (const std::exception& e) {
            // A getter or setter failed (callbacks are guarded inside the tween).
            Log::Error(std::string("Tween failed and was killed: ") + e.what());
            t->Kill();
        }
    }
}

void TweenManager::OnFixedStep(double h) { AdvanceAll(true, h, h); }

void TweenManager::OnTweenPhase(double scaledDelta, double unscaledDelta) {
    AdvanceAll(false, scaledDelta, unscaledDelta);
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->isActive(); });
}

int KillTweens(const TweenTarget& target) { return TweenManager::Current().Kill(target); }
int KillTweensOfObject(const SceneObject& object) { return TweenManager::Current().KillAllOf(object); }
int PauseTweens(const TweenTarget& target) { return TweenManager::Current().Pause(target); }
int PlayTweens(const TweenTarget& target) { return TweenManager::Current().Play(target); }
bool IsTweening(const TweenTarget& target) { return TweenManager::Current().IsTweening(target); }

}  // namespace engine
