/*
 * Gathers the broken rules of a placed stage as sentences in one list, carrying on after a failure
 * so that one run reports as much as it can. The objects the stage refers to are checked first,
 * then its edges, and last the problems the stage already holds are appended. The stage is only
 * read, so its own problem list must be filled before the call.
 */
#include "tools/content/validator/StageRules.h"

#include "engine/core/GameObject.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/Edge.h"
#include "gameplay/Key.h"
#include "gameplay/Stage.h"
#include "gameplay/Waypoint.h"

namespace nf::content {

namespace {

std::string NameOf(const Component* c) { return c ? c->gameObject().name : std::string("(none)"); }

// Decided by the transform tree, so an end that is set but belongs to another placed stage is told
// apart from the stage's own.
bool InStage(const Stage& stage, const Component& c) { return c.transform().IsChildOf(&stage.transform()); }

void CheckParts(const Stage& stage, std::vector<std::string>& problems) {
    if (!stage.WayPoint) problems.push_back("WayPoint (the waypoint parent) is not set");
    if (!stage.Ground) {
        problems.push_back("Ground (the board) is not set");
    } else {
        if (!stage.Ground->GetComponent<Renderer>()) problems.push_back("the board " + stage.Ground->name + " has no renderer");
        if (!stage.Ground->GetComponent<PaintableTexture>())
            problems.push_back("the board " + stage.Ground->name + " has no paintable texture");
    }
    // The renderer may sit anywhere under the cut object, and inactive objects count too, so a
    // part that starts hidden passes.
    if (!stage.CutObject) {
        problems.push_back("CutObject is not set");
    } else if (stage.CutObject->GetComponentsInChildren<Renderer>(true).empty()) {
        problems.push_back("the cut object " + stage.CutObject->name + " has no renderer");
    }
    // A stage without a key passes, as the loop then has nothing to visit.
    for (const Key* key : stage.gameObject().GetComponentsInChildren<Key>(true)) {
        const GameObject& go = key->gameObject();
        if (!go.CompareTag("Key")) problems.push_back("the key object " + go.name + " is not tagged Key");
        // One trigger among several colliders is enough.
        bool trigger = false;
        for (const Collider* c : go.GetComponents<Collider>()) trigger = trigger || c->isTrigger;
        if (!trigger) problems.push_back("the key object " + go.name + " has no trigger collider");
    }
}

}  // namespace

std::vector<std::string> StageRules::Check(const Stage& stage) {
    std::vector<std::string> problems;
    CheckParts(stage, problems);
    // Every edge the template holds on an active object, also those the graph builder left out.
    for (const Edge* e : stage.gameObject().GetComponentsInChildren<Edge>()) {
        const std::string edge = "edge " + e->gameObject().name;
        // The order matters: the later tests dereference both ends. An edge lacking both is
        // reported for its start alone.
        if (!e->start || !e->end) {
            problems.push_back(edge + " has no " + std::string(!e->start ? "start" : "end"));
            continue;
        }
        if (!InStage(stage, *e->start) || !InStage(stage, *e->end)) {
            problems.push_back(edge + " joins a waypoint outside this stage");
            continue;
        }
        // Identity comes first, because an edge from a waypoint to itself also has equal positions
        // and would otherwise be reported as length zero.
        if (e->start.Get() == e->end.Get())
            problems.push_back(edge + " joins " + NameOf(e->start.Get()) + " to itself");
        else if (e->start->transform().position() == e->end->transform().position())
            problems.push_back(edge + " from " + NameOf(e->start.Get()) + " to " + NameOf(e->end.Get()) + " has length zero");
    }
    // What the level itself refuses: the start, the reach of the edges to cut, waypoint names, the cut mesh.
    problems.insert(problems.end(), stage.problems().begin(), stage.problems().end());
    return problems;
}

}  // namespace nf::content
