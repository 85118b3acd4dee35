#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "gameplay/PainterList.h"

namespace nf {

class Transform;

// The laser trail: every frame, dabs D apart on the board (at height 0) along the straight line from
// the point painted last to the followed object's position, through the painters gathered at start,
// as one stroke a frame.
class DrawPoint final : public Component {
    NF_COMPONENT(DrawPoint)
public:
    static constexpr float D = 0.04f;  // spacing of the trail's dabs, world units

    // Gathered once, when a trail painter starts; shared by every DrawPoint.
    static inline PainterList hitHandlers;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void Paint(const Vector3& p);

    int Layers() const { return layers; }
    void SetLayers(int mask) { layers = mask; }
    float Delay() const { return delay; }
    void SetDelay(float seconds) { delay = seconds; }

    Ref<Transform> LazeDraw;
    int layers = Physics::kDefaultRaycastLayers;
    float delay = 0.05f;
    Vector3 LastPoint{0, 0, 0};  // y is always 0

private:
    std::vector<Vector3> m_Dabs;  // the frame's dabs, kept from one frame to the next
};

}  // namespace nf
