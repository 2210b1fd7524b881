#pragma once
// A camera as state: projection kind, orthographic size and the enabled flag; its placement is its
// object's transform. Nothing is drawn. The aspect ratio is the device screen's width over height,
// computed in 32-bit floats (no viewport rectangle is used).

#include "engine/scene/Component.h"

namespace engine {

class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera, in creation order, on an active object tagged "MainCamera".
    static Camera* main();

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the vertical extent of the view, in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float aspect() const;

    template <class V>
    void Reflect(V& v) {
        v("orthographic", orthographic_);
        v("orthographicSize", orthographicSize_);
    }

private:
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
};

}  // namespace engine
