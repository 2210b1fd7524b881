#pragma once
// A force program: a push given to a fighter (a lunge, a knock-back), authored in hit definitions
// and combo steps and built by states and skills. The fighter's movement runs it each physics step.

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/rt/Reflect.h"
#include "game/data/EnumText.h"

namespace game {

enum class FighterForceMode : std::int32_t {
    OneTime = 0,
    Continuous = 1,
};

template <>
struct EnumTexts<FighterForceMode> {
    static constexpr engine::EnumNameEntry<FighterForceMode> kTable[] = {
        {FighterForceMode::OneTime, "OneTime"},
        {FighterForceMode::Continuous, "Continuous"},
    };
};

class ForceInfo {
public:
    ForceInfo() = default;
    // A negative begin time starts the program at once.
    ForceInfo(FighterForceMode mode, engine::Vector2 force, float friction, float beginTime, float endTime);

    FighterForceMode mode = FighterForceMode::OneTime;
    engine::Vector2 force;          // units per second
    float beginTime = 0.0f;         // seconds
    float endTime = 9999.0f;        // seconds
    float friction = 0.0f;          // units per second per second
    float currentForceTime = 0.0f;  // seconds since the program was installed

    // The same program with its own clock at 0, so an authored program can be installed many times.
    ForceInfo Clone() const;
    bool IsActivated() const { return beginTime <= currentForceTime; }
    // Advances the program's clock by `deltaTime` seconds and answers the velocity it gives now.
    // A one-time program gives its vertical part on the first step after its begin time only, and
    // its horizontal part decays by `friction` until it would change sign or the end time passes.
    engine::Vector2 UseForce(float deltaTime);

    ENGINE_REFLECT(mode, force, beginTime, endTime, friction, currentForceTime)
};

}  // namespace game
