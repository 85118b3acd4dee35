#pragma once
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/paint/IHitHandler.h"

namespace nf {

class GameObject;

// The painters (hit handlers) of an object and its descendants, gathered into storage that is reused
// from one gathering to the next, and the straight-down dab that the board paint passes make with them.
class PainterList {
public:
    // Replaces the list with the painters on `root` and below it, active objects only, in hierarchy order.
    void Gather(const GameObject& root);
    // One dab at `position` through every painter still alive: normal up, not a preview, pressure 0.
    void Dab(const Vector3& position) const;
    // Dab at each position in order. A single painter takes them as one stroke; several painters
    // take them dab by dab, so their paint interleaves as it does for single dabs.
    void Stroke(std::span<const Vector3> positions);

private:
    struct Entry {
        Ref<Component> owner;
        IHitHandler* painter;
    };
    void Collect(const GameObject& go);

    std::vector<Entry> m_Painters;
    std::vector<SurfaceHit> m_Hits;  // kept from one stroke to the next
};

}  // namespace nf
