#pragma once
// The pointer's horizontal axis "Mouse X": how far the finger moved sideways since the previous
// input sample, in pixels, times kSensitivity. Tests and the input script move the pointer with
// MoveBy between frames; the sample of the input phase (F2) takes what moved since the one before,
// so a move shows in exactly one frame and a finger that stays still reads 0.

#include <string_view>

#include "engine/scene/RuntimeModule.h"

namespace engine {

class PointerAxis final : public RuntimeModule {
public:
    // Axis units per pixel moved.
    static constexpr float kSensitivity = 0.1f;

    static PointerAxis& Current();

    // "Mouse X" as sampled this frame; any other name reads 0 (logged once per name).
    static float GetAxis(std::string_view name);

    // Moves the pointer sideways by `pixels` (right is positive) before the next sample.
    void MoveBy(float pixels) { pending_ += pixels; }

    void OnInputPhase() override;

private:
    float pending_ = 0.0f;  // pixels moved since the last sample
    float sampled_ = 0.0f;  // pixels moved before this frame's sample
};

}  // namespace engine
