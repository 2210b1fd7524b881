#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;
// Below this cosine of x (x within about a thousandth of a degree of a quarter turn) a float
// rotation cannot tell y and z apart, and the read-back takes the gimbal-lock form.
constexpr double kGimbalCos = 2e-5;

}  // namespace

float NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // fmod of a tiny negative number can round up to exactly 360.
    if (a >= 360.0f) a -= 360.0f;
    return a + 0.0f;  // -0 reads as 0
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return identity();
    const double half = degrees * kDegToRad * 0.5;
    const float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const Quaternion qx = AngleAxis(xDeg, Vector3::right());
    const Quaternion qy = AngleAxis(yDeg, Vector3::up());
    const Quaternion qz = AngleAxis(zDeg, Vector3::forward());
    return qy * qx * qz;
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float d = Vector3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite directions: any axis perpendicular to `a` does.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::eulerAngles() const {
    // Entries of the rotation matrix R = Ry * Rx * Rz, in double for a stable read-back:
    //   m10 = cos x sin z, m11 = cos x cos z, m12 = -sin x.
    const double qx = x, qy = y, qz = z, qw = w;
    const double m00 = 1 - 2 * (qy * qy + qz * qz);
    const double m01 = 2 * (qx * qy - qw * qz);
    const double m10 = 2 * (qx * qy + qw * qz);
    const double m11 = 1 - 2 * (qx * qx + qz * qz);
    const double m12 = 2 * (qy * qz - qw * qx);
    const double m20 = 2 * (qx * qz - qw * qy);
    const double m21 = 2 * (qy * qz + qw * qx);

    // atan2 of sin x and cos x stays exact near a quarter turn, where asin of a rounded sine would
    // be off by hundredths of a degree.
    const double cx = std::hypot(m10, m11);
    const double ex = std::atan2(-m12, cx);
    // At a quarter turn about x only y - z (or y + z) is defined: put it all on y.
    const double ez = cx > kGimbalCos ? std::atan2(m10, m11) : 0.0;
    // y from R * Rz(-z) = Ry * Rx, whose first column is (cos y, 0, -sin y): near the lock any error
    // in z is taken up by y, so the three angles still name the same rotation.
    const double cz = std::cos(ez);
    const double sz = std::sin(ez);
    const double ey = std::atan2(m21 * sz - m20 * cz, m00 * cz - m01 * sz);
    return {NormalizeAngle(static_cast<float>(ex * kRadToDeg)),
            NormalizeAngle(static_cast<float>(ey * kRadToDeg)),
            NormalizeAngle(static_cast<float>(ez * kRadToDeg))};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::abs(Dot(a, b)), 1.0f);
    return static_cast<float>(2.0 * std::acos(d) * kRadToDeg);
}

}  // namespace engine
