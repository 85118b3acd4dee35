#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace nf {

struct UiVertex {
    Vector2 position;  // the graphic's local space (Image::BuildMesh) or screen pixels (UiDrawList)
    Vector2 uv;        // texture coordinates, v = 0 at the bottom
};

// Triangles of one graphic, three indices each.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br) {
        auto base = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {bl, tl, tr, br});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // An axis-aligned rectangle `r` showing the texture part `uv`; nothing for an empty rect.
    void AddRect(const Rect& r, const Rect& uv) {
        if (r.width <= 0 || r.height <= 0) return;
        AddQuad({r.min(), uv.min()}, {Vector2(r.x, r.yMax()), Vector2(uv.x, uv.yMax())}, {r.max(), uv.max()},
                {Vector2(r.xMax(), r.y), Vector2(uv.xMax(), uv.y)});
    }
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
        auto base = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace nf
