#pragma once
// The short forms game code reads input with: keys and the application's focus. The touch controls
// are read through TouchControls.

#include "engine/input/KeyCode.h"

namespace engine {

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    // Whether the application has the focus (the platform's focus notices set it).
    static bool hasFocus();
};

}  // namespace engine
