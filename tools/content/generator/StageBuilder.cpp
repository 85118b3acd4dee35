/*
 * Writes the content of the cutting stages: first the pieces that stages share, such as the board,
 * waypoint, key and scan clip, then for each stage its own meshes and a template that places those
 * pieces. The two halves meet only through the paths in ContentPaths, so a stage template depends
 * on WriteSharedPieces having been run for the same content. Within a stage, the edges and the
 * Stage component point at other nodes through references taken from the builders, and the
 * design's indices choose among them.
 */
#include "tools/content/generator/StageBuilder.h"

#include <vector>

#include "engine/animation/WrapMode.h"
#include "tools/content/generator/BoardLayout.h"
#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/JsonNumbers.h"
#include "tools/content/generator/MeshShapes.h"
#include "tools/content/generator/NodeBuilder.h"
#include "tools/content/generator/OutlineShapes.h"

namespace nf::content {

namespace {

// Heights along y: the cut piece spans from -0.2 to 0.06, so its top stands above the guide lines
// at 0.004.
constexpr float kCutTop = 0.06f;
constexpr float kCutBottom = -0.2f;
constexpr float kGuideHeight = 0.004f;
constexpr float kKeyHeight = 0.3f;

std::string WaypointName(int i) { return NodeBuilder::Numbered("W", static_cast<std::size_t>(i)); }

// The shadow fields are written only to switch shadows off; otherwise they are left out and the
// renderer's defaults hold.
TemplateJson Renderer(const std::string& material, bool shadows = true) {
    TemplateJson fields = {{"materials", {material}}};
    if (!shadows) {
        fields["castShadows"] = false;
        fields["receiveShadows"] = false;
    }
    return fields;
}

NodeBuilder MeshNode(const std::string& name, const std::string& mesh, const std::string& material, bool shadows = true) {
    NodeBuilder node(name);
    node.Component("MeshFilter", {{"mesh", mesh}}).Component("MeshRenderer", Renderer(material, shadows));
    return node;
}

// The lifted shape, shown at the win, with a scan line sweeping across it along x: three outlines a
// hair apart where planes facing x cut a shell of its mesh just outside the shape (so they are drawn
// over its faces). `halfSize` is the shape's half extent on the board.
NodeBuilder CutObject(const std::string& mesh, const std::string& material, const Vector2& halfSize) {
    // Scan, Lead and Trail are bare nodes that serve only as cutting planes; what is drawn comes
    // from the three shells below, one for each plane.
    NodeBuilder scan("Scan");
    NodeBuilder lead("Lead"), trail("Trail");
    lead.Position({0, 0, 0.005f});
    trail.Position({0, 0, -0.005f});
    const TemplateJson planes[] = {scan.Ref(), lead.Ref(), trail.Ref()};
    // The quarter turn about y lays the nodes' z axis along x, so the 0.005 offsets of Lead and
    // Trail separate the outlines along the sweep.
    scan.Rotation({0, 90, 0})
        .Component("Animation", {{"clip", ContentPaths::kScanSweep}, {"wrapMode", NodeBuilder::Enum(WrapMode::PingPong)}})
        .Child(lead)
        .Child(trail);
    NodeBuilder cut = MeshNode("CutObject", mesh, material);
    cut.Active(false);
    // The shells copy the shape's own mesh. Their y scale of 1.25 stretches its span of -0.2 to
    // 0.06 into -0.25 to 0.075, which clears both the top and the bottom face.
    for (std::size_t i = 0; i < 3; ++i)
        cut.Child(NodeBuilder(NodeBuilder::Numbered("ScanShell", i + 1))
                      .Scale({1.01f, 1.25f, 1.01f})
                      .Component("MeshFilter", {{"mesh", mesh}})
                      .Component("WireFrameClipRenderer", {{"planeTrans", planes[i]},
                                                           {"lineMaterial", ContentPaths::kScanLineMaterial}}));
    // The clip animates Scan's own position, so the stage's size has to sit on a parent. With a
    // half width of 0.5, the clip's -1.1 to 1.1 becomes -0.55 to 0.55, slightly past both sides of
    // the shape.
    cut.Child(NodeBuilder("ScanSweep").Scale({halfSize.x, 1, 1}).Child(scan));
    return cut;
}

Polygon KeyOutline() {
    // A key lying along x: a round bow on the left, a shaft with two teeth to the right.
    std::vector<Vector2> p{{-0.025f, 0.04f}, {0.26f, 0.04f}, {0.26f, -0.1f}, {0.22f, -0.1f}, {0.22f, -0.04f},
                           {0.19f, -0.04f}, {0.19f, -0.09f}, {0.15f, -0.09f}, {0.15f, -0.04f}, {-0.025f, -0.04f}};
    const Vector2 bow(-0.18f, 0);
    // Closes the outline with an arc of radius 0.16 around the bow's centre. The shaft's two left
    // corners already lie on that circle at about ±0.253 radians, so the loop leaves out both ends
    // (i = 0 and 12). It runs clockwise from the lower corner, as the shaft's points do; i = 6
    // lands on the far left at x = -0.34, before the final shift.
    for (int i = 1; i < 12; ++i) {
        const float a = -0.253f - (6.283185f - 0.506f) * static_cast<float>(i) / 12.0f;
        p.push_back(bow + Vector2(std::cos(a), std::sin(a)) * 0.16f);
    }
    return OutlineShapes::Points(std::move(p)).Moved({-0.04f, 0});
}

}  // namespace

void StageBuilder::WriteSharedPieces(ContentWriter& out) {
    const Vector2 board = BoardLayout::kBoardSize;
    out.Json(std::string(ContentPaths::kBoardMesh) + ".json",
             MeshShapes::Plane(BoardLayout::kBoardCentre, board, 0, BoardLayout::PictureMin(), BoardLayout::PictureMax()).ToJson(),
             true);
    const float t = BoardLayout::kBoardThickness;
    // The centre lies half the thickness plus 0.002 down, which leaves the top of the box 0.002
    // below y = 0, so it does not coincide with the board's face and flicker against it.
    out.Json(std::string(ContentPaths::kBoardEdgeMesh) + ".json",
             MeshShapes::Box({BoardLayout::kBoardCentre.x, -t / 2 - 0.002f, BoardLayout::kBoardCentre.y},
                             {board.x, t, board.y})
                 .ToJson(),
             true);
    MeshData disc = MeshShapes::Cylinder(0.09f, 0.09f, 0, 0.05f, 16);
    out.Json(std::string(ContentPaths::kWaypointMesh) + ".json", disc.ToJson(false, true), true);
    out.Json(std::string(ContentPaths::kKeyMesh) + ".json",
             MeshShapes::Extrusion(KeyOutline(), -0.035f, 0.035f, {-0.5f, -0.5f}, {0.5f, 0.5f}).ToJson(), true);

    NodeBuilder waypoint("Waypoint");
    waypoint.Component("Waypoint")
        .Component("MeshFilter", {{"mesh", ContentPaths::kWaypointMesh}})
        .Component("MeshRenderer", Renderer(ContentPaths::kWaypointMaterial, false));
    out.Template(std::string(ContentPaths::kWaypointPrefab) + ".json", waypoint.json());

    // The empty path means the node that carries the Animation. The turn ends at 360 degrees, the
    // same pose as 0, so the loop has no visible jump.
    TemplateJson spin = {{"wrapMode", "Loop"},
                         {"curves",
                          {{{"path", ""},
                            {"property", "rotation"},
                            {"keys", {{{"time", 0}, {"value", {0, 0, 0}}}, {{"time", 2.4}, {"value", {0, 360, 0}}}}}}}}};
    out.Json(std::string(ContentPaths::kKeySpin) + ".json", spin);
    // Only the model hangs under the turning Spin node; the collider and the shadow stay still on
    // the root. The shadow's offset relies on Write placing the key at kKeyHeight: 0.3 + (0.005 -
    // 0.3) puts it 0.005 above the board.
    NodeBuilder key("Key");
    key.Tag("Key")
        .Component("Key")
        .Component("SphereCollider", {{"isTrigger", true}, {"radius", 0.32}})
        .Child(NodeBuilder("Spin")
                   .Component("Animation", {{"clip", ContentPaths::kKeySpin}, {"wrapMode", NodeBuilder::Enum(WrapMode::Loop)}})
                   .Child(MeshNode("Model", ContentPaths::kKeyMesh, ContentPaths::kKeyMaterial).Scale({1.25f, 1.25f, 1.25f})))
        .Child(MeshNode("Shadow", ContentPaths::kShadowMesh, ContentPaths::kShadowMaterial, false)
                   .Position({0, 0.005f - kKeyHeight, 0})
                   .Scale({0.9f, 1, 0.9f}));
    out.Template(std::string(ContentPaths::kStageKeyPrefab) + ".json", key.json());

    // The scan plane crosses the unit sweep (-1.1 … 1.1) back and forth; each stage scales it to its shape.
    TemplateJson sweep = {{"wrapMode", "PingPong"},
                          {"curves",
                           {{{"path", ""},
                             {"property", "position"},
                             {"keys", {{{"time", 0}, {"value", {-1.1, 0, 0}}}, {{"time", 1.3}, {"value", {1.1, 0, 0}}}}}}}}};
    out.Json(std::string(ContentPaths::kScanSweep) + ".json", sweep);
    out.Json(std::string(ContentPaths::kScanLineMaterial) + ".json",
             TemplateJson{{"shader", "Unlit"}, {"color", JsonNumbers::Rgba({1.0f, 0.97f, 0.82f, 1})}});
}

// Writes the two meshes of one stage and its template. The begin index and both ends of each edge
// must be valid indices into design.waypoints, as they are used here without a check.
void StageBuilder::Write(ContentWriter& out, const std::string& stagePath, const StageDesign& design, int sawKind) {
    const std::string raw = ContentPaths::SawRaw(sawKind);
    // Components name meshes without the ".json" that is added when the file is written, so both
    // uses must start from the same string.
    const std::string cutMesh = "Meshes/Stages/" + stagePath + " Cut";
    const std::string guideMesh = "Meshes/Stages/" + stagePath + " Guide";

    // The cut object turns about its own middle when it is lifted, so its mesh is centred on it.
    const Vector2 middle = (design.outline.Min() + design.outline.Max()) * 0.5f;
    // Its top shows the part of the board picture it was cut from.
    out.Json(cutMesh + ".json",
             MeshShapes::Extrusion(design.outline.Moved(-middle), kCutBottom, kCutTop, BoardLayout::PictureMin() - middle,
                                   BoardLayout::PictureMax() - middle)
                 .ToJson(),
             true);
    // Merges one thin ribbon for each edge to be cut into a single mesh, so the whole guide is one
    // node. Edges without the cut flag get no line.
    MeshData guide;
    for (const StageDesign::Edge& e : design.edges)
        if (e.cut)
            guide.Append(MeshShapes::Ribbon(design.waypoints[static_cast<std::size_t>(e.a)],
                                            design.waypoints[static_cast<std::size_t>(e.b)], kGuideHeight, 0.03f));
    out.Json(guideMesh + ".json", guide.ToJson(false), true);

    NodeBuilder waypoints("WayPoints");
    // Filled in the order of design.waypoints, so an edge's a and b index it directly.
    std::vector<TemplateJson> waypointRefs;
    for (std::size_t i = 0; i < design.waypoints.size(); ++i) {
        const Vector2& p = design.waypoints[i];
        NodeBuilder waypoint = NodeBuilder::Place(ContentPaths::kWaypointPrefab, WaypointName(static_cast<int>(i)));
        waypointRefs.push_back(waypoint.Ref());
        waypoints.Child(waypoint.Position({p.x, 0, p.y}));
    }
    // Added after the waypoints, so waypoint i remains child i of this node and the guide is the
    // last child.
    waypoints.Child(MeshNode("Guide", guideMesh, ContentPaths::kCutGuideMaterial, false));

    NodeBuilder edges("Edges");
    for (std::size_t i = 0; i < design.edges.size(); ++i) {
        const StageDesign::Edge& e = design.edges[i];
        TemplateJson fields = {{"start", waypointRefs[static_cast<std::size_t>(e.a)]},
                               {"end", waypointRefs[static_cast<std::size_t>(e.b)]}};
        // Marks the edges that form the cut; on the others the field is left out rather than
        // written as false.
        if (e.cut) fields["isEdgeWin"] = true;
        edges.Child(NodeBuilder(NodeBuilder::Numbered("E", i)).Component("Edge", std::move(fields)));
    }

    NodeBuilder board = MeshNode("Board", ContentPaths::kBoardMesh, raw);
    NodeBuilder rim = MeshNode("Rim", ContentPaths::kBoardEdgeMesh, raw);
    board.Component("PaintableTexture").Child(rim);
    NodeBuilder cut = CutObject(cutMesh, raw, (design.outline.Max() - design.outline.Min()) * 0.5f);
    // Puts back the middle that was taken out of the mesh. An outline from x = 1 to 3 has its
    // middle at 2 and a mesh from -1 to 1; placed at x = 2 it covers its old place again, and the
    // picture on it lines up because its bounds were shifted by the same amount.
    cut.Position({middle.x, 0, middle.y});

    NodeBuilder root("Stage");
    // These references point at nodes of this same tree, so each of them must also be added below,
    // directly or, like the rim, through its parent.
    root.Component("Stage", {{"WayPointBegin", waypointRefs[static_cast<std::size_t>(design.begin)]},
                             {"WayPoint", waypoints.Ref()},
                             {"Ground", board.Ref()},
                             {"CutObject", cut.Ref()},
                             {"cube", rim.Ref()},
                             {"edgeParent", edges.Ref()}})
        .Child(board)
        .Child(waypoints)
        .Child(edges)
        .Child(cut);
    // The key is optional; a design without one gets no Key node.
    if (design.key) root.Child(NodeBuilder::Place(ContentPaths::kStageKeyPrefab, "Key").Position({design.key->x, kKeyHeight, design.key->y}));
    out.Template(stagePath + ".json", root.json());
}

}  // namespace nf::content
