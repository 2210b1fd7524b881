/*
 * Offers GameHelper's plane angles and rotations under vector names, and adds projections onto an
 * axis or a line and a finiteness test. The projections rely on a direction of unit length, which
 * they make themselves unless told it already holds.
 */
#include "framework/core/ExtensionMethods/VectorExtensions.h"

#include <cmath>

#include "framework/core/GameHelper.h"

namespace brume::ExtensionMethods {

float VectorExtensions::GetAngleInRadian(engine::Vector2 a, engine::Vector2 b) {
    return GameHelper::GetAngleInRadian(a, b);
}
float VectorExtensions::GetAngleInRadian(engine::Vector3 a, engine::Vector3 b) {
    return GameHelper::GetAngleInRadian(a, b);
}
float VectorExtensions::GetAngleInDegree(engine::Vector2 a, engine::Vector2 b) {
    return GameHelper::GetAngleInDegree(a, b);
}
float VectorExtensions::GetAngleInDegree(engine::Vector3 a, engine::Vector3 b) {
    return GameHelper::GetAngleInDegree(a, b);
}
float VectorExtensions::GetAngleInDegree(engine::Vector2 v) {
    // Widened because GameHelper's single-vector angle takes a Vector3; z has no part in the
    // result.
    return GameHelper::GetAngleInDegree(engine::Vector3(v));
}
float VectorExtensions::GetAngleInDegree(engine::Vector3 v) { return GameHelper::GetAngleInDegree(v); }
engine::Vector2 VectorExtensions::Rotate(engine::Vector2 v, float angle) {
    return GameHelper::Rotate(v, angle);
}
engine::Vector3 VectorExtensions::Rotate(engine::Vector3 v, float angle) {
    return GameHelper::Rotate(v, angle);
}

engine::Vector3 VectorExtensions::NearestPointOnAxis(engine::Vector3 axis, engine::Vector3 point,
                                                     bool isNormalized) {
    if (!isNormalized) axis = axis.normalized();
    // Axis (2, 0, 0) becomes (1, 0, 0); with point (3, 4, 0) the dot is 3, giving (3, 0, 0).
    // Passing isNormalized for the unscaled axis would give (12, 0, 0).
    return axis * engine::Vector3::Dot(point, axis);
}

engine::Vector3 VectorExtensions::NearestPointOnLine(engine::Vector3 direction, engine::Vector3 point,
                                                     engine::Vector3 pointOnLine, bool isNormalized) {
    if (!isNormalized) direction = direction.normalized();
    // Projects the offset from pointOnLine, then adds that point back.
    return pointOnLine + direction * engine::Vector3::Dot(point - pointOnLine, direction);
}

bool VectorExtensions::IsValid(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace brume::ExtensionMethods
