#include "engine/render/ParticlePlayback.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

ParticlePlayback& ParticlePlayback::Current() { return Runtime::Current().Module<ParticlePlayback>(); }

void ParticlePlayback::Track(ParticleSystem& system) {
    for (const auto& ref : playing_) {
        if (ref == &system) return;
    }
    playing_.emplace_back(&system);
}

void ParticlePlayback::OnAsyncPhase() {
    const double delta = Time::deltaTime();
    std::erase_if(playing_, [delta](const Ref<ParticleSystem>& ref) {
        ParticleSystem* system = ref.get();
        return !system || !system->Advance(delta);
    });
}

}  // namespace engine
