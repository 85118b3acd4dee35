/*
 * Registers the component and names the fields through which a visitor reaches its ends, flags and
 * pass count.
 */
#include "gameplay/Edge.h"

#include "engine/core/ComponentRegistry.h"
#include "gameplay/Waypoint.h"

namespace nf {

NF_REGISTER_COMPONENT(Edge)

void Edge::Fields(FieldVisitor& v) {
    v.Field("start", start);
    v.Field("end", end);
    v.Field("isEdgeWin", isEdgeWin);
    v.Field("isEdgeDone", isEdgeDone);
    v.Field("passCount", passCount);
}

}  // namespace nf
