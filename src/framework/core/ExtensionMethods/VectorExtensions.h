#pragma once
// Plane angles, rotations and nearest points of the framework's vector helpers. Angles are taken
// in the x-y plane; rotations turn about the axis (0, 0, -1), so +90 degrees turns x onto -y.

#include "engine/math/Vector.h"

namespace brume::ExtensionMethods {

class VectorExtensions {
public:
    static float GetAngleInRadian(engine::Vector2 a, engine::Vector2 b);
    static float GetAngleInRadian(engine::Vector3 a, engine::Vector3 b);
    static float GetAngleInDegree(engine::Vector2 a, engine::Vector2 b);
    static float GetAngleInDegree(engine::Vector3 a, engine::Vector3 b);
    static float GetAngleInDegree(engine::Vector2 v);
    static float GetAngleInDegree(engine::Vector3 v);
    static engine::Vector2 Rotate(engine::Vector2 v, float angle);
    static engine::Vector3 Rotate(engine::Vector3 v, float angle);
    // The point of the axis nearest to `point`: axis (normalised first unless isNormalized) times
    // dot(point, axis).
    static engine::Vector3 NearestPointOnAxis(engine::Vector3 axis, engine::Vector3 point,
                                              bool isNormalized = false);
    static engine::Vector3 NearestPointOnLine(engine::Vector3 direction, engine::Vector3 point,
                                              engine::Vector3 pointOnLine, bool isNormalized = false);
    // No component is NaN or infinite.
    static bool IsValid(engine::Vector3 v);
};

}  // namespace brume::ExtensionMethods
