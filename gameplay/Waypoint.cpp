/*
 * Exposes a waypoint's two parallel graph lists as fields and, at start, turns shadows off on its
 * object's mesh renderer, if it has one.
 */
#include "gameplay/Waypoint.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/Edge.h"

namespace nf {

NF_REGISTER_COMPONENT(Waypoint)

void Waypoint::Fields(FieldVisitor& v) {
    v.Field("adj", adj);
    v.Field("edge", edge);
}

void Waypoint::Start() {
    if (auto* renderer = GetComponent<MeshRenderer>()) {
        renderer->receiveShadows = false;
        renderer->castShadows = false;
    }
}

}  // namespace nf
