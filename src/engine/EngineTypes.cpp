#include "engine/EngineTypes.h"

#include <mutex>

#include "engine/anim/RegisterAnimatorTypes.h"
#include "engine/input/InputComponents.h"
#include "engine/media/RegisterMediaComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/ui/RegisterUiComponents.h"

namespace engine {

void RegisterEngineTypes() {
    // Registrations are called explicitly from here: a static registration object in a file
    // nothing else references would be dropped by the linker.
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterUiComponents();
        RegisterMediaComponents();
        RegisterRenderComponents();
        RegisterAnimatorTypes();
        RegisterPhysicsComponents();
        RegisterInputComponents();
    });
}

}  // namespace engine
