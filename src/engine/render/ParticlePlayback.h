#pragma once
// Advances the playing particle systems of the engine context, once per frame in the async phase
// (F1), by that frame's scaled delta, so a system started in one frame has aged by the next.

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/RuntimeModule.h"

namespace engine {

class ParticleSystem;

class ParticlePlayback final : public RuntimeModule {
public:
    static ParticlePlayback& Current();

    void Track(ParticleSystem& system);
    void OnAsyncPhase() override;

private:
    std::vector<Ref<ParticleSystem>> playing_;
};

}  // namespace engine
