#pragma once
#include <string>

#include "tools/content/generator/StageDesign.h"

namespace nf::content {

class ContentWriter;

// Writes one stage: its template (the Stage root with board, waypoints, edges, cut object and key) and
// the meshes of its cut object and of the dashed guide over its edges to cut.
class StageBuilder {
public:
    // `stagePath` is the template's resource path ("Series_Main/Collection_3/Stage 2"); `sawKind`
    // the collection's SawMaterialType, whose raw material the board and the cut object start with.
    static void Write(ContentWriter& out, const std::string& stagePath, const StageDesign& design, int sawKind);

    // The shared pieces every stage places: the board meshes and the waypoint and key prefabs.
    static void WriteSharedPieces(ContentWriter& out);
};

}  // namespace nf::content
