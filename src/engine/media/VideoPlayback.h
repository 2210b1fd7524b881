#pragma once
// Advances the preparing and playing video players of the engine context once per frame in the
// async phase (F1), by that frame's unscaled delta, as the audio sources are advanced.

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/RuntimeModule.h"

namespace engine {

class VideoPlayer;

class VideoPlayback final : public RuntimeModule {
public:
    static VideoPlayback& Current();

    void Track(VideoPlayer& player);
    void OnAsyncPhase() override;

private:
    std::vector<Ref<VideoPlayer>> active_;
};

}  // namespace engine
