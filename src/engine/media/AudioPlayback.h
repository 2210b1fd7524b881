#pragma once
// Advances the playing audio sources of the engine context, once per frame in the async phase (F1),
// by that frame's unscaled delta, so a clip started in one frame has played a frame's length by the
// next.

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/RuntimeModule.h"

namespace engine {

class AudioSource;

class AudioPlayback final : public RuntimeModule {
public:
    static AudioPlayback& Current();

    void Track(AudioSource& source);
    void OnAsyncPhase() override;

private:
    std::vector<Ref<AudioSource>> playing_;
};

}  // namespace engine
