#pragma once
// Point containment and box overlap tests for the collision shapes: brute force, exact up to float
// rounding, the same answer for the same input, and no allocation.

#include "engine/physics/Shapes.h"

namespace engine {

// Whether the point lies inside the shape or on its outline.
bool Contains(const Shape2D& shape, Vector2 point);

// Whether the box and the shape share a point (touching counts).
bool Overlaps(const OrientedBox& box, const OrientedBox& other);
bool Overlaps(const OrientedBox& box, const Capsule& capsule);
bool Overlaps(const OrientedBox& box, const Circle& circle);
bool Overlaps(const OrientedBox& box, const Shape2D& shape);

// Squared distances from a point to a shape's outline or inside (0 inside).
float SqrDistance(const OrientedBox& box, Vector2 point);
float SqrDistanceToSegment(Vector2 a, Vector2 b, Vector2 point);

}  // namespace engine
