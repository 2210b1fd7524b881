/*
 * Samples the keys once per input phase. Pressing or releasing a key creates its entry, while
 * reading an unknown key creates none and gives neither down nor held.
 */
#include "engine/input/Keyboard.h"

#include "engine/scene/Runtime.h"

namespace engine {

Keyboard& Keyboard::Current() { return Runtime::Current().Module<Keyboard>(); }

Keyboard::Key& Keyboard::Entry(KeyCode key) {
    for (Key& k : keys_) {
        if (k.code == key) return k;
    }
    keys_.push_back({key, {}, {}});
    return keys_.back();
}

PressSample Keyboard::sampleOf(KeyCode key) const {
    for (const Key& k : keys_) {
        if (k.code == key) return k.sample;
    }
    return {};
}

void Keyboard::OnInputPhase() {
    for (Key& k : keys_) {
        // The sample must come before EndSample, which clears the begin that makes a key read as
        // down.
        k.sample = PressSample::Next(k.sample, k.press, true);
        k.press.EndSample();
    }
}

}  // namespace engine
