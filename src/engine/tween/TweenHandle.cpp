/*
 * Forwards each fluent call to the tween behind a weak pointer. Setters, Kill, Pause and Play all
 * look the tween up again through get(), so once it has ended or been freed the call changes
 * nothing. Setters return the same handle either way, which keeps a chain going.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

Tween* TweenHandle::get() const {
    // The manager owns live tweens; a locked pointer outliving this call is never needed.
    const std::shared_ptr<Tween> tween = tween_.lock();
    // An ended tween stays in the manager's list until the tween pass is over, so the lock can
    // still succeed; isActive() is what makes the handle inert straight after a kill.
    return tween && tween->isActive() ? tween.get() : nullptr;
}

bool TweenHandle::isActive() const { return get() != nullptr; }

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* t = get()) t->SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* t = get()) t->SetDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (Tween* t = get()) t->SetLoops(loops, type);
    return *this;
}

TweenHandle& TweenHandle::SetSpeedBased(bool speedBased) {
    if (Tween* t = get()) t->SetSpeedBased(speedBased);
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (Tween* t = get()) t->SetRelative(relative);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
    if (Tween* t = get()) t->SetUnscaled(unscaled);
    return *this;
}

TweenHandle& TweenHandle::SetPhysicsStep(bool physicsStep) {
    if (Tween* t = get()) t->SetPhysicsStep(physicsStep);
    return *this;
}

// On an ended tween `fn` is not passed on: it is destroyed unrun, with whatever it captured.
TweenHandle& TweenHandle::OnStart(Tween::Callback fn) {
    if (Tween* t = get()) t->OnStart(std::move(fn));
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(Tween::Callback fn) {
    if (Tween* t = get()) t->OnUpdate(std::move(fn));
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(Tween::Callback fn) {
    if (Tween* t = get()) t->OnStepComplete(std::move(fn));
    return *this;
}

TweenHandle& TweenHandle::OnComplete(Tween::Callback fn) {
    if (Tween* t = get()) t->OnComplete(std::move(fn));
    return *this;
}

TweenHandle& TweenHandle::OnKill(Tween::Callback fn) {
    if (Tween* t = get()) t->OnKill(std::move(fn));
    return *this;
}

// The weak pointer stays set, but a second call gets null from get(), so OnKill does not run
// again.
void TweenHandle::Kill() {
    if (Tween* t = get()) t->Kill();
}

TweenHandle& TweenHandle::Pause() {
    if (Tween* t = get()) t->Pause();
    return *this;
}

TweenHandle& TweenHandle::Play() {
    if (Tween* t = get()) t->Play();
    return *this;
}

}  // namespace engine
