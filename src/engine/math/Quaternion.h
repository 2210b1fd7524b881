#pragma once
// Rotations as unit quaternions. Euler angles follow one convention everywhere: the rotation is
// applied about z, then x, then y (so q = qy * qx * qz), x is read back in [-90, 90] and every
// angle is answered in [0, 360).

#include "engine/math/Vector.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Degrees, applied z then x then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation that turns `from` onto `to` by the shortest arc.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Euler angles in degrees, each in [0, 360). Decomposed by hand from the rotation matrix
    // R = Ry * Rx * Rz: x = atan2(-m12, hypot(m10, m11)), so x always lies in [-90, 90] (an x set
    // past a quarter turn comes back as 180 - x with y and z turned half a circle: (195, 0, 285)
    // reads (345, 180, 105)); z = atan2(m10, m11); y from R * Rz(-z). At x within about a
    // thousandth of a degree of a quarter turn only y - z (or y + z) is defined, and it all goes on
    // y with z = 0.
    Vector3 eulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    // Inline: the collision queries compose and apply rotations for every collider they test.
    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const {
        // v' = v + 2w(q x v) + 2 q x (q x v)
        const Vector3 q{x, y, z};
        const Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    bool operator==(const Quaternion&) const = default;

    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
};

// An angle in degrees brought into [0, 360).
float NormalizeAngle(float degrees);

}  // namespace engine
