/*
 * Tests the conversion between Euler angles in degrees and quaternions, and the blending of two
 * colours. Turn direction and axis order are pinned against known vectors and hand-built glm
 * products, and the round-trip tests lean on that. Since one rotation has many angle triples and
 * two quaternion signs, rotations and recovered angles are compared through distance helpers
 * instead of plain equality.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"

using namespace nf;

namespace {

// Angles compared on the circle, so 359.9999 matches 0.
float AngleDistance(float a, float b) {
    // With a = 359.9999 and b = 0, d is 359.9999 and the other way round the circle is 0.0001,
    // which is returned. The result lies between 0 and 180.
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// Quaternions q and -q are the same rotation.
float RotationDistance(const Quaternion& a, const Quaternion& b) {
    // This is 1 - cos(half the angle between the rotations), so it grows with the square of small
    // angles: 1e-6 is about 0.16 degrees, 1e-3 about 5 degrees.
    return 1.0f - std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
}

Vector3 Rotate(const Vector3& degrees, const Vector3& v) { return QuaternionFromEuler(degrees) * v; }

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

}  // namespace

TEST(Euler, SingleAxisAnglesAreDegrees) {
    // A positive yaw turns +Z towards +X; pitch turns +Z down; roll turns +X up.
    ExpectNear(Rotate({0, 90, 0}, {0, 0, 1}), {1, 0, 0});
    ExpectNear(Rotate({90, 0, 0}, {0, 0, 1}), {0, -1, 0});
    ExpectNear(Rotate({0, 0, 90}, {1, 0, 0}), {0, 1, 0});
}

TEST(Euler, AxesApplyInTheOrderZThenXThenY) {
    const Vector3 degrees{30, 50, 70};
    // In a quaternion product the rightmost factor acts on the vector first, so this reads Z, then
    // X, then Y.
    const Quaternion expected = glm::angleAxis(glm::radians(50.0f), Vector3(0, 1, 0)) *
                                glm::angleAxis(glm::radians(30.0f), Vector3(1, 0, 0)) *
                                glm::angleAxis(glm::radians(70.0f), Vector3(0, 0, 1));
    EXPECT_LT(RotationDistance(QuaternionFromEuler(degrees), expected), 1e-7f);
    // Any other order gives a different rotation for these angles.
    const Quaternion xyz = glm::angleAxis(glm::radians(70.0f), Vector3(0, 0, 1)) *
                           glm::angleAxis(glm::radians(50.0f), Vector3(0, 1, 0)) *
                           glm::angleAxis(glm::radians(30.0f), Vector3(1, 0, 0));
    EXPECT_GT(RotationDistance(QuaternionFromEuler(degrees), xyz), 1e-3f);
}

TEST(Euler, RoundTripsAnglesAwayFromTheGimbalPole) {
    // Pitch stays within 90 degrees of level (280 is -80), where the angles that come back must be
    // the ones put in.
    const Vector3 cases[] = {{0, 0, 0},     {10, 20, 30},  {45, 180, 270}, {80, 359, 1},
                             {280, 90, 45}, {300, 10, 200}, {0, 0, 359.5f}, {89, 0, 0}};
    for (const Vector3& degrees : cases) {
        SCOPED_TRACE(testing::Message() << degrees.x << "," << degrees.y << "," << degrees.z);
        const Vector3 back = EulerFromQuaternion(QuaternionFromEuler(degrees));
        EXPECT_LT(AngleDistance(back.x, degrees.x), 2e-3f);
        EXPECT_LT(AngleDistance(back.y, degrees.y), 2e-3f);
        EXPECT_LT(AngleDistance(back.z, degrees.z), 2e-3f);
    }
}

TEST(Euler, ResultIsInZeroTo360AndNamesTheSameRotation) {
    // Negative, beyond 360, and at the pole (x = ±90, where only y and z together are defined).
    const Vector3 cases[] = {{-30, -45, -60}, {400, 725, -370}, {90, 30, 20}, {-90, 10, 70}, {170, 0, 0}};
    for (const Vector3& degrees : cases) {
        SCOPED_TRACE(testing::Message() << degrees.x << "," << degrees.y << "," << degrees.z);
        const Vector3 back = EulerFromQuaternion(QuaternionFromEuler(degrees));
        for (float angle : {back.x, back.y, back.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
        // Rotations are compared, not angles, because {170, 0, 0} may rightly come back as {10,
        // 180, 180}.
        EXPECT_LT(RotationDistance(QuaternionFromEuler(back), QuaternionFromEuler(degrees)), 1e-6f);
    }
}

TEST(ColorLerp, InterpolatesEveryChannelAndClampsT) {
    const Color a{0, 0.2f, 1, 0};
    const Color b{1, 0.6f, 0, 1};
    const Color half = Lerp(a, b, 0.5f);
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_FLOAT_EQ(half.g, 0.4f);
    EXPECT_FLOAT_EQ(half.b, 0.5f);
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    // Unclamped, t = -1 would give r = -1 and t = 2 would give r = 2.
    EXPECT_EQ(Lerp(a, b, -1), a);
    EXPECT_EQ(Lerp(a, b, 2), b);
}
