#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace nf {

namespace {

// Degrees wrapped into [0, 360).
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

}  // namespace

Color Lerp(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quaternion QuaternionFromEuler(const Vector3& degrees) {
    const Quaternion qx = glm::angleAxis(glm::radians(degrees.x), Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(glm::radians(degrees.y), Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(glm::radians(degrees.z), Vector3(0, 0, 1));
    return qy * qx * qz;
}

// The rotation matrix of Ry(y) * Rx(x) * Rz(z), by row r and column c:
//   m(1,2) = -sin x, m(0,2) = sin y cos x, m(2,2) = cos y cos x, m(1,0) = cos x sin z, m(1,1) = cos x cos z.
// When cos x vanishes only y + z (or y - z) is defined; z is then taken as 0.
Vector3 EulerFromQuaternion(const Quaternion& q) {
    const glm::dquat n = glm::normalize(glm::dquat(q.w, q.x, q.y, q.z));
    const glm::dmat3 m = glm::mat3_cast(n);  // m[column][row]
    auto at = [&m](int row, int column) { return m[column][row]; };

    const double cosX = std::hypot(at(0, 2), at(2, 2));
    const double x = std::atan2(-at(1, 2), cosX);
    double y, z;
    if (cosX > 1e-6) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

}  // namespace nf
