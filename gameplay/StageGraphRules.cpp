/*
 * Tests a stage against a set of winnability rules and collects a sentence for each problem in one
 * vector that the helpers append to, so a single call can report several. The start is resolved
 * first because the search over adj needs it; reachability is tested only when the start has an
 * edge, while names and cut meshes are checked regardless. The graph must already be filled when
 * the check runs, else the start counts as having no edge.
 */
#include "gameplay/StageGraphRules.h"

#include <map>
#include <queue>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "gameplay/Edge.h"
#include "gameplay/Stage.h"
#include "gameplay/Waypoint.h"

namespace nf {

namespace {

// A null result means the problem is already recorded, so the caller adds no message of its own
// for it.
const Waypoint* StartOf(const Stage& stage, std::vector<std::string>& problems) {
    if (!stage.WayPointBegin) {
        problems.push_back("WayPointBegin is not set");
        return nullptr;
    }
    const Waypoint* begin = stage.WayPointBegin->GetComponent<Waypoint>();
    if (!begin) problems.push_back("WayPointBegin " + stage.WayPointBegin->gameObject().name + " carries no Waypoint");
    return begin;
}

// The waypoints the laser can reach from `begin` along the built graph.
std::set<const Waypoint*> Reachable(const Waypoint& begin) {
    // The start counts as reached, so an edge to cut that begins there passes, and a path leading
    // back to it does not queue it again.
    std::set<const Waypoint*> reached{&begin};
    std::queue<const Waypoint*> open;
    open.push(&begin);
    while (!open.empty()) {
        const Waypoint* w = open.front();
        open.pop();
        // The insert succeeds only on a first visit, so a waypoint is queued once and the search
        // ends on cyclic graphs.
        for (const Ref<Waypoint>& n : w->adj)
            if (n && reached.insert(n.Get()).second) open.push(n.Get());
    }
    return reached;
}

void CheckNames(const Stage& stage, std::vector<std::string>& problems) {
    std::map<std::string, int> named;
    for (const Waypoint* w : stage.gameObject().GetComponentsInChildren<Waypoint>(true))
        if (++named[w->gameObject().name] == 2) problems.push_back("two waypoints are named " + w->gameObject().name);
}

bool IsEmpty(const Mesh* mesh) {
    if (!mesh || mesh->vertices().empty()) return true;
    // Vertices alone draw nothing; at least one submesh must have indices.
    for (const SubMesh& part : mesh->subMeshes())
        if (!part.indices.empty()) return false;
    return true;
}

void CheckCutMeshes(const Stage& stage, std::vector<std::string>& problems) {
    if (!stage.CutObject) return;
    std::set<const Mesh*> reported;  // a mesh the cut object's parts share is named once
    for (const MeshFilter* filter : stage.CutObject->GetComponentsInChildren<MeshFilter>(true)) {
        const std::shared_ptr<Mesh> mesh = filter->sharedMesh();
        // A missing mesh has no pointer to remember, so it is reported for each filter that lacks
        // one.
        if (!IsEmpty(mesh.get()) || (mesh && !reported.insert(mesh.get()).second)) continue;
        const std::string what = mesh && !mesh->resourcePath.empty() ? " " + mesh->resourcePath : std::string();
        problems.push_back("the cut mesh" + what + " of " + filter->gameObject().name + " is empty");
    }
}

}  // namespace

std::vector<std::string> StageGraphRules::Check(const Stage& stage) {
    std::vector<std::string> problems;
    const Waypoint* begin = StartOf(stage, problems);
    // Keeps an edgeless start to one message, instead of adding an unreachable report for the
    // edges to cut elsewhere.
    const bool startHasEdges = begin && !begin->adj.empty();
    if (begin && !startHasEdges) problems.push_back("the start " + begin->gameObject().name + " has no edge");

    std::vector<const Edge*> cut;
    for (const Ref<Edge>& e : stage.m_Edges)
        if (e && e->isEdgeWin) cut.push_back(e.Get());
    if (cut.empty()) problems.push_back("no edge to cut");
    if (startHasEdges) {
        const std::set<const Waypoint*> reached = Reachable(*begin);
        // Only the edge's start is looked up. The set holds no null, so an edge without a start is
        // reported too.
        for (const Edge* e : cut)
            if (!reached.count(e->start.Get()))
                problems.push_back("edge to cut " + e->gameObject().name + " cannot be reached from the start " +
                                   begin->gameObject().name);
    }
    CheckNames(stage, problems);
    CheckCutMeshes(stage, problems);
    return problems;
}

}  // namespace nf
