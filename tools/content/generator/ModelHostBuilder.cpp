#include "tools/content/generator/ModelHostBuilder.h"

#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/JsonNumbers.h"
#include "tools/content/generator/MeshShapes.h"

namespace nf::content {

namespace {

constexpr const char* kPedestalMesh = "Meshes/Hub/Pedestal";
constexpr const char* kPlinthMesh = "Meshes/Hub/Plinth";
constexpr const char* kStandMaterial = "Materials/Hub/Pedestal";

constexpr float kPedestalHeight = 0.3f;
// The plinth: the pedestal as its cap, on a column, on a foot as wide as the pedestal's bottom.
constexpr float kColumnRadius = 2.05f, kColumnHeight = 0.8f, kFootHeight = 0.2f;

float HeightOf(ModelHostBuilder::Stand stand) {
    switch (stand) {
        case ModelHostBuilder::Stand::Pedestal: return kPedestalHeight;
        case ModelHostBuilder::Stand::Plinth: return kPedestalHeight + kColumnHeight + kFootHeight;
        case ModelHostBuilder::Stand::None: break;
    }
    return 0;
}

MeshData StandMesh(ModelHostBuilder::Stand stand) {
    const float capBottom = ModelHostBuilder::kStandTop - kPedestalHeight;
    MeshData mesh = MeshShapes::Cylinder(ModelHostBuilder::kStandBottomRadius, ModelHostBuilder::kStandTopRadius,
                                         capBottom, kPedestalHeight, 48);
    if (stand == ModelHostBuilder::Stand::Plinth) {
        const float columnBottom = capBottom - kColumnHeight;
        mesh.Append(MeshShapes::Cylinder(kColumnRadius, kColumnRadius, columnBottom, kColumnHeight, 48));
        mesh.Append(MeshShapes::Cylinder(ModelHostBuilder::kStandBottomRadius, ModelHostBuilder::kStandBottomRadius - 0.1f,
                                         columnBottom - kFootHeight, kFootHeight, 48));
    }
    return mesh;
}

}  // namespace

void ModelHostBuilder::WriteAssets(ContentWriter& out) {
    // Smooth normals: the drums' sides read round, not as facets.
    out.Json(std::string(kPedestalMesh) + ".json", StandMesh(Stand::Pedestal).ToJson(true, true), true);
    out.Json(std::string(kPlinthMesh) + ".json", StandMesh(Stand::Plinth).ToJson(true, true), true);
    out.Json(std::string(kStandMaterial) + ".json", {{"shader", "Lit"}, {"color", JsonNumbers::Rgba({0.96f, 0.97f, 1.0f, 1})}});
}

NodeBuilder ModelHostBuilder::Make(const std::string& name, const NodeBuilder& turntable, const Effects& effects,
                                   const TemplateJson& replay, Stand stand) {
    NodeBuilder host(name);
    host.Component("ShowCollectionModel", {{"placeAnchor", turntable.Ref()},
                                           {"m_AutoRotate", turntable.Ref()},
                                           {"effectOnPartFly", effects.partLanding},
                                           {"confettiEffect", effects.confetti},
                                           {"lightEffect", effects.glow},
                                           {"TapReplay", replay}});
    if (stand != Stand::None)
        host.Child(NodeBuilder("Pedestal")
                       .Component("MeshFilter", {{"mesh", stand == Stand::Plinth ? kPlinthMesh : kPedestalMesh}})
                       .Component("MeshRenderer", {{"materials", {kStandMaterial}}, {"castShadows", false}}));
    host.Child(turntable);
    return host;
}

NodeBuilder ModelHostBuilder::Turntable(double speed, float yaw) {
    NodeBuilder turntable("Turntable");
    if (yaw != 0) turntable.Rotation({0, yaw, 0});
    turntable.Component("AutoRotate", {{"rotateSpeed", speed}, {"axisRotate", {0, 1, 0}}});
    return turntable;
}

Vector3 ModelHostBuilder::FrontOf(Stand stand) {
    if (stand == Stand::None) return {0, 0, 0};
    return {0, kStandTop - HeightOf(stand), -kStandBottomRadius};
}

}  // namespace nf::content
