/*
 * Checks a placed stage and gathers each breach as a sentence, so that one run can report many
 * problems instead of stopping at the first. The referenced parts and the key objects are looked
 * at first, then the edges are read one by one into an undirected waypoint graph. A breadth-first
 * walk over that graph from the start waypoint then shows which edges to cut lie on a piece that
 * is not connected to the start.
 */
#include "tools/content/validator/StageRules.h"

#include <map>
#include <queue>
#include <set>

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

bool InStage(const Stage& stage, const Component& c) { return c.transform().IsChildOf(&stage.transform()); }

// Passing true to the child searches takes in inactive objects as well, so a renderer or key that
// is switched off at placement still counts.
void CheckParts(const Stage& stage, std::vector<std::string>& problems) {
    if (!stage.WayPoint) problems.push_back("WayPoint (the waypoint parent) is not set");
    if (!stage.Ground) {
        problems.push_back("Ground (the board) is not set");
    } else {
        if (!stage.Ground->GetComponent<Renderer>()) problems.push_back("the board " + stage.Ground->name + " has no renderer");
        if (!stage.Ground->GetComponent<PaintableTexture>())
            problems.push_back("the board " + stage.Ground->name + " has no paintable texture");
    }
    if (!stage.CutObject) {
        problems.push_back("CutObject is not set");
    } else if (stage.CutObject->GetComponentsInChildren<Renderer>(true).empty()) {
        problems.push_back("the cut object " + stage.CutObject->name + " has no renderer");
    }
    for (const Key* key : stage.gameObject().GetComponentsInChildren<Key>(true)) {
        const GameObject& go = key->gameObject();
        if (!go.CompareTag("Key")) problems.push_back("the key object " + go.name + " is not tagged Key");
        // One trigger collider among several is enough, so a key may carry solid colliders too.
        bool trigger = false;
        for (const Collider* c : go.GetComponents<Collider>()) trigger = trigger || c->isTrigger;
        if (!trigger) problems.push_back("the key object " + go.name + " has no trigger collider");
    }
}

}  // namespace

std::vector<std::string> StageRules::Check(const Stage& stage) {
    std::vector<std::string> problems;
    CheckParts(stage, problems);

    // Stays null both when the reference is unset and when its object has no Waypoint; the two
    // cases get different messages below, and either one skips the walk.
    const Waypoint* begin = stage.WayPointBegin ? stage.WayPointBegin->GetComponent<Waypoint>() : nullptr;
    if (!stage.WayPointBegin) problems.push_back("WayPointBegin is not set");
    else if (!begin) problems.push_back("WayPointBegin " + stage.WayPointBegin->gameObject().name + " carries no Waypoint");

    // The graph as the edges describe it, for the reachability of the edges to cut.
    std::map<const Waypoint*, std::vector<const Waypoint*>> neighbours;
    std::vector<const Edge*> cut;
    // Every edge the template holds on an active object, also those the graph builder left out.
    for (const Edge* e : stage.gameObject().GetComponentsInChildren<Edge>()) {
        const std::string edge = "edge " + e->gameObject().name;
        // An edge lacking an end, or with an end outside the stage, is reported and kept out of
        // the graph: the code below dereferences both ends.
        if (!e->start || !e->end) {
            problems.push_back(edge + " has no " + std::string(!e->start ? "start" : "end"));
            continue;
        }
        if (!InStage(stage, *e->start) || !InStage(stage, *e->end)) {
            problems.push_back(edge + " joins a waypoint outside this stage");
            continue;
        }
        // The self-loop test comes first because such an edge also has length zero and needs only
        // one message. Both kinds still enter the graph.
        if (e->start.Get() == e->end.Get())
            problems.push_back(edge + " joins " + NameOf(e->start.Get()) + " to itself");
        else if (e->start->transform().position() == e->end->transform().position())
            problems.push_back(edge + " from " + NameOf(e->start.Get()) + " to " + NameOf(e->end.Get()) + " has length zero");
        neighbours[e->start.Get()].push_back(e->end.Get());
        neighbours[e->end.Get()].push_back(e->start.Get());
        if (e->isEdgeWin) cut.push_back(e);
    }
    if (cut.empty()) problems.push_back("no edge to cut");

    if (begin) {
        std::set<const Waypoint*> reached{begin};
        std::queue<const Waypoint*> open;
        open.push(begin);
        while (!open.empty()) {
            const Waypoint* w = open.front();
            open.pop();
            // The insert succeeds only for a waypoint not seen before, so loops in the graph
            // cannot keep the walk going.
            for (const Waypoint* n : neighbours[w])
                if (reached.insert(n).second) open.push(n);
        }
        // Testing one end suffices: the two ends are neighbours of each other, so the walk reaches
        // both or neither.
        for (const Edge* e : cut)
            if (!reached.count(e->start.Get()))
                problems.push_back("edge to cut " + e->gameObject().name + " cannot be reached from the start " +
                                   begin->gameObject().name);
    }
    return problems;
}

}  // namespace nf::content
