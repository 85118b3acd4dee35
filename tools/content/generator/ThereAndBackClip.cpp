/*
 * Builds a three-key animation clip as JSON whose first and last keys share one value, so a
 * repeating clip closes without a jump.
 */
#include "tools/content/generator/ThereAndBackClip.h"

namespace nf::content {

// The peak time has to lie between 0 and length to keep the keys in order.
TemplateJson ThereAndBackClip::Make(const char* wrapMode, const char* property, const TemplateJson& rest,
                                    const TemplateJson& peak, double peakTime, double length) {
    return {{"wrapMode", wrapMode},
            {"curves",
             {{{"path", ""},
               {"property", property},
               {"keys",
                {{{"time", 0}, {"value", rest}}, {{"time", peakTime}, {"value", peak}}, {{"time", length}, {"value", rest}}}}}}}};
}

TemplateJson ThereAndBackClip::Pulse(const char* wrapMode, double peak, double peakTime, double length) {
    return Make(wrapMode, "scale", {1, 1, 1}, {peak, peak, 1}, peakTime, length);
}

}  // namespace nf::content
