#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"

namespace nf {

// Templates keep members in the order they were written, so saved files read in declaration order.
using TemplateJson = nlohmann::ordered_json;

// The JSON encoding of each field type, shared by template loading, writing and the state dump.
// Floats are written in their shortest exact form; vectors and quaternions ([x,y,z,w]) as arrays of
// numbers; colours as [r,g,b,a] (read also as [r,g,b], "#RRGGBB" and "#RRGGBBAA"); asset paths as strings.
class FieldCodec {
public:
    static TemplateJson Encode(bool v) { return v; }
    static TemplateJson Encode(int v) { return v; }
    static TemplateJson Encode(float v);
    static TemplateJson Encode(const std::string& v) { return v; }
    static TemplateJson Encode(const Vector2& v);
    static TemplateJson Encode(const Vector3& v);
    static TemplateJson Encode(const Vector4& v);
    static TemplateJson Encode(const Quaternion& v);
    static TemplateJson Encode(const Color& v);
    static TemplateJson Encode(const AssetPath& v) { return v.path; }

    // False for NaN and infinities, which JSON cannot hold.
    static bool IsFinite(float v);
    static bool IsFinite(const Vector2& v);
    static bool IsFinite(const Vector3& v);
    static bool IsFinite(const Vector4& v);
    static bool IsFinite(const Quaternion& v);
    static bool IsFinite(const Color& v);

    // Each returns an empty string on success, otherwise why the value does not fit
    // ("expected number, got string"); the target is left unchanged then.
    static std::string Decode(const TemplateJson& j, bool& v);
    static std::string Decode(const TemplateJson& j, int& v);
    static std::string Decode(const TemplateJson& j, float& v);
    static std::string Decode(const TemplateJson& j, std::string& v);
    static std::string Decode(const TemplateJson& j, Vector2& v);
    static std::string Decode(const TemplateJson& j, Vector3& v);
    static std::string Decode(const TemplateJson& j, Vector4& v);
    static std::string Decode(const TemplateJson& j, Quaternion& v);
    static std::string Decode(const TemplateJson& j, Color& v);
    static std::string Decode(const TemplateJson& j, AssetPath& v);

    // "string", "array of 2", "number 1.5": how a mismatching value is described in errors.
    static std::string Describe(const TemplateJson& j);
};

}  // namespace nf
