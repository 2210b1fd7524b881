#pragma once
// A spinner: turns its object about its own forward axis by Speed x Direction degrees per second
// of real time, so it keeps turning while the game is paused or slowed.

#include <cstdint>

#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"

namespace brume {

class AutoRotate : public engine::Behaviour {
public:
    float Speed = 1.0f;  // degrees per second
    std::int32_t Direction = -1;

    ENGINE_REFLECT(Speed, Direction)

protected:
    void Update() override;
};

}  // namespace brume
