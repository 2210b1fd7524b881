/*
 * Computes a rectangle's size and place from its anchors, pivot, size delta and the parent's
 * rectangle. Only the local position is stored in the transform; anchored position and offsets are
 * derived from it on each read. Changing an anchor or the pivot therefore moves the reference
 * point, and the setters read the anchored position first and write it back afterwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 LerpEach(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

const RectTransform* RectTransform::parentRect() const {
    const SceneObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::anchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return Vector2::zero();
    const Rect r = parent->rect();
    // The anchor point of the pivot: anchors blended by the pivot, over the parent's rectangle.
    const Vector2 anchor = LerpEach(anchorMin_, anchorMax_, pivot_);
    // With a parent from x -100, width 200, anchors 0 and 1 and pivot 0.25, the blend is 0.25 and
    // the reference is -100 + 50 = -50.
    return {r.x + r.width * anchor.x, r.y + r.height * anchor.y};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = transform().localPosition();
    return Vector2{local.x, local.y} - anchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Read for its z, which placement on the plane must keep.
    const Vector3 local = transform().localPosition();
    const Vector2 p = anchorReference() + position;
    transform().SetLocalPosition({p.x, p.y, local.z});
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower corner and leaves the upper one in place. Width 100, pivot 0.5, position 0 has
// offsets -50 and 50; setting -30 gives change 20, width 80, position 10, and so offsets -30 and
// 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - offsetMin();
    const Vector2 position = anchoredPosition();
    sizeDelta_ -= change;
    SetAnchoredPosition(position + Mul(change, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - offsetMax();
    const Vector2 position = anchoredPosition();
    sizeDelta_ += change;
    // The mirror case: growth at the upper corner shifts the pivot by its own share, so the lower
    // corner stays.
    SetAnchoredPosition(position + Mul(change, pivot_));
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    const Vector2 position = anchoredPosition();
    anchorMin_ = anchor;
    SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    const Vector2 position = anchoredPosition();
    anchorMax_ = anchor;
    SetAnchoredPosition(position);
}

// The pivot also blends the anchors, so the reference may move with it.
void RectTransform::SetPivot(Vector2 pivot) {
    const Vector2 position = anchoredPosition();
    pivot_ = pivot;
    SetAnchoredPosition(position);
}

// The rectangle is relative to its own pivot. Parent width 200, anchors 0.25 and 0.75 and size
// delta 10 give width 110, and pivot 0.5 puts x at -55. Without a parent rectangle the size delta
// is the size.
Rect RectTransform::rect() const {
    Vector2 size = sizeDelta_;
    if (const RectTransform* parent = parentRect()) {
        const Rect r = parent->rect();
        size += Mul(Vector2{r.width, r.height}, anchorMax_ - anchorMin_);
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Adds only the missing difference: at width 110 with size delta 10, asking for 150 makes the
// delta 50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect current = rect();
    if (axis == Axis::Horizontal) {
        sizeDelta_.x += size - current.width;
    } else {
        sizeDelta_.y += size - current.height;
    }
}

void RectTransform::Stretch() {
    anchorMin_ = Vector2::zero();
    anchorMax_ = Vector2::one();
    sizeDelta_ = Vector2::zero();
    // Comes last, because the reference point depends on the anchors just set.
    SetAnchoredPosition(Vector2::zero());
}

void RectTransform::CopyPlacementFrom(const RectTransform& other) {
    anchorMin_ = other.anchorMin_;
    anchorMax_ = other.anchorMax_;
    pivot_ = other.pivot_;
    // Written after the anchors and pivot, which fix the point it is measured from.
    SetAnchoredPosition(other.anchoredPosition());
}

// A child found by name is stretched again, losing its former placement.
SceneObject& StretchedChild(SceneObject& parent, std::string_view name) {
    SceneObject* child = parent.FindChild(name);
    if (!child) child = SceneObject::Create(std::string(name), &parent);
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect) rect = child->AddComponent<RectTransform>();
    rect->Stretch();
    return *child;
}

}  // namespace engine
