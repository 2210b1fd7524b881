#pragma once
// The tweens of the engine context. It owns every live tween and advances them in the tween pass
// of the frame, in creation order: a tween created before the pass is first evaluated in it (by 0),
// one created during the pass (by a callback) waits for the next pass. Scaled tweens advance by the
// frame's scaled delta, unscaled ones by its real duration. Ended tweens are dropped after the pass.
// Physics-step tweens skip the tween pass: they advance by the fixed step in every physics step.
//
// Targets: tweens keep running while their target is inactive; a tween whose target has been
// destroyed ends silently at its next pass. "The tweens of a target" are those bound to exactly
// that component or object (a transform's tweens are bound to its object).

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/RuntimeModule.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class TweenManager : public RuntimeModule {
public:
    // The manager of the current engine context.
    static TweenManager& Current();

    // Takes a new tween; it stays pending until the next tween pass.
    TweenHandle Add(std::shared_ptr<Tween> tween);
    // Creates a tween of kind T in the manager's recycled memory and takes it.
    template <class T, class... Args>
    TweenHandle Make(Args&&... args) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                      "the pool's blocks are not aligned for T");
        return Add(std::allocate_shared<T>(TweenPoolAllocator<T>(pool_), std::forward<Args>(args)...));
    }

    // Each returns how many tweens it touched. Killing never completes (OnKill runs).
    int Kill(const TweenTarget& target);
    // Kills the tweens of the object and of every component on it (not of its children).
    int KillAllOf(const SceneObject& object);
    // A paused tween holds where it stands, its delay included, until played again.
    int Pause(const TweenTarget& target);
    int Play(const TweenTarget& target);
    // Whether any tween of the target has not ended (paused ones count).
    bool IsTweening(const TweenTarget& target) const;

    // Tweens not ended yet, all targets.
    int activeCount() const;

    void OnFixedStep(double h) override;
    void OnTweenPhase(double scaledDelta, double unscaledDelta) override;

private:
    template <class F>
    int ForEachOf(const TweenTarget& target, F&& f);

    // Advances the tweens of one time base that exist now, by dt.
    void AdvanceAll(bool physicsStep, double scaledDelta, double unscaledDelta);

    std::shared_ptr<TweenPool> pool_ = std::make_shared<TweenPool>();
    std::vector<std::shared_ptr<Tween>> tweens_;  // creation order
};

// Shorthands on the current context.
int KillTweens(const TweenTarget& target);
int KillTweensOfObject(const SceneObject& object);
int PauseTweens(const TweenTarget& target);
int PlayTweens(const TweenTarget& target);
bool IsTweening(const TweenTarget& target);

}  // namespace engine
