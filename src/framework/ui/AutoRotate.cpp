/*
 * Turns the object a little each frame: with the defaults, a 0.5 second frame gives -0.5 degrees.
 */
#include "framework/ui/AutoRotate.h"

#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace brume {

void AutoRotate::Update() {
    const double degrees = static_cast<double>(Speed) * Direction * engine::Time::unscaledDeltaTime();
    transform().Rotate(engine::Vector3::forward(), static_cast<float>(degrees));
}

}  // namespace brume
