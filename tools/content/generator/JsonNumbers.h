#pragma once
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/template/FieldCodec.h"

namespace nf::content {

// Numbers as the generated files store them: rounded to a fixed number of decimals, so files stay
// compact and identical from run to run.
class JsonNumbers {
public:
    static double Round(double v, int decimals = 4) {
        const double scale = std::pow(10.0, decimals);
        const double r = std::round(v * scale) / scale;
        return r == 0 ? 0.0 : r;  // no "-0"
    }
    static TemplateJson Vec(const Vector2& v, int decimals = 4) { return {Round(v.x, decimals), Round(v.y, decimals)}; }
    static TemplateJson Vec(const Vector3& v, int decimals = 4) {
        return {Round(v.x, decimals), Round(v.y, decimals), Round(v.z, decimals)};
    }
    static TemplateJson Rgba(const Color& c) { return {Round(c.r, 3), Round(c.g, 3), Round(c.b, 3), Round(c.a, 3)}; }
};

}  // namespace nf::content
