#include "engine/media/VideoPlayback.h"

#include "engine/media/VideoPlayer.h"
#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

VideoPlayback& VideoPlayback::Current() { return Runtime::Current().Module<VideoPlayback>(); }

void VideoPlayback::Track(VideoPlayer& player) {
    for (const auto& ref : active_) {
        if (ref == &player) return;
    }
    active_.emplace_back(&player);
}

void VideoPlayback::OnAsyncPhase() {
    const double delta = Time::unscaledDeltaTime();
    // A player's end notice may start or stop others, so the walk is over a copy.
    const std::vector<Ref<VideoPlayer>> walking = active_;
    std::vector<Ref<VideoPlayer>> still;
    for (const Ref<VideoPlayer>& ref : walking) {
        VideoPlayer* player = ref.get();
        if (player != nullptr && player->Advance(delta)) still.push_back(ref);
    }
    // Players tracked during the walk are kept too.
    for (const Ref<VideoPlayer>& ref : active_) {
        VideoPlayer* player = ref.get();
        if (player == nullptr) continue;
        bool known = false;
        for (const Ref<VideoPlayer>& walked : walking) known = known || walked == ref;
        if (!known) still.push_back(ref);
    }
    active_ = std::move(still);
}

}  // namespace engine
