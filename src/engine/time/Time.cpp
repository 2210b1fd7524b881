/*
 * Static forwarders that look up the current runtime on every call and pass the request on, so no
 * time state lives here and a change of current runtime shows in the very next read.
 */
#include "engine/time/Time.h"

#include "engine/scene/Runtime.h"

namespace engine {

double Time::deltaTime() { return Runtime::Current().time().deltaTime(); }
double Time::unscaledDeltaTime() { return Runtime::Current().time().unscaledDeltaTime(); }
double Time::time() { return Runtime::Current().time().time(); }
double Time::unscaledTime() { return Runtime::Current().time().unscaledTime(); }
double Time::timeScale() { return Runtime::Current().time().timeScale(); }
void Time::SetTimeScale(double scale) { Runtime::Current().time().SetTimeScale(scale); }
double Time::fixedDeltaTime() { return Runtime::Current().time().fixedDeltaTime(); }
double Time::fixedTime() { return Runtime::Current().time().fixedTime(); }
double Time::fixedUnscaledTime() { return Runtime::Current().time().fixedUnscaledTime(); }
int64_t Time::frameCount() { return Runtime::Current().time().frameCount(); }
// Goes to the runtime's clock() rather than to time(), the object that serves the calls above.
int64_t Time::utcNowTicks() { return Runtime::Current().clock().UtcNowTicks(); }

}  // namespace engine
