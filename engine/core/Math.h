#pragma once
// Vector, quaternion and colour types of the engine, on glm.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace nf {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Linear RGBA, components in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

Color Lerp(const Color& a, const Color& b, float t);

// Euler angles in degrees, applied in the order Z, X, Y (yaw last), as the content uses them.
Quaternion QuaternionFromEuler(const Vector3& degrees);
Vector3 EulerFromQuaternion(const Quaternion& q);

}  // namespace nf
