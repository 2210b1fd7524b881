#pragma once
// Keys: held and pressed-this-frame, sampled once per frame in the input phase. Tests and the
// built-in input script press them; a press shows from the next sample on.

#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedPress.h"
#include "engine/scene/RuntimeModule.h"

namespace engine {

class Keyboard : public RuntimeModule {
public:
    static Keyboard& Current();

    bool GetKey(KeyCode key) const { return sampleOf(key).held; }
    bool GetKeyDown(KeyCode key) const { return sampleOf(key).down; }

    void PressKey(KeyCode key) { Entry(key).press.Press(); }
    void ReleaseKey(KeyCode key) { Entry(key).press.Release(); }
    void TapKey(KeyCode key) { Entry(key).press.Tap(); }

    void OnInputPhase() override;

private:
    struct Key {
        KeyCode code;
        ScriptedPress press;
        PressSample sample;
    };
    Key& Entry(KeyCode key);
    PressSample sampleOf(KeyCode key) const;

    std::vector<Key> keys_;  // the few keys ever pressed
};

}  // namespace engine
