#pragma once
// A scroll bar used as a slider: a value in [0, 1] and a change event that runs on every real
// change of the value, whether a touch or code made it, and never when the value is set to what it
// already is (after clamping).

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Scrollbar : public Component {
public:
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to [0, 1]; a value that is not a number is ignored.
    void SetValue(float value);

    template <class V>
    void Reflect(V& v) {
        v("value", value_);
    }

private:
    float value_ = 0.0f;
};

}  // namespace engine
