/*
 * Builds a clip with three scale keys, rest, peak and rest, leaving z at 1; peakTime must lie
 * between 0 and length to keep the keys in order.
 */
#include "tools/content/generator/PulseClip.h"

namespace nf::content {

TemplateJson PulseClip::Make(const char* wrapMode, double peak, double peakTime, double length) {
    return {{"wrapMode", wrapMode},
            {"curves",
             {{{"path", ""},
               {"property", "scale"},
               {"keys",
                {{{"time", 0}, {"value", {1, 1, 1}}},
                 {{"time", peakTime}, {"value", {peak, peak, 1}}},
                 {{"time", length}, {"value", {1, 1, 1}}}}}}}}};
}

}  // namespace nf::content
