#pragma once
// Key codes as the platform numbers them. Only the back key is used: on the phone it arrives as
// escape.

namespace engine {

enum class KeyCode : int {
    None = 0,
    Escape = 27,
};

}  // namespace engine
