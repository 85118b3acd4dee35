/*
 * Holds the parts of the helpers that need no template: colour and vector rewrites, an angle, text
 * highlighting, detaching an object and a clock seed. The rewrites take their arguments by value,
 * so the caller's originals stay unchanged.
 */
#include "data/FunctionHelper.h"

#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace nf {

namespace {

// Unsigned angle in degrees (0 when either vector is too short to have a direction).
float UnsignedAngle(Vector3 a, Vector3 b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
    // give NaN.
    const float cosine = std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement containing `from` is not
    // replaced again. `from` must not be empty, as it would match at every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

Color FunctionHelper::SetAlpha(Color col, float alpha) {
    col.a = alpha;
    return col;
}

Color FunctionHelper::SetColorKeepAlpha(Color col, Color newCol) {
    return Color(newCol.r, newCol.g, newCol.b, col.a);
}

Vector3 FunctionHelper::SetX(Vector3 vector, float x) {
    return Vector3(x, vector.y, vector.z);
}

Vector3 FunctionHelper::SetY(Vector3 vector, float y) {
    return Vector3(vector.x, y, vector.z);
}

Vector3 FunctionHelper::SetZ(Vector3 vector, float z) {
    return Vector3(vector.x, vector.y, z);
}

Vector3 FunctionHelper::YToZ(Vector2 vect) {
    return Vector3(vect.x, 0.0f, vect.y);
}

float FunctionHelper::GetAngle360(Vector3 from, Vector3 to) {
    const float angle = UnsignedAngle(from, to);
    // From (0, 0, 1) to (-1, 0, 0) the angle is 90; `to` lies 180 degrees from the x axis, so the
    // result is 360 - 90 = 270.
    return UnsignedAngle(Vector3(1, 0, 0), to) > 90.0f ? 360.0f - angle : angle;
}

std::string FunctionHelper::HighlightText(std::string_view str, std::string_view color) {
    std::string text(str);
    ReplaceAll(text, "[", "<color=" + std::string(color) + ">");
    ReplaceAll(text, "]", "</color>");
    return text;
}

std::string FunctionHelper::LC(std::string_view str) {
    return std::string(str);
}

void FunctionHelper::SetRootThenDontDestroy(GameObject& gO) {
    gO.transform().SetParent(nullptr);
    gO.world().DontDestroyOnLoad(&gO);
}

int FunctionHelper::ClockSeed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // The mask keeps the low 31 bits, so the seed fits an int and is never negative.
    return static_cast<int>(ticks & 0x7fffffff);
}

}  // namespace nf
