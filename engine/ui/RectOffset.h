/*
 * Four whole-number insets, visited by name as fields, with sums per axis for working out how much
 * of a rect remains inside them.
 */
#pragma once
#include "engine/core/FieldVisitor.h"

namespace nf {

// Padding inside a rect, canvas units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    void Fields(FieldVisitor& v) {
        v.Field("left", left);
        v.Field("right", right);
        v.Field("top", top);
        v.Field("bottom", bottom);
    }
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

}  // namespace nf
