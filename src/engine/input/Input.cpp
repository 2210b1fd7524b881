/*
 * Forwards key questions to the current Keyboard and the focus question to the current Runtime,
 * keeping no state of its own.
 */
#include "engine/input/Input.h"

#include "engine/input/Keyboard.h"
#include "engine/scene/Runtime.h"

namespace engine {

bool Input::GetKey(KeyCode key) { return Keyboard::Current().GetKey(key); }

bool Input::GetKeyDown(KeyCode key) { return Keyboard::Current().GetKeyDown(key); }

bool Input::hasFocus() { return Runtime::Current().hasFocus(); }

}  // namespace engine
