/*
 * Keeps the list of sources that receive a time step each frame: a source joins through Track when
 * it starts or resumes, and leaves once its object is gone or Advance answers false.
 */
#include "engine/media/AudioPlayback.h"

#include <vector>

#include "engine/media/AudioSource.h"
#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

AudioPlayback& AudioPlayback::Current() { return Runtime::Current().Module<AudioPlayback>(); }

void AudioPlayback::Track(AudioSource& source) {
    // A source restarted while still listed must not be entered twice, or it would advance twice
    // per frame.
    for (const auto& ref : playing_) {
        if (ref == &source) return;
    }
    playing_.emplace_back(&source);
}

void AudioPlayback::OnAsyncPhase() {
    const double delta = Time::unscaledDeltaTime();
    std::erase_if(playing_, [delta](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.get();
        return !source || !source->Advance(delta);
    });
}

}  // namespace engine
