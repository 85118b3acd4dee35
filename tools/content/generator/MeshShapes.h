#pragma once
#include <vector>

#include "tools/content/generator/MeshData.h"
#include "tools/content/generator/Polygon.h"

namespace nf::content {

// Meshes made from shapes. Outlines lie on the x-z plane (outline y becomes world z).
class MeshShapes {
public:
    // The outline as a slab from y = bottom to y = top, with a top, a bottom and side walls. The top
    // and bottom are mapped to uvMin…uvMax (world x, z) of the texture.
    static MeshData Extrusion(const Polygon& outline, float bottom, float top, const Vector2& uvMin, const Vector2& uvMax);
    // An upward facing rectangle at height y, uvs 0…1 over it.
    static MeshData Plane(const Vector2& centre, const Vector2& size, float y);
    // The same rectangle with uvMin…uvMax (world x, z) mapped to 0…1 of the texture, as Extrusion maps its top.
    static MeshData Plane(const Vector2& centre, const Vector2& size, float y, const Vector2& uvMin, const Vector2& uvMax);
    // A box centred at `centre`; each face mapped 0…1.
    static MeshData Box(const Vector3& centre, const Vector3& size);
    // An upright cylinder (or, with different radii, a truncated cone) standing on y = bottom.
    static MeshData Cylinder(float bottomRadius, float topRadius, float bottom, float height, int segments);
    static MeshData Sphere(const Vector3& centre, float radius, int rings, int segments);
    // A flat strip along the segment a-b (x, z) at height y.
    static MeshData Ribbon(const Vector2& a, const Vector2& b, float y, float width);
};

}  // namespace nf::content
