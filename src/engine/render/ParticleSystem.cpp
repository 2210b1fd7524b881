#include "engine/render/ParticleSystem.h"

#include "engine/render/ParticlePlayback.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"

namespace engine {

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>())
            system->PlaySelf();
    } else {
        PlaySelf();
    }
}

void ParticleSystem::Stop(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
            system->playing_ = false;
        }
    } else {
        playing_ = false;
    }
}

// A system plays only where it could be seen: active and enabled. Playing it again while it plays
// changes nothing.
void ParticleSystem::PlaySelf() {
    if (!isActiveAndEnabled() || playing_) return;
    playing_ = true;
    elapsed_ = 0.0;
    ParticlePlayback::Current().Track(*this);
}

bool ParticleSystem::Advance(double scaledDelta) {
    if (!playing_) return false;
    elapsed_ += scaledDelta;
    // The same tolerance as timed waits, so a whole number of frames ends it on time.
    const double length = static_cast<double>(duration_) + startLifetime_;
    if (!looping_ && elapsed_ >= length - FrameClock::kWaitEpsilon) playing_ = false;
    return playing_;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_) PlaySelf();
}

void ParticleSystem::OnDisable() { playing_ = false; }

}  // namespace engine
