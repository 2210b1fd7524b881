#pragma once
// What a tween is bound to: a weak handle to a component or a scene object. Tweens of a transform
// are bound to its object, since a transform is part of its object rather than a component of its
// own. Two targets are the same when they name the same component or object; a target stays
// comparable after its object is destroyed, it only stops being alive.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

class TweenTarget {
public:
    TweenTarget() = default;  // no target: a free value tween
    TweenTarget(const Component& component) : block_(component.handleBlock()) {}
    TweenTarget(const Component* component) : block_(component ? component->handleBlock() : nullptr) {}
    TweenTarget(const SceneObject& object) : block_(object.handleBlock()) {}
    TweenTarget(const SceneObject* object) : block_(object ? object->handleBlock() : nullptr) {}
    TweenTarget(const Transform& transform) : TweenTarget(transform.gameObject()) {}
    TweenTarget(const Transform* transform) : TweenTarget(transform ? &transform->gameObject() : nullptr) {}
    template <class T>
    TweenTarget(const Ref<T>& ref) : TweenTarget(ref.get()) {}

    // Whether the tween is bound to something at all.
    bool isSet() const { return block_ != nullptr; }
    // Bound, and the target not destroyed yet.
    bool alive() const { return block_ && block_->target; }
    bool operator==(const TweenTarget& other) const { return isSet() && block_ == other.block_; }

private:
    std::shared_ptr<HandleBlock> block_;
};

}  // namespace engine
