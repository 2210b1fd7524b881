#pragma once
// Components that want to hear a touch going down or up on their object implement these; a tap
// delivered to a button's object calls them (on every enabled component of that object that has
// them) before the button's click.

#include "engine/math/Vector.h"

namespace engine {

struct PointerEventData {
    Vector2 position;  // world position of the touch
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& data) = 0;

protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& data) = 0;

protected:
    ~PointerUpHandler() = default;
};

}  // namespace engine
