#pragma once

#include "engine/template/FieldCodec.h"

namespace nf::content {

// An animation clip that takes one property of its object from `rest` to `peak` at `peakTime` and back
// to `rest` by `length`: a pulse, a bob.
class ThereAndBackClip {
public:
    static TemplateJson Make(const char* wrapMode, const char* property, const TemplateJson& rest, const TemplateJson& peak,
                             double peakTime, double length);
    // Swelling to `peak` in x and y.
    static TemplateJson Pulse(const char* wrapMode, double peak, double peakTime, double length);
};

}  // namespace nf::content
