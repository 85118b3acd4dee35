#pragma once
#include "tools/content/generator/Polygon.h"

namespace nf::content {

// Parametric silhouettes the toy part outlines are made of. Every shape is counter-clockwise, centred
// near the origin, with y up; sizes are in outline units (the stage fits each outline to the board).
class OutlineShapes {
public:
    static Polygon Ellipse(float width, float height, int segments, float startDegrees = 90);
    static Polygon Rectangle(float width, float height);
    static Polygon RoundedRectangle(float width, float height, float radius, int cornerSegments);
    static Polygon Triangle(float width, float height);
    static Polygon Trapezoid(float bottomWidth, float topWidth, float height);
    static Polygon Parallelogram(float width, float height, float skew);
    static Polygon Diamond(float width, float height);
    static Polygon Star(int points, float outerRadius, float innerRadius);
    static Polygon Heart(float size, int segments);
    // A rectangle with a half-ellipse on top (doors, windows, tombstones).
    static Polygon Arch(float width, float height, int arcSegments);
    // A drop pointing up (flames, leaves, petals).
    static Polygon Drop(float width, float height, int segments);
    // A plus sign of arm thickness t.
    static Polygon Cross(float size, float thickness);
    // An arrow pointing up: shaft width, head width, total height, head height.
    static Polygon Arrow(float shaftWidth, float headWidth, float height, float headHeight);
    // A cloud: a row of `bumps` round bumps over a flat bottom.
    static Polygon Cloud(float width, float height, int bumps, int segmentsPerBump);
    // A crescent moon opening to the right.
    static Polygon Crescent(float size, float thickness, int segments);
    // An L of the given size and arm thickness.
    static Polygon LShape(float width, float height, float thickness);
    // A house front: a rectangle under a triangular roof.
    static Polygon House(float width, float wallHeight, float roofHeight);
    // A shield: flat top, curved sides meeting in a point at the bottom.
    static Polygon Shield(float width, float height, int segments);
    // A bell: a flared dome with a flat rim.
    static Polygon Bell(float width, float height, int segments);
    // Corners given directly (counter-clockwise order is enforced).
    static Polygon Points(std::vector<Vector2> points);
};

}  // namespace nf::content
