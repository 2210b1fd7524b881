/*
 * Picks the button's graphic at call time; a fallback is looked up again and not stored.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Graphic* Button::targetGraphic() const {
    if (Graphic* set = targetGraphic_.get()) return set;
    return GetComponent<Graphic>();
}

}  // namespace engine
