/*
 * Assembles the node that presents a toy: a pedestal, a turntable, and the component that refers
 * to the turntable and the effects. Callers make the turntable first, finish it, then pass it to
 * Make, which stores a copy. The pedestal's mesh and material are referred to by path and written
 * separately by WriteAssets.
 */
#include "tools/content/generator/ModelHostBuilder.h"

#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/JsonNumbers.h"
#include "tools/content/generator/MeshShapes.h"

namespace nf::content {

namespace {

constexpr const char* kPedestalMesh = "Meshes/Hub/Pedestal";
constexpr const char* kPedestalMaterial = "Materials/Hub/Pedestal";

}  // namespace

void ModelHostBuilder::WriteAssets(ContentWriter& out) {
    // The slab starts at -0.32 and is 0.3 high, so its top lies at -0.02, just under the host's
    // origin.
    out.Json(std::string(kPedestalMesh) + ".json", MeshShapes::Cylinder(2.5f, 2.65f, -0.32f, 0.3f, 48).ToJson(), true);
    out.Json(std::string(kPedestalMaterial) + ".json", {{"shader", "Lit"}, {"color", JsonNumbers::Rgba({0.96f, 0.97f, 1.0f, 1})}});
}

NodeBuilder ModelHostBuilder::Make(const std::string& name, const NodeBuilder& turntable, const Effects& effects,
                                   const TemplateJson& replay) {
    // The turntable's handle stays valid in the copy because the node id is copied too. Effect
    // handles must belong to nodes that end up in the same document, or json() throws.
    NodeBuilder host(name);
    host.Component("ShowCollectionModel", {{"placeAnchor", turntable.Ref()},
                                           {"m_AutoRotate", turntable.Ref()},
                                           {"effectOnPartFly", effects.partLanding},
                                           {"confettiEffect", effects.confetti},
                                           {"lightEffect", effects.glow},
                                           {"TapReplay", replay}})
        .Child(NodeBuilder("Pedestal")
                   .Component("MeshFilter", {{"mesh", kPedestalMesh}})
                   .Component("MeshRenderer", {{"materials", {kPedestalMaterial}}, {"castShadows", false}}))
        .Child(turntable);
    return host;
}

NodeBuilder ModelHostBuilder::Turntable(double speed, float yaw) {
    NodeBuilder turntable("Turntable");
    // A yaw of zero writes no transform at all.
    if (yaw != 0) turntable.Rotation({0, yaw, 0});
    turntable.Component("AutoRotate", {{"rotateSpeed", speed}, {"axisRotate", {0, 1, 0}}});
    return turntable;
}

}  // namespace nf::content
