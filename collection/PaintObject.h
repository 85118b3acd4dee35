#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/paint/IHitHandler.h"
#include "engine/physics/Physics.h"

namespace nf {

class ShowCollectionController;

// Turns finger drags into paint hits on the model of the paint phase: late in each frame it takes the
// painting package's fingers (those that started over UI left out) and, per finger, paints at the point
// where it went down and then every dragStep pixels along its way; a still finger paints nothing more.
// Each point casts a ray from the main camera through the finger plus fingerPadding against `layers`
// and drives the controller's spray feedback; a finger's hits of the frame go to the hit handlers on
// this object and below as one stroke. The handler list is kept from stroke to stroke and gathered
// again only after the world's objects or components have changed. A frame without fingers builds
// some of the paint layers' surface maps (those on `layers`), so the strokes find them ready.
class PaintObject final : public Behaviour {
    NF_COMPONENT(PaintObject)
public:
    struct Link {
        int Finger = 0;  // the finger's index
        Vector2 LastPoint{0, 0};
    };

    // Surface map tiles built in a frame without fingers (about 0.15 ms of work).
    static constexpr std::size_t kSurfaceTilesPerIdleFrame = 16;
    // Points a stroke's list holds before it has to grow (a drag of this many steps in one frame).
    static constexpr std::size_t kReservedStrokePoints = 256;

    void Fields(FieldVisitor& v) override;
    void LateUpdate() override;

    void Paint(const PaintFinger& finger);
    void PaintAt(const Vector2& screenPosition, bool preview, float pressure);
    // PaintAt for each point in order, the hits handed over as one stroke.
    void PaintStroke(std::span<const Vector2> screenPositions, bool preview, float pressure);
    int CalculateSteps(const Vector2& delta) const;
    Link& GetLink(const PaintFinger& finger);

    int Layers() const { return layers; }
    float DragStep() const { return dragStep; }

    Ref<ShowCollectionController> m_Controller;
    Vector2 fingerPadding{0, 100};
    int layers = Physics::kDefaultRaycastLayers;
    float dragStep = 5;
    std::vector<Link> links;

private:
    struct HitHandlerLink {
        Ref<Component> component;  // reads empty once the handler is destroyed
        IHitHandler* handler;
    };
    // Gathers the hit handlers on this object and below again when the hierarchy has changed.
    void GatherHitHandlers();
    void BuildSurfacesAhead();

    std::vector<HitHandlerLink> m_HitHandlers;
    uint64_t m_HitHandlersVersion = 0;
    bool m_HitHandlersGathered = false;
    // Storage kept from one frame to the next.
    std::vector<Vector2> m_Points;
    std::vector<SurfaceHit> m_Hits;
};

}  // namespace nf
