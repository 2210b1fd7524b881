#pragma once
// Ray tests for the collision shapes. A ray that starts inside a shape (or on its outline) meets it
// at distance 0, which is how a caller finds the collider that contains a point.

#include <optional>

#include "engine/physics/Shapes.h"

namespace engine {

// The distance along the ray at which it first meets the shape, when that is at most
// `maxDistance`. `direction` is a unit vector, or zero for a ray that only tests its origin.
std::optional<float> RayDistance(const Shape2D& shape, Vector2 origin, Vector2 direction, float maxDistance);

}  // namespace engine
