/*
 * Gathers pointer moves until the input phase, then serves their sum until the next one. Moves of
 * 30 and 20 pixels read as 50 * 0.1 = 5.
 */
#include "engine/input/PointerAxis.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

PointerAxis& PointerAxis::Current() { return Runtime::Current().Module<PointerAxis>(); }

float PointerAxis::GetAxis(std::string_view name) {
    if (name == "Mouse X") return Current().sampled_ * kSensitivity;
    Log::Once(LogLevel::Warning, "Unknown pointer axis \"" + std::string(name) + "\" reads 0");
    return 0.0f;
}

void PointerAxis::OnInputPhase() {
    sampled_ = pending_;
    pending_ = 0.0f;
}

}  // namespace engine
