#pragma once

#include "engine/template/FieldCodec.h"

namespace nf::content {

// An animation clip that swells its object to `peak` (x and y) at `peakTime` and back by `length`.
class PulseClip {
public:
    static TemplateJson Make(const char* wrapMode, double peak, double peakTime, double length);
};

}  // namespace nf::content
