/*
 * Generates the laser emitters the player can choose from: shared meshes, materials and a firing
 * animation once, then a body material, an icon and a model template for each character. A
 * character's id alone decides its colour and its body style, and its special flag adds a gold
 * ring and icon rim, a wider beam and a faster display rotation. The shared files are tied to the
 * models by resource paths and node names written as strings, so a path, a node name or the order
 * of the bodies has to change everywhere it is used.
 */
#include "tools/content/generator/CharacterBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "tools/content/generator/BoardLayout.h"
#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/JsonNumbers.h"
#include "tools/content/generator/MeshShapes.h"
#include "tools/content/generator/NodeBuilder.h"
#include "tools/content/generator/PixelImage.h"

namespace nf::content {

namespace {

// Picked by id in ColourOf and repeated after the fourteen entries, so inserting a colour
// recolours the characters after it.
constexpr Color kPalette[] = {{1.0f, 0.36f, 0.32f, 1}, {1.0f, 0.56f, 0.16f, 1}, {1.0f, 0.84f, 0.2f, 1},
                              {0.55f, 0.88f, 0.32f, 1}, {0.22f, 0.8f, 0.62f, 1}, {0.25f, 0.7f, 1.0f, 1},
                              {0.38f, 0.46f, 1.0f, 1},  {0.7f, 0.46f, 1.0f, 1},  {1.0f, 0.42f, 0.76f, 1},
                              {0.5f, 0.92f, 0.95f, 1},  {0.42f, 1.0f, 0.78f, 1}, {0.82f, 0.84f, 0.92f, 1},
                              {0.62f, 0.32f, 0.92f, 1}, {1.0f, 0.74f, 0.28f, 1}};
// The emitter hovers behind and above the cutting point (toward the bottom of the screen), tilted so
// its nozzle points at it; the beam runs from the nozzle to the board under the laser head.
constexpr Vector3 kBodyPosition{0, -0.1f, -0.6f};
constexpr float kBodyTilt = -56;
constexpr const char* kTipMesh = "Meshes/Characters/Tip";
constexpr const char* kLensMesh = "Meshes/Characters/Lens";
constexpr const char* kTipMaterial = "Materials/Characters/Tip";
constexpr const char* kLensMaterial = "Materials/Characters/Lens";
// Indexed by style. WriteShared fills these paths by position and Icon draws the matching outline
// in its switch, so the three must keep one order: 0 nozzle, 1 orb, 2 block, 3 prism.
constexpr const char* kBodies[] = {"Meshes/Characters/Nozzle", "Meshes/Characters/Orb", "Meshes/Characters/Block",
                                   "Meshes/Characters/Prism"};

// Moves each channel the share t of the way to white and keeps alpha: 0.2 with t = 0.5 becomes
// 0.6.
Color Lighter(const Color& c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }

// Has no extension because the models refer to the material by this path; Write adds ".json" for
// the file.
std::string MaterialPath(int id) { return "Materials/Characters/Character " + std::to_string(id); }

TemplateJson Material(const Color& c) {
    return {{"shader", "Lit"}, {"color", JsonNumbers::Rgba(c)}};
}

// Writes what the characters have in common. The bodies stand upright around the y axis here;
// Model tilts them as a whole, together with the tip and ring.
void WriteShared(ContentWriter& out) {
    out.Json(std::string(kBodies[0]) + ".json", MeshShapes::Cylinder(0.07f, 0.2f, 0.02f, 0.42f, 16).ToJson(true, true), true);
    out.Json(std::string(kBodies[1]) + ".json", MeshShapes::Sphere({0, 0.26f, 0}, 0.2f, 8, 14).ToJson(true, true), true);
    // The block is a small housing: a cap on top and cooling fins at its sides.
    MeshData block = MeshShapes::Box({0, 0.25f, 0}, {0.3f, 0.36f, 0.3f});
    // The cap starts at y = 0.425, just under the housing's top at 0.43, so no gap shows between
    // them.
    block.Append(MeshShapes::Box({0, 0.46f, 0}, {0.2f, 0.07f, 0.2f}));
    // Each pass adds one fin on the x axis and one on the z axis, four in all. A fin reaches from
    // 0.145 to 0.195, slightly into the housing, whose side is at 0.15.
    for (const float side : {-1.0f, 1.0f}) {
        block.Append(MeshShapes::Box({side * 0.17f, 0.2f, 0}, {0.05f, 0.2f, 0.22f}));
        block.Append(MeshShapes::Box({0, 0.2f, side * 0.17f}, {0.22f, 0.2f, 0.05f}));
    }
    out.Json(std::string(kBodies[2]) + ".json", block.ToJson(), true);
    // Two six-sided cones joined at their wide ends: the lower one rises 0.24 from y = 0.02 to
    // 0.26, where the upper one starts with the same radius of 0.22.
    MeshData prism = MeshShapes::Cylinder(0.02f, 0.22f, 0.02f, 0.24f, 6);
    prism.Append(MeshShapes::Cylinder(0.22f, 0.0f, 0.26f, 0.22f, 6));
    out.Json(std::string(kBodies[3]) + ".json", prism.ToJson(true, true), true);
    // The radius of 0.25 clears the widest round body, the prism at 0.22, so the ring stays
    // visible around it.
    MeshData ring = MeshShapes::Cylinder(0.25f, 0.25f, 0.3f, 0.05f, 20);
    out.Json("Meshes/Characters/Ring.json", ring.ToJson(true, true), true);
    out.Json("Materials/Characters/RingSilver.json", Material({0.92f, 0.94f, 1.0f, 1}));
    out.Json("Materials/Characters/RingGold.json", Material({1.0f, 0.8f, 0.25f, 1}));
    // Every emitter ends in a dark metal tip with a glowing lens, where the beam leaves it.
    out.Json(std::string(kTipMesh) + ".json", MeshShapes::Cylinder(0.05f, 0.085f, -0.06f, 0.08f, 14).ToJson(true, true), true);
    // Centred on the lower end of the tip at y = -0.06 and narrower than its 0.05 radius there, so
    // it bulges out of the opening.
    out.Json(std::string(kLensMesh) + ".json", MeshShapes::Sphere({0, -0.06f, 0}, 0.042f, 8, 12).ToJson(true, true), true);
    out.Json(std::string(kTipMaterial) + ".json", Material({0.2f, 0.22f, 0.28f, 1}));
    out.Json(std::string(kLensMaterial) + ".json", TemplateJson{{"shader", "Unlit"}, {"color", JsonNumbers::Rgba({1, 0.97f, 0.8f, 1})}});

    // While the laser fires the ring spins and the body throbs.
    TemplateJson spin = {{"wrapMode", "Loop"},
                         {"curves",
                          {{{"path", "Body/Ring"},
                            {"property", "rotation"},
                            {"keys", {{{"time", 0}, {"value", {0, 0, 0}}}, {{"time", 0.6}, {"value", {0, 360, 0}}}}}},
                           {{"path", "Body"},
                            {"property", "scale"},
                            {"keys",
                             {{{"time", 0}, {"value", {1, 1, 1}}},
                              {{"time", 0.3}, {"value", {1.1f, 0.92f, 1.1f}}},
                              {{"time", 0.6}, {"value", {1, 1, 1}}}}}}}}};
    // The curve paths "Body" and "Body/Ring" must match the node names in Model. Both curves end
    // at 0.6 s in the pose they began with, 360 degrees being the same as 0, so the loop has no
    // jump.
    out.Json(std::string(ContentPaths::kEmitterSpin) + ".json", spin);
    TemplateJson controller = {{"states", {{{"name", "Fire"}, {"clip", ContentPaths::kEmitterSpin}, {"loop", true}}}}};
    out.Json(std::string(ContentPaths::kEmitterController) + ".json", controller);
}

// Paints the picture from back to front, each fill covering the earlier ones. The disc of radius
// 55 over the one of radius 62 leaves a rim 7 pixels wide, gold for a special character and white
// otherwise.
PixelImage Icon(const Color& c, int style, bool special) {
    PixelImage img(128, 128);
    const Color dark{c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1};
    img.Fill(PixelImage::Circle({64, 64}, 62), special ? Color{1.0f, 0.8f, 0.25f, 1} : Color::White());
    img.Fill(PixelImage::Circle({64, 64}, 55), [&](const Vector2& p) {
        // The disc runs from y = 9 to y = 119, so t goes from 0 to 1 across it: at the centre, y =
        // 64, the colour is half the lightened and half the dark one.
        const float t = std::clamp((p.y - 9) / 110, 0.0f, 1.0f);
        return Color{Lighter(c, 0.35f).r * (1 - t) + dark.r * t, Lighter(c, 0.35f).g * (1 - t) + dark.g * t,
                     Lighter(c, 0.35f).b * (1 - t) + dark.b * t, 1};
    });
    // The beam and its emitter.
    img.Fill(PixelImage::Capsule({64, 70}, {64, 112}, 6), Color{1, 1, 1, 0.9f});
    // Drawn after the beam, so the emitter's outline hides the beam's upper end.
    const Color body = Lighter(c, 0.7f);
    switch (style) {
        case 0: img.Fill(PixelImage::PolygonShape({{38, 24}, {90, 24}, {72, 70}, {56, 70}}), body); break;
        case 1: img.Fill(PixelImage::Circle({64, 48}, 24), body); break;
        case 2: img.Fill(PixelImage::RoundedBox({64, 46}, {22, 22}, 5), body); break;
        default: img.Fill(PixelImage::PolygonShape({{64, 18}, {88, 46}, {64, 74}, {40, 46}}), body); break;
    }
    img.Fill(PixelImage::Circle({64, 112}, 9), Color{1, 1, 0.8f, 1});
    return img;
}

// Builds the template with the laser head at its origin. The nodes that CharacterScript refers to
// are made first and kept in variables, since it needs their Ref(); the body with its tip, lens
// and ring is built in place.
NodeBuilder Model(const CharacterBuilder::Character& ch) {
    const Color c = CharacterBuilder::ColourOf(ch.id);
    // Needs ids that start at 1. Id 6 gives style 1, the orb, with the sixth colour; style repeats
    // every 4 ids and colour every 14, so a pair of both comes back only after 28.
    const int style = (ch.id - 1) % 4;
    const float floor = -BoardLayout::kLaserHeight;  // the board, seen from the laser head
    // World space leaves sparks where they were born while the head moves on, so they trail along
    // the cut. At 70 a second and 0.45 s at most, about 32 are alive at once.
    TemplateJson sparks = {{"playOnAwake", false},
                           {"startLifetime", {0.2, 0.45}},
                           {"startSpeed", {1.4, 3.0}},
                           {"startSize", {0.05, 0.11}},
                           {"startColor", JsonNumbers::Rgba(Lighter(c, 0.5f))},
                           {"endColor", JsonNumbers::Rgba({1, 0.9f, 0.6f, 0})},
                           {"endSize", 0.3},
                           {"gravityModifier", 0.5},
                           {"rateOverTime", 70},
                           {"shape", NodeBuilder::Enum(ParticleShape::Sphere)},
                           {"shapeRadius", 0.03},
                           {"simulationSpace", NodeBuilder::Enum(ParticleSimulationSpace::World)},
                           {"material", ContentPaths::kSparkMaterial}};
    // The end colour has alpha 0, so each short-lived puff fades out instead of vanishing at once.
    TemplateJson glow = {{"playOnAwake", false},
                         {"startLifetime", {0.12, 0.22}},
                         {"startSpeed", {0, 0.1}},
                         {"startSize", {0.35, 0.5}},
                         {"startColor", JsonNumbers::Rgba({c.r, c.g, c.b, 0.65f})},
                         {"endColor", JsonNumbers::Rgba({1, 1, 1, 0})},
                         {"rateOverTime", 30},
                         {"shape", NodeBuilder::Enum(ParticleShape::Point)},
                         {"material", ContentPaths::kSparkMaterial}};
    // The points are relative to the head, as useWorldSpace is off, so the beam moves with it. It
    // ends 0.01 above the board to keep off the surface.
    TemplateJson beam = {{"materials", {ContentPaths::kBeamMaterial}},
                         {"positions", {JsonNumbers::Vec(kBodyPosition), {0, floor + 0.01f, 0}}},
                         {"startWidth", ch.special ? 0.09 : 0.07},
                         {"endWidth", 0.035},
                         {"startColor", JsonNumbers::Rgba(Lighter(c, 0.2f))},
                         {"endColor", JsonNumbers::Rgba(Lighter(c, 0.75f))},
                         {"useWorldSpace", false}};
    NodeBuilder beamNode("Beam");
    beamNode.Active(false).Component("LineRenderer", beam);
    NodeBuilder glowNode("Glow");
    glowNode.Component("ParticleSystem", glow);
    NodeBuilder sparksNode("Sparks");
    // Glow hangs under Sparks and so shares its place, 0.03 above the board.
    sparksNode.Position({0, floor + 0.03f, 0}).Component("ParticleSystem", sparks).Child(glowNode);
    NodeBuilder displayAnchor("DisplayAnchor");
    displayAnchor.Rotation({-20, 0, 0});
    // A character without a name gets one from its id, such as "Character 7".
    NodeBuilder root(ch.name.empty() ? "Character " + std::to_string(ch.id) : ch.name);
    root.Component("CharacterScript", {{"woodHitFx", sparksNode.Ref()},
                                       {"m_Laser", beamNode.Ref()},
                                       {"displayAnchor", displayAnchor.Ref()},
                                       {"m_DisplayRotateSpeed", ch.special ? 3.0 : 2.0},
                                       {"m_Animator", root.Ref()},
                                       {"laserColor", JsonNumbers::Rgba(c)},
                                       {"laserHitBackground", glowNode.Ref()},
                                       {"laserRenderer", beamNode.Ref()},
                                       {"hasCustomLaser", true}})
        .Component("Animator", {{"controller", ContentPaths::kEmitterController}})
        .Child(NodeBuilder("Body")
                   .Position(kBodyPosition)
                   .Rotation({kBodyTilt, 0, 0})
                   .Component("MeshFilter", {{"mesh", kBodies[style]}})
                   .Component("MeshRenderer", {{"materials", {MaterialPath(ch.id)}}})
                   .Child(NodeBuilder("Tip")
                              .Component("MeshFilter", {{"mesh", kTipMesh}})
                              .Component("MeshRenderer", {{"materials", {kTipMaterial}}})
                              .Child(NodeBuilder("Lens")
                                         .Component("MeshFilter", {{"mesh", kLensMesh}})
                                         .Component("MeshRenderer", {{"materials", {kLensMaterial}}, {"castShadows", false}})))
                   .Child(NodeBuilder("Ring")
                              .Component("MeshFilter", {{"mesh", "Meshes/Characters/Ring"}})
                              .Component("MeshRenderer", {{"materials", {ch.special ? "Materials/Characters/RingGold"
                                                                                   : "Materials/Characters/RingSilver"}}})))
        .Child(beamNode)
        .Child(sparksNode)
        .Child(displayAnchor);
    return root;
}

}  // namespace

// The second modulo keeps the index in range for ids below 1: id 0 gives -1, then 13, the last
// colour, while id 15 wraps round to the first.
Color CharacterBuilder::ColourOf(int id) {
    const int n = static_cast<int>(std::size(kPalette));
    return kPalette[((id - 1) % n + n) % n];
}

// The shared files are written even for an empty list. Ids must be unique, because all three paths
// of a character are made from its id. Material and model paths get ".json" added here, while the
// icon's path is used as it comes.
void CharacterBuilder::Write(ContentWriter& out, const std::vector<Character>& characters) {
    WriteShared(out);
    for (const Character& ch : characters) {
        const Color c = ColourOf(ch.id);
        out.Json(MaterialPath(ch.id) + ".json", Material(c));
        out.Png(ContentPaths::CharacterIcon(ch.id), Icon(c, (ch.id - 1) % 4, ch.special));
        out.Template(ContentPaths::CharacterModel(ch.id) + ".json", Model(ch).json());
    }
}

}  // namespace nf::content
