#pragma once
// The rectangle of a UI object inside its parent's rectangle: anchors (fractions of the parent
// rectangle), pivot (a fraction of its own), size beyond the anchors (sizeDelta) and the anchored
// position (the pivot's offset from the anchor point). Position, rotation and scale stay on the
// object's Transform, and the anchored position is read from and written to its local position, so
// a tween of the local position moves the anchored position with it.
//
// A rectangle without a RectTransform parent is measured against an empty rectangle at its
// parent's origin: its size is its sizeDelta. When a parent's size changes, children keep their
// local positions; a child anchored at the parent's pivot (the usual centred layout) therefore
// keeps its anchored position too.

#include <string_view>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

struct Rect {
    float x = 0.0f;  // minimum corner, in the object's local space
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    // Stretch offsets: the lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    // Anchors and pivot keep the anchored position and sizeDelta, as the engine's own do.
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
    void SetAnchoredPosition(Vector2 position);
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    // The rectangle in local space (pivot at the origin).
    Rect rect() const;
    // Sets the width or the height alone, the other kept, the anchors unchanged.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors on the parent's corners with no offsets: fills the parent.
    void Stretch();
    // Pivot, anchors and anchored position of another rectangle.
    void CopyPlacementFrom(const RectTransform& other);

    template <class V>
    void Reflect(V& v) {
        v("anchorMin", anchorMin_);
        v("anchorMax", anchorMax_);
        v("pivot", pivot_);
        v("sizeDelta", sizeDelta_);
    }

private:
    const RectTransform* parentRect() const;
    // Where the anchored position is measured from, in the parent's local space.
    Vector2 anchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

// The child `name` of `parent`, made when it is missing and given a rectangle when it has none,
// stretched over the parent.
SceneObject& StretchedChild(SceneObject& parent, std::string_view name);

}  // namespace engine
