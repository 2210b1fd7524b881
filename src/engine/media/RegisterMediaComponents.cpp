/*
 * Registers the media component types under their names on the first call only, as the initialiser
 * of a function-local static runs once; later calls do nothing.
 */
#include "engine/media/RegisterMediaComponents.h"

#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/res/RegisterComponent.h"

namespace engine {

void RegisterMediaComponents() {
    static const bool registered = [] {
        RegisterComponent<AudioSource>("AudioSource");
        RegisterComponent<VideoPlayer>("VideoPlayer");
        return true;
    }();
    (void)registered;
}

}  // namespace engine
