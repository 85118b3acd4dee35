#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/template/FieldCodec.h"

namespace nf {
class World;
}

namespace nf::content {

// The authoring side of CreateNodesAtVertices (nf-waypoints): the merged corners of a mesh, and new
// waypoints at those corners written into a stage template in the order they are picked.
class WaypointAuthoring {
public:
    struct Source {
        std::string mesh;    // a mesh resource ("Meshes/Stages/.../Stage 1 Cut"), in its own space; or
        std::string stage;   // a stage template resource and
        std::string object;  // the object in it whose mesh is used (path from the stage root), in the stage's space
        float minDistance = 0.04f;
        bool throughChild = false;  // positions through the object's first child (scaleByChildTransform)
    };
    struct Corners {
        std::vector<Vector3> corners;
        std::vector<Vector3> raw;  // every vertex, in mesh order
    };
    struct NewWaypoints {
        std::string parent;                                // path from the stage root ("" = the root)
        std::string prefab = "Prefabs/Waypoint";           // template of each new waypoint
        std::vector<int> order;                            // corner indices in picking order
    };

    explicit WaypointAuthoring(World& world) : m_World(world) {}

    // Null with `error` naming the file and what is wrong (missing, no such object, no vertices).
    std::optional<Corners> FindCorners(const Source& source, std::string& error);
    // The stage template's document with a waypoint "V<corner>" per corner under the parent, the picked
    // ones first in picking order; checked to load again. Needs source.stage.
    std::optional<TemplateJson> AddWaypoints(const Source& source, const NewWaypoints& added, std::string& error);

private:
    World& m_World;
};

}  // namespace nf::content
