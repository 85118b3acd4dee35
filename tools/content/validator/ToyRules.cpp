/*
 * Checks a placed toy in two passes and can also play its finale. The first pass compares the part
 * groups with the collection row and tests each raw part for what painting needs. The second
 * follows the animator from its trigger parameter to the state that it starts, then inspects that
 * state's clip, exits and behaviours. Both passes append to one shared problem list and carry on
 * past most failures, returning early only where the next step would have nothing to look at.
 * Playing the finale is separate and steps frames through a callback.
 */
#include "tools/content/validator/ToyRules.h"

#include <algorithm>

#include "collection/Collection.h"
#include "collection/CounterA.h"
#include "data/CollectionData.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderTexture.h"
#include "ui/SMB_ForceAnimationEvent.h"

namespace nf::content {

namespace {

using Problems = std::vector<std::string>;

// A ray from well in front of the part (−z) through the middle of one of its triangles meets its collider.
bool FrontRayHits(const Collider& collider, const Mesh& mesh) {
    // The mesh's vertices are taken through the collider's own transform, so the rays are built in
    // world space. A triangle whose middle lies at z = 2 is tested from z = -98 along +z.
    const Transform& t = collider.transform();
    const std::vector<uint32_t> triangles = mesh.GetTriangles();
    const auto& v = mesh.vertices();
    // The bound i + 2 drops an incomplete last triple, and a mesh without triangles yields false.
    // One hit is enough, so a part partly missed by its collider still passes.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 middle = t.TransformPoint((v[triangles[i]] + v[triangles[i + 1]] + v[triangles[i + 2]]) / 3.0f);
        if (collider.Raycast(Ray(middle - Vector3(0, 0, 100), {0, 0, 1}), Physics::kInfinity)) return true;
    }
    return false;
}

// Tests the paint side and the ray side independently, so a part can give one problem for its
// counter, one for its layer and one for its collider. The layer is really activated here, not
// merely looked at.
void CheckRawPart(GameObject& part, Problems& problems) {
    const std::string name = "raw part \"" + part.name + "\"";
    const CounterA* counter = part.GetComponent<CounterA>();
    if (!counter)
        problems.push_back(name + " has no CounterA");
    else if (!(counter->area() > 0))
        problems.push_back(name + " has paint area 0");
    // The order of this chain matters: current() is dereferenced only once Activate() has
    // succeeded. A fresh layer should count no cleared area, so a result above 0 means that the
    // part would start partly painted.
    PaintableTexture* layer = part.GetComponent<PaintableTexture>();
    if (!layer) {
        problems.push_back(name + " has no PaintableTexture");
    } else if (!layer->Activate()) {
        problems.push_back(name + ": its paint layer cannot be activated");
    } else if (CounterA::Calculate(*layer->current()) > 0) {
        problems.push_back(name + ": its unpainted paint layer has texels with alpha below 128");
    }
    // Within this chain the first failure hides the later ones; the ray test comes last because it
    // needs the collider and a mesh.
    const Collider* collider = part.GetComponent<Collider>();
    const MeshFilter* filter = part.GetComponent<MeshFilter>();
    if (!collider)
        problems.push_back(name + " has no collider for the paint ray");
    else if (part.layer == Physics::kIgnoreRaycastLayer)
        problems.push_back(name + " is on the layer the paint ray ignores");
    else if (!filter || !filter->sharedMesh() || !FrontRayHits(*collider, *filter->sharedMesh()))
        problems.push_back(name + ": a ray from the front does not meet its collider");
}

void CheckGroups(const Collection& toy, const CollectionData& row, Problems& problems) {
    const int parts = row.parts_count;
    // With perPart the child count must equal the row's parts_count, so 7 children against a row
    // of 8 is reported; without it the group need only have a child.
    const auto count = [&](const Ref<GameObject>& group, const char* field, bool perPart) {
        if (!group) {
            problems.push_back(std::string(field) + " is not set");
            return;
        }
        const int children = group->transform().childCount();
        if (perPart && children != parts)
            problems.push_back(std::string(field) + " has " + std::to_string(children) + " parts, the collection table " +
                               std::to_string(parts));
        if (!perPart && children == 0) problems.push_back(std::string(field) + " is empty");
    };
    count(toy.SolidParts, "SolidParts", false);
    count(toy.SidaParts, "SidaParts", true);
    count(toy.TransparentParts, "TransparentParts", true);
    // Parts without a counter add nothing to the sum. The negated comparison also reports a sum
    // that is not a number.
    if (toy.SidaParts) {
        float area = 0;
        for (Transform* child : toy.SidaParts->transform().children()) {
            CheckRawPart(child->gameObject(), problems);
            if (const CounterA* counter = child->gameObject().GetComponent<CounterA>()) area += counter->area();
        }
        if (!(area > 0)) problems.push_back("the raw parts' paint areas sum to 0");
    }
    // Stopping at the smaller child count keeps GetChild in range when the groups differ in size,
    // a mismatch that has already been reported above.
    if (toy.SidaParts && toy.TransparentParts)
        for (int i = 0; i < std::min(toy.SidaParts->transform().childCount(), toy.TransparentParts->transform().childCount()); ++i) {
            const Transform& part = *toy.SidaParts->transform().GetChild(i);
            const Transform& slot = *toy.TransparentParts->transform().GetChild(i);
            // Positions are compared in each group's local space with a tolerance of 0.001 units,
            // so an offset between the two group objects themselves does not show up here.
            if (glm::distance(part.localPosition(), slot.localPosition()) > 1e-3f)
                problems.push_back("placeholder " + std::to_string(i) + " \"" + slot.gameObject().name +
                                   "\" is not where raw part \"" + part.gameObject().name + "\" sits");
        }
    // Written as a negated range so that a value that is not a number fails too; 0 is rejected and
    // 1 accepted.
    if (!(toy.doneRatio() > 0 && toy.doneRatio() <= 1)) problems.push_back("m_DoneRatio is outside (0, 1]");
}

bool CallsAnimationEnd(const std::vector<SMB_ForceAnimationEvent::StateEvent>& events) {
    for (const auto& e : events)
        if (e.m_enabled && e.m_FunctionName == "OnAnimationEnd") return true;
    return false;
}

// Looks only at the four functions whose integer parameter is an index into the toy's effects or
// audioClips; m_enabled is not consulted, so a disabled event's index is checked as well.
void CheckIndices(const Collection& toy, const std::vector<SMB_ForceAnimationEvent::StateEvent>& events, Problems& problems) {
    for (const auto& e : events) {
        const bool effect = e.m_FunctionName == "PlayEffect" || e.m_FunctionName == "StopEffect";
        const bool sound = e.m_FunctionName == "PlaySound" || e.m_FunctionName == "LoopAudio";
        if (!effect && !sound) continue;
        const std::size_t size = effect ? toy.effects.size() : toy.audioClips.size();
        const int id = e.m_intParameter;
        // The negative test must come before the cast, which would turn -1 into a huge unsigned
        // value, and the range test before the lookup. With 3 effects, index 3 fails on range,
        // while index 2 fails only if that slot is unset.
        if (id < 0 || static_cast<std::size_t>(id) >= size || (effect ? !toy.effects[static_cast<std::size_t>(id)] : !toy.audioClips[static_cast<std::size_t>(id)]))
            problems.push_back("the finale's " + e.m_FunctionName + " event uses index " + std::to_string(id) + ", which has no " +
                               (effect ? "effect" : "sound"));
    }
}

// Each early return guards a later step: without a controller there are no parameters, and without
// the trigger's index no transition can be matched to it.
void CheckFinale(Collection& toy, Problems& problems) {
    const Animator* animator = toy.m_Animator.Get();
    const std::shared_ptr<const AnimatorController> controller = animator ? animator->controller() : nullptr;
    if (!controller) {
        problems.push_back("the toy has no animator with a controller for its finale");
        return;
    }
    const int trigger = controller->FindParameter(Collection::playAnimParam);
    if (trigger < 0 || controller->parameters()[static_cast<std::size_t>(trigger)].type != AnimatorParameterType::Trigger) {
        problems.push_back("the animator has no \"isAnim\" trigger");
        return;
    }
    // Holds the destination of the last matching transition. Any-state transitions are scanned
    // after the states' own, so one of them replaces an earlier match.
    int finale = -1;
    const auto triggered = [&](const AnimatorTransition& t) {
        for (const AnimatorCondition& c : t.conditions)
            if (c.parameter == trigger) return true;
        return false;
    };
    for (const AnimatorState& state : controller->states())
        for (const AnimatorTransition& t : state.transitions)
            if (triggered(t)) finale = t.destination;
    for (const AnimatorTransition& t : controller->anyStateTransitions())
        if (triggered(t)) finale = t.destination;
    if (finale < 0) {
        problems.push_back("no transition of the animator takes the \"isAnim\" trigger");
        return;
    }
    const AnimatorState& state = controller->states()[static_cast<std::size_t>(finale)];
    if (!state.clip) problems.push_back("the finale state \"" + state.name + "\" has no clip");
    bool leaves = false;
    // An exit counts only if it has an exit time and no conditions, since a condition could hold
    // the animator in the state after its clip. A looping state is reported even with such an
    // exit.
    for (const AnimatorTransition& t : state.transitions) leaves = leaves || (t.hasExitTime && t.conditions.empty());
    if (!leaves || state.loop) problems.push_back("the finale state \"" + state.name + "\" is not left when its clip ends");
    bool ends = false;
    if (state.clip)
        for (const AnimationEvent& e : state.clip->events()) ends = ends || e.functionName == "OnAnimationEnd";
    // Behaviours are instantiated for the finale state just to read their event lists. The closing
    // call counts from the update and exit lists, while indices are checked in all three.
    for (const auto& behaviour : controller->CreateBehaviours(finale, toy.gameObject()))
        if (auto* forced = dynamic_cast<SMB_ForceAnimationEvent*>(behaviour.get())) {
            ends = ends || CallsAnimationEnd(forced->OnUpdateEvents) || CallsAnimationEnd(forced->OnExitEvents);
            for (const auto* list : {&forced->OnEnterEvents, &forced->OnUpdateEvents, &forced->OnExitEvents}) CheckIndices(toy, *list, problems);
        }
    if (!ends) problems.push_back("the finale never calls OnAnimationEnd");
}

}  // namespace

std::vector<std::string> ToyRules::Check(Collection& toy, const CollectionData& row) {
    Problems problems;
    CheckGroups(toy, row, problems);
    CheckFinale(toy, problems);
    return problems;
}

// The solid group is switched on and given one frame before the animator is toggled. That frame is
// not part of maxFrames, so a limit of 300 can run 301 frames.
std::vector<std::string> ToyRules::PlayFinale(Collection& toy, int maxFrames, const std::function<void()>& frame) {
    if (toy.SolidParts) toy.SolidParts->SetActive(true);
    frame();
    toy.ToggleAnimator(true);
    for (int i = 0; i < maxFrames && toy.isAnimating; ++i) frame();
    if (toy.isAnimating) return {"the finale does not end within " + std::to_string(maxFrames) + " frames"};
    return {};
}

}  // namespace nf::content
