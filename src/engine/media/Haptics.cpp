/*
 * Logs each pulse as the current frame number in a module of the current Runtime, so two pulses in
 * one frame leave two equal entries.
 */
#include "engine/media/Haptics.h"

#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

Haptics& Haptics::Current() { return Runtime::Current().Module<Haptics>(); }

void Haptics::LightImpact() { Current().pulses_.push_back(Time::frameCount()); }

// Refers to the live list: later pulses and Clear show through it.
const std::vector<std::int64_t>& Haptics::pulses() { return Current().pulses_; }

void Haptics::Clear() { Current().pulses_.clear(); }

}  // namespace engine
