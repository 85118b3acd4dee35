#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "gameplay/PainterList.h"

namespace nf {

// Paints every edge of the placed stage onto the board as a line of dabs, once per level, through the
// painters on this object and below it.
class DrawEdge final : public Component {
    NF_COMPONENT(DrawEdge)
public:
    static constexpr float D = 0.15f;  // spacing of the dabs along an edge, world units

    // Reused by every dab of every DrawEdge.
    static inline PainterList hitHandlers;

    void Fields(FieldVisitor& v) override;

    // Dabs every D from each edge's end toward its start; a zero-length edge ends the pass there.
    void Draw();
    // One dab at world point p; the painters are gathered again for it.
    void Paint(const Vector3& p);

    int Layers() const { return layers; }
    void SetLayers(int mask) { layers = mask; }

    int layers = Physics::kDefaultRaycastLayers;
};

}  // namespace nf
