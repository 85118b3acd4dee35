/*
 * Generates the hub screen, where a finished toy stands on a pedestal and can be spray-painted,
 * and a smaller paint scene, together with the meshes, materials, sprites, clips and sounds they
 * use. Write first stores the assets, then builds the hub from subtrees that leave node references
 * in HubRefs and PaintBarRefs, and finally puts those references into the controller's fields. The
 * order matters: the canvas comes before the model host, which needs the replay hint, and the
 * controller comes after its parts. Camera, light and progress bar builders serve both scenes, and
 * the camera's constants also place the replay hint.
 */
#include "tools/content/generator/ShowCollectionSceneBuilder.h"

#include <cmath>

#include "engine/animation/WrapMode.h"
#include "engine/paint/PaintBrush.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Selectable.h"
#include "tools/content/generator/CollectionModelBuilder.h"
#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/GemCounterBuilder.h"
#include "tools/content/generator/JsonNumbers.h"
#include "tools/content/generator/MeshShapes.h"
#include "tools/content/generator/ModelHostBuilder.h"
#include "tools/content/generator/PixelImage.h"
#include "tools/content/generator/ThereAndBackClip.h"
#include "tools/content/generator/SceneNodes.h"
#include "tools/content/generator/ServiceOverlayBuilder.h"
#include "tools/content/generator/ToneSynth.h"
#include "tools/content/generator/UiNode.h"
#include "tools/content/generator/WavFile.h"

namespace nf::content {

namespace {

constexpr Color kInk{0.16f, 0.22f, 0.40f, 1};
constexpr Color kSky{0.55f, 0.80f, 0.97f, 1};
constexpr Color kNextGreen{0.30f, 0.80f, 0.46f, 1};
constexpr Color kBadgeRed{0.95f, 0.26f, 0.28f, 1};

constexpr const char* kCanBodyMesh = "Meshes/Hub/SprayCanBody";
constexpr const char* kCanCapMesh = "Meshes/Hub/SprayCanCap";
constexpr const char* kCanNozzleMesh = "Meshes/Hub/SprayCanNozzle";
constexpr const char* kCanBodyMaterial = "Materials/Hub/SprayCanBody";
constexpr const char* kCanCapMaterial = "Materials/Hub/SprayCanCap";
constexpr const char* kFoamMaterial = "Materials/Fx/Foam";
constexpr const char* kCanController = "Prefabs/Animations/SprayCan";
constexpr const char* kCanShakeClip = "Prefabs/Animations/SprayCanShake";
constexpr const char* kCanIdleClip = "Prefabs/Animations/SprayCanIdle";
constexpr const char* kReplayPulse = "Prefabs/Animations/ReplayPulse";
constexpr const char* kRingSprite = "Textures/UI/Hub/Ring.png";
constexpr const char* kStarSprite = "Textures/UI/Hub/Star.png";
constexpr const char* kGridSprite = "Textures/UI/Hub/Grid.png";
constexpr const char* kCalendarSprite = "Textures/UI/Hub/Calendar.png";
constexpr const char* kPersonSprite = "Textures/UI/Hub/Person.png";
constexpr const char* kArrowSprite = "Textures/UI/Hub/Arrow.png";

// The nodes the hub's components refer to, as reference values, gathered while the tree is built.
struct HubRefs {
    // A field is empty until the function that builds its node has run, and reading it too early
    // would store an empty reference. The canvas functions fill the interface fields; ModelHost,
    // PaintInputObject, SprayCan and SpraySound fill the others.
    TemplateJson canvas;
    TemplateJson collectionName, collectionProgress;
    TemplateJson gemBoard, gemSpawn;
    TemplateJson bottomGroup, nextButton, collectionButton, dailyButton, dailyBadge, characterButton, characterBadge,
        settingButton, ratingButton;
    TemplateJson paintUi, tutorialPaint, reticle;
    TemplateJson replay;
    TemplateJson modelHost, confetti;
    TemplateJson paintObject;
    TemplateJson paintCan, foam;
    TemplateJson spraySound;
};

// The paint progress bar and its percent text.
struct PaintBarRefs {
    // Kept apart from HubRefs because both scenes build a bar, and each needs references to its
    // own.
    TemplateJson bar, percent;
};

TemplateJson Material(const std::string& shader, const Color& colour, const std::string& texture, bool transparent) {
    TemplateJson m = {{"shader", shader}, {"color", JsonNumbers::Rgba(colour)}};
    // Optional keys are written only when they apply, so a plain material holds just its shader
    // and colour.
    if (!texture.empty()) m["mainTexture"] = texture;
    if (transparent) m["transparent"] = true;
    return m;
}

// ---- Sounds ----

std::vector<float> SprayLoop() {
    // Hiss of filtered noise with a faint valve whistle; one second of whole cycles, so it loops cleanly.
    ToneSynth s(1.0f, 31);
    s.Noise(0, 1.0f, 0.7f, 7000, {0, 1e6f});
    s.Noise(0, 1.0f, 0.35f, 1800, {0, 1e6f});
    // At 2400 cycles a second the whistle completes 2400 whole cycles in the one-second buffer, so
    // it meets itself at the loop point. A changed length or pitch should keep that product whole.
    s.Buzz(0, 1.0f, 2400, 0.03f, 1);
    return s.Finish(0.42f, true);
}

std::vector<float> CanShake() {
    // The mixing ball rattling twice inside the can.
    ToneSynth s(0.5f, 32);
    // The four starts form two pairs, 0 with 0.11 and 0.25 with 0.36, heard as two rattles. Each
    // hit joins a short high tone to a burst of noise. The last tone ends at 0.36 + 0.08 = 0.44 s,
    // inside the 0.5 s buffer.
    for (const float t : {0.0f, 0.11f, 0.25f, 0.36f}) {
        s.Tone(t, 0.08f, 2900, 0.35f, {0.001f, 0.02f});
        s.Noise(t, 0.07f, 0.5f, 4500, {0.001f, 0.025f});
    }
    return s.Finish(0.6f, false);
}

// ---- Sprites ----

PixelImage Ring() {
    PixelImage img(128, 128);
    // Taking the 46 disc out of the 58 disc leaves a band 12 pixels wide, and the small disc marks
    // the aim point. The sprites here are painted white so that the Image showing them can tint
    // them.
    img.Fill(PixelImage::Subtract(PixelImage::Circle({64, 64}, 58), PixelImage::Circle({64, 64}, 46)), Color::White());
    img.Fill(PixelImage::Circle({64, 64}, 8), Color::White());
    return img;
}

PixelImage Star() {
    PixelImage img(128, 128);
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten corners at steps of 36 degrees, starting straight up and alternating between tip and
        // notch. The sine is subtracted because image rows grow downwards: i = 0 gives (64, 8),
        // the top tip, and i = 1, at 126 degrees with radius 24, gives about (50, 47). The centre
        // is at 66 because a star reaches 58 up but only about 47 down.
        const float a = 3.14159265f * (0.5f + static_cast<float>(i) / 5.0f);
        const float r = i % 2 == 0 ? 58.0f : 24.0f;
        points.push_back({64 + r * std::cos(a), 66 - r * std::sin(a)});
    }
    img.Fill(PixelImage::PolygonShape(points), Color::White());
    return img;
}

PixelImage Grid() {
    PixelImage img(128, 128);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            img.Fill(PixelImage::RoundedBox({38.0f + 52 * x, 38.0f + 52 * y}, {21, 21}, 7), Color::White());
    return img;
}

PixelImage Calendar() {
    PixelImage img(128, 128);
    const PixelImage::Distance page = PixelImage::RoundedBox({64, 70}, {50, 46}, 10);
    // The window is cut out of the page's shape, not erased from the image, so the day mark can be
    // painted inside it afterwards. The page covers rows 24 to 116 and the window 52 to 108, which
    // leaves a solid header of 28 rows and a bottom rim of 8.
    img.Fill(PixelImage::Subtract(page, PixelImage::RoundedBox({64, 80}, {40, 28}, 4)), Color::White());
    // The binder rings reach from row 7 to row 39, so they stick out above the page's top at 24
    // and merge with the header below.
    img.Fill(PixelImage::Capsule({40, 14}, {40, 32}, 7), Color::White());
    img.Fill(PixelImage::Capsule({88, 14}, {88, 32}, 7), Color::White());
    img.Fill(PixelImage::RoundedBox({50, 78}, {9, 8}, 2), Color::White());
    return img;
}

PixelImage Person() {
    PixelImage img(128, 128);
    img.Fill(PixelImage::Circle({64, 42}, 24), Color::White());
    img.Fill(PixelImage::RoundedBox({64, 104}, {42, 26}, 20), Color::White());
    return img;
}

PixelImage Arrow() {
    PixelImage img(128, 128);
    // The shaft runs to x = 84 while the head begins at 70; this overlap joins them into one
    // outline without a seam.
    img.Fill(PixelImage::Union(PixelImage::RoundedBox({50, 64}, {34, 12}, 6),
                               PixelImage::PolygonShape({{70, 26}, {112, 64}, {70, 102}})),
             Color::White());
    return img;
}

// ---- Meshes and animations ----

void WriteAssets(ContentWriter& out) {
    // Body, cap and nozzle are modelled around one shared origin, so their nodes need no offsets.
    // The body starts at -0.6 and is 1.1 high, ending at 0.5, exactly where the cap begins; the
    // cap ends at 0.72 and the nozzle is centred above it at 0.78. A change to one height has to
    // be carried through the others and to the foam's position.
    out.Json(std::string(kCanBodyMesh) + ".json", MeshShapes::Cylinder(0.32f, 0.32f, -0.6f, 1.1f, 24).ToJson(), true);
    out.Json(std::string(kCanCapMesh) + ".json", MeshShapes::Cylinder(0.3f, 0.2f, 0.5f, 0.22f, 24).ToJson(), true);
    out.Json(std::string(kCanNozzleMesh) + ".json", MeshShapes::Box({0, 0.78f, 0.12f}, {0.12f, 0.1f, 0.2f}).ToJson(), true);
    ModelHostBuilder::WriteAssets(out);
    out.Json(std::string(kCanBodyMaterial) + ".json", Material("Lit", {0.92f, 0.27f, 0.33f, 1}, "", false));
    out.Json(std::string(kCanCapMaterial) + ".json", Material("Lit", {0.95f, 0.95f, 0.97f, 1}, "", false));
    out.Json(std::string(kFoamMaterial) + ".json", Material("Particle", {1, 1, 1, 0.8f}, "Textures/Fx/Spark.png", true));
    out.Png(kRingSprite, Ring());
    out.Png(kStarSprite, Star());
    out.Png(kGridSprite, Grid());
    out.Png(kCalendarSprite, Calendar());
    out.Png(kPersonSprite, Person());
    out.Png(kArrowSprite, Arrow());

    // The can is shaken twice a loop; the rattle sounds at each shake.
    TemplateJson shake = {
        {"wrapMode", "Loop"},
        {"curves",
         {{{"path", "Body"},
           {"property", "position"},
           {"keys",
            {{{"time", 0}, {"value", {0, 0, 0}}},
             {{"time", 0.1}, {"value", {0, 0.18, 0}}},
             {{"time", 0.2}, {"value", {0, -0.08, 0}}},
             {{"time", 0.3}, {"value", {0, 0.18, 0}}},
             {{"time", 0.4}, {"value", {0, 0, 0}}},
             {{"time", 1.2}, {"value", {0, 0, 0}}}}}},
          {{"path", "Body"},
           {"property", "rotation"},
           {"keys",
            {{{"time", 0}, {"value", {0, 0, 0}}},
             {{"time", 0.1}, {"value", {0, 0, 14}}},
             {{"time", 0.2}, {"value", {0, 0, -10}}},
             {{"time", 0.3}, {"value", {0, 0, 14}}},
             {{"time", 0.4}, {"value", {0, 0, 0}}},
             {{"time", 1.2}, {"value", {0, 0, 0}}}}}}}},
        {"events", {{{"time", 0.05}, {"function", "PlayShakeSound"}}}}};
    // Both curves share their key times: two upward jerks at 0.1 and 0.3, rest at 0.4, then a hold
    // to 1.2 that sets the pause between shakes. The paths name the child "Body", so that node's
    // name is part of the clip. One event at 0.05 starts the sound, which already contains both
    // rattles.
    out.Json(std::string(kCanShakeClip) + ".json", shake);
    TemplateJson idle = {{"wrapMode", "Once"},
                         {"curves",
                          {{{"path", "Body"},
                            {"property", "position"},
                            {"keys", {{{"time", 0}, {"value", {0, 0, 0}}}, {{"time", 0.1}, {"value", {0, 0, 0}}}}}}}}};
    out.Json(std::string(kCanIdleClip) + ".json", idle);
    // The can starts out shaking because the default state is Shake and isShake defaults to true.
    // Clearing the parameter leads to Idle; no transition here goes from Idle back to Shake.
    TemplateJson controller = {
        {"parameters", {{{"name", "isShake"}, {"type", "Bool"}, {"default", true}}}},
        {"defaultState", "Shake"},
        {"states",
         {{{"name", "Shake"},
           {"clip", kCanShakeClip},
           {"loop", true},
           {"transitions", {{{"to", "Idle"}, {"conditions", {{{"parameter", "isShake"}, {"mode", "IfNot"}}}}}}}},
          {{"name", "Idle"}, {"clip", kCanIdleClip}}}}};
    out.Json(std::string(kCanController) + ".json", controller);

    out.Json(std::string(kReplayPulse) + ".json", ThereAndBackClip::Pulse("Loop", 1.08, 0.6, 1.2));
    GemCounterBuilder::WriteAssets(out);

    out.Bytes(ShowCollectionSceneBuilder::kSprayLoopSound, WavFile::Encode(SprayLoop()));
    out.Bytes(ShowCollectionSceneBuilder::kCanShakeSound, WavFile::Encode(CanShake()));
}

// ---- 3D scene ----

TemplateJson Burst(int count, const Color& colour, const Vector2& speed, const Vector2& size, float gravity,
                   float radius, const char* material) {
    // The rate is zero, so the particles all come from the single burst at time 0. playOnAwake
    // makes activating the node the trigger, which is why the nodes using this are saved inactive.
    // World space keeps flying particles from turning along with the host.
    return {{"duration", 2.0},
            {"looping", false},
            {"playOnAwake", true},
            {"startLifetime", {1.0, 2.0}},
            {"startSpeed", {speed.x, speed.y}},
            {"startSize", {size.x, size.y}},
            {"startColor", JsonNumbers::Rgba(colour)},
            {"endColor", JsonNumbers::Rgba({1, 1, 1, 0})},
            {"gravityModifier", gravity},
            {"rateOverTime", 0},
            {"bursts", {{{"time", 0}, {"count", count}}}},
            {"shape", NodeBuilder::Enum(ParticleShape::Sphere)},
            {"shapeRadius", radius},
            {"simulationSpace", NodeBuilder::Enum(ParticleSimulationSpace::World)},
            {"material", material}};
}

// The toy's host on the pedestal with its effects; it shows the replay hint (refs.replay) after a finale.
NodeBuilder ModelHost(HubRefs& refs) {
    NodeBuilder landing("PartLanding");
    NodeBuilder glow("Glow");
    NodeBuilder confetti("Confetti");
    refs.confetti = confetti.Ref();
    // The three effect nodes exist before the host because Make takes their references; their
    // components are added further down. refs.replay must already be filled, which is why Canvas
    // runs before this function.
    NodeBuilder host = ModelHostBuilder::Make("CollectionHost", ModelHostBuilder::Turntable(0.5),
                                              {landing.Ref(), confetti.Ref(), glow.Ref()}, refs.replay,
                                              ModelHostBuilder::Stand::Pedestal);
    refs.modelHost = host.Ref();
    // Landing and confetti are single bursts, but the glow loops: 14 particles a second living 1.2
    // to 1.8 seconds keep roughly 17 to 25 alive. Confetti starts at height 4.2 with a gravity of
    // 0.6, so it rains down over the toy.
    host.Child(landing.Active(false)
                   .Position({0, 1.2f, 0})
                   .Component("ParticleSystem", Burst(40, {1, 1, 0.8f, 1}, {1.5f, 4}, {0.15f, 0.35f}, 0.2f, 0.8f,
                                                      ContentPaths::kSparkMaterial)))
        .Child(glow.Active(false)
                   .Position({0, 1.4f, 0})
                   .Component("ParticleSystem", {{"duration", 1.0},
                                                 {"looping", true},
                                                 {"startLifetime", {1.2, 1.8}},
                                                 {"startSpeed", {0.3, 0.8}},
                                                 {"startSize", {1.2, 2.2}},
                                                 {"startColor", JsonNumbers::Rgba({1, 0.95f, 0.7f, 0.35f})},
                                                 {"endColor", JsonNumbers::Rgba({1, 1, 1, 0})},
                                                 {"rateOverTime", 14},
                                                 {"shape", NodeBuilder::Enum(ParticleShape::Sphere)},
                                                 {"shapeRadius", 1.6},
                                                 {"material", ContentPaths::kSparkMaterial}}))
        .Child(confetti.Active(false)
                   .Position({0, 4.2f, 0})
                   .Component("ParticleSystem", Burst(160, {1, 0.45f, 0.62f, 1}, {3, 7}, {0.12f, 0.24f}, 0.6f, 2.5f,
                                                      ContentPaths::kExplosionMaterial)));
    return host;
}

// The painting input; `controller` is the hub's controller it reports to.
NodeBuilder PaintInputObject(const TemplateJson& controller, HubRefs& refs) {
    NodeBuilder paint("PaintObject");
    refs.paintObject = paint.Ref();
    // Saved inactive, so painting input does nothing until the object is switched on. The brush
    // sits on a child of its own, apart from the component that handles the drag.
    paint.Active(false)
        .Component("PaintObject", {{"m_Controller", controller}, {"fingerPadding", {0, 100}}, {"dragStep", 5}})
        .Child(NodeBuilder("SprayBrush")
                   .Component("SpherePainter", {{"color", JsonNumbers::Rgba({1, 1, 1, 1})},
                                                {"radius", 0.42},
                                                {"hardness", 0.55},
                                                {"opacity", 1},
                                                {"blend", NodeBuilder::Enum(PaintBlend::LowerAlpha)}}));
    return paint;
}

NodeBuilder SprayCan(HubRefs& refs) {
    NodeBuilder foam("Foam");
    refs.foam = foam.Ref();
    // The foam starts at the nozzle's height of 0.78 and slightly in front of it. It waits to be
    // started, and world space leaves the puffs where they were sprayed while the can moves on. At
    // 90 a second, living 0.35 to 0.6 seconds, about 32 to 54 are alive at once.
    foam.Position({0, 0.78f, 0.25f})
        .Component("ParticleSystem", {{"duration", 1.0},
                                      {"looping", true},
                                      {"playOnAwake", false},
                                      {"startLifetime", {0.35, 0.6}},
                                      {"startSpeed", {5, 8}},
                                      {"startSize", {0.12, 0.3}},
                                      {"startColor", JsonNumbers::Rgba({1, 1, 1, 0.75f})},
                                      {"endColor", JsonNumbers::Rgba({1, 1, 1, 0})},
                                      {"endSize", 3},
                                      {"rateOverTime", 90},
                                      {"shape", NodeBuilder::Enum(ParticleShape::Cone)},
                                      {"shapeAngle", 9},
                                      {"shapeRadius", 0.04},
                                      {"simulationSpace", NodeBuilder::Enum(ParticleSimulationSpace::World)},
                                      {"material", kFoamMaterial}});
    NodeBuilder body("Body");
    // The clips move this child, not the can itself, so the can's own position stays free for
    // whoever steers it. Cap, nozzle and foam hang below it and therefore shake along with it.
    body.Component("MeshFilter", {{"mesh", kCanBodyMesh}})
        .Component("MeshRenderer", {{"materials", {kCanBodyMaterial}}, {"castShadows", false}})
        .Child(NodeBuilder("Cap")
                   .Component("MeshFilter", {{"mesh", kCanCapMesh}})
                   .Component("MeshRenderer", {{"materials", {kCanCapMaterial}}, {"castShadows", false}}))
        .Child(NodeBuilder("Nozzle")
                   .Component("MeshFilter", {{"mesh", kCanNozzleMesh}})
                   .Component("MeshRenderer", {{"materials", {kCanCapMaterial}}, {"castShadows", false}}))
        .Child(foam);
    NodeBuilder can("PaintCan");
    refs.paintCan = can.Ref();
    // The Animator sits on the can, so clip paths are resolved from here and m_Anim refers to the
    // can's own node. The scale also shrinks the shake: a lift of 0.18 becomes about 0.1 unit.
    can.Active(false)
        .Scale({0.55f, 0.55f, 0.55f})
        .Component("Animator", {{"controller", kCanController}})
        .Component("PaintCanScript", {{"shakeSound", ShowCollectionSceneBuilder::kCanShakeSound}, {"m_Anim", can.Ref()}})
        .Child(body);
    NodeBuilder rig("SprayCanRig");
    // The rig carries the starting offset, so the can below it begins at its own zero position.
    rig.Position({2.2f, 1.0f, -4.5f}).Child(can);
    return rig;
}

NodeBuilder SpraySound(HubRefs& refs) {
    NodeBuilder sound("SpraySound");
    refs.spraySound = sound.Ref();
    // The clip loops and stays silent on load, so the hiss lasts from an explicit start until an
    // explicit stop.
    sound.Component("AudioSource", {{"clip", ShowCollectionSceneBuilder::kSprayLoopSound}, {"loop", true}, {"playOnAwake", false}, {"volume", 0.6}})
        .Component("CustomAudioSource");
    return sound;
}

// ---- Canvas ----

NodeBuilder Texts(HubRefs& refs) {
    // Under the gem counter, so a long name has the whole width.
    NodeBuilder name = UiNode::Make("Name", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-80, 112}});
    NodeBuilder progress = UiNode::Make("Progress", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -106}, {-80, 70}});
    refs.collectionName = name.Ref();
    refs.collectionProgress = progress.Ref();
    // The two lines fill this block exactly: the name takes the upper 112 units, and the progress
    // line starts at 106 and is 70 high, ending at 176. Both are 80 narrower than the screen, a
    // margin of 40 on each side, and begin empty for the controller to fill.
    NodeBuilder texts = UiNode::Make("Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -150}, {0, 176}});
    texts.Child(name.Component("Text", UiNode::FittedTextFields("", 92, 64, kInk, TextAnchor::MiddleCenter)))
        .Child(progress.Component("Text", UiNode::TextFields("", 56, {0.16f, 0.22f, 0.40f, 0.75f}, TextAnchor::MiddleCenter)));
    return texts;
}

NodeBuilder Badge(const std::string& name) {
    NodeBuilder badge = UiNode::Make(name, UiNode::At({1, 1}, {-10, -10}, {60, 60}));
    // Hidden by default; the hub passes its reference to the controller, which can show it as a
    // notice on the button.
    badge.Active(false)
        .Component("Image", UiNode::ImageFields(ContentPaths::kCircleSprite, kBadgeRed, false, false))
        .Child(UiNode::Make("Mark", UiNode::Fill())
                   .Component("Text", UiNode::TextFields("!", 48, Color::White(), TextAnchor::MiddleCenter)));
    return badge;
}

// The bottom row: the round buttons' labels stand on this line, clear of the banner by more than the
// tap margin at every screen shape.
constexpr float kRowLabelBottom = ServiceOverlayBuilder::kBannerHeight + 24;
constexpr float kRowLabelHeight = 60;
constexpr float kRoundButtonSize = 160;
// The sum is 144 + 60 + 4 + 80 = 288: label line, label height, a gap of 4 and half a button.
// Because it builds on kBannerHeight, a taller banner pushes the whole row up.
constexpr float kRoundButtonY = kRowLabelBottom + kRowLabelHeight + 4 + kRoundButtonSize / 2;

// A round button of the bottom row with its icon and label.
NodeBuilder RoundButton(const std::string& name, float x, const std::string& icon, const TextId& label) {
    NodeBuilder button = UiNode::RoundIconButton(name, UiNode::At({0.5f, 0}, {x, kRoundButtonY}, {kRoundButtonSize, kRoundButtonSize}), icon, 90, kInk);
    // The label is a child of its button, so it moves with it. Its offset, -4 - 30 = -34, uses the
    // same gap and label height as kRoundButtonY; change them together or the label leaves its
    // line.
    button.Child(UiNode::Make("Label", UiNode::At({0.5f, 0}, {0, -4 - kRowLabelHeight / 2}, {330, kRowLabelHeight}))
                     .Component("Text", UiNode::TextFields(label, 46, kInk, TextAnchor::MiddleCenter)));
    return button;
}

// A small round icon button of the top corner.
NodeBuilder CornerButton(const std::string& name, float x, const std::string& icon) {
    return UiNode::RoundIconButton(name, UiNode::At({0, 1}, {x, -96}, {120, 120}), icon, 72, kInk);
}

NodeBuilder BottomGroup(HubRefs& refs) {
    // Between the pedestal and the row of round buttons.
    NodeBuilder next = UiNode::Make("Next", UiNode::At({0.5f, 0}, {0, kRoundButtonY + kRoundButtonSize / 2 + 104}, {540, 144}));
    next.Component("Image", UiNode::ImageFields(ContentPaths::kPillSprite, kNextGreen, true, true))
        .Component("Button", {{"targetGraphic", next.Ref()}})
        .Component("ButtonAudio")
        .Child(UiNode::Make("Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, 0}, {-120, 0}})
                   .Component("Text", UiNode::TextFields(TextId{"hub.next"}, 74, Color::White(), TextAnchor::MiddleCenter)))
        .Child(UiNode::Make("Arrow", UiNode::At({1, 0.5f}, {-86, 0}, {78, 78}))
                   .Component("Image", UiNode::ImageFields(kArrowSprite, Color::White(), false, false)));
    // The three places to go carry labels along the bottom; settings and rating are icons in the top corner.
    NodeBuilder collections = RoundButton("Collections", -340, kGridSprite, TextId{"hub.collection"});
    NodeBuilder daily = RoundButton("DailyCollections", 0, kCalendarSprite, TextId{"hub.daily"});
    NodeBuilder dailyBadge = Badge("DailyBadge");
    NodeBuilder characters = RoundButton("Characters", 340, kPersonSprite, TextId{"hub.laser"});
    NodeBuilder characterBadge = Badge("CharacterBadge");
    NodeBuilder settings = CornerButton("Settings", 96, ContentPaths::kGearSprite);
    NodeBuilder rate = CornerButton("Rate", 236, kStarSprite);
    // The whole screen, so the corner buttons anchor to its top and the row to its bottom.
    NodeBuilder group = UiNode::Make("BottomGroup", UiNode::Fill());
    // Each reference names the button itself, not its label or icon. The badges have their own
    // because they are switched separately from the buttons that carry them.
    refs.bottomGroup = group.Ref();
    refs.nextButton = next.Ref();
    refs.collectionButton = collections.Ref();
    refs.dailyButton = daily.Ref();
    refs.dailyBadge = dailyBadge.Ref();
    refs.characterButton = characters.Ref();
    refs.characterBadge = characterBadge.Ref();
    refs.settingButton = settings.Ref();
    refs.ratingButton = rate.Ref();
    // Unlike the paint overlay, this group is saved active but transparent. Since it spans the
    // screen, blocksRaycasts is off so that its unseen buttons do not catch taps before the group
    // has been faded in.
    group.Component("CanvasGroup", {{"alpha", 0}, {"blocksRaycasts", false}})
        .Component("MgObject")
        .Component("MgAnimationFade")
        .Child(next)
        .Child(collections)
        .Child(daily.Child(dailyBadge))
        .Child(characters.Child(characterBadge))
        .Child(settings)
        .Child(rate);
    return group;
}

// The paint progress bar with its whole-percent text.
NodeBuilder PaintProgressBar(PaintBarRefs& refs) {
    NodeBuilder percent = UiNode::Make("Percent", UiNode::At({1, 0.5f}, {84, 0}, {120, 80}));
    NodeBuilder bar = UiNode::ProgressBar("PaintProgress", UiNode::At({0.5f, 1}, {-60, -250}, {640, 52}), 4);
    refs.bar = bar.Ref();
    refs.percent = percent.Ref();
    // Number and percent sign are separate texts, so a script can write the bare number and the
    // sign stays in place. Both hang on the bar and follow it.
    bar.Child(percent.Component("Text", UiNode::TextFields("0", 56, kInk, TextAnchor::MiddleRight)))
        .Child(UiNode::Make("PercentSign", UiNode::At({1, 0.5f}, {142, 0}, {50, 80}))
                   .Component("Text", UiNode::TextFields("%", 40, kInk, TextAnchor::MiddleLeft)));
    return bar;
}

NodeBuilder PaintOverlay(HubRefs& hub, PaintBarRefs& bar) {
    NodeBuilder progress = PaintProgressBar(bar);
    NodeBuilder title = UiNode::Make("PaintTitle", UiNode::At({0.5f, 1}, {0, -130}, {900, 110}));
    title.Component("Text", UiNode::TextFields(TextId{"hub.sprayTitle"}, 88, kInk, TextAnchor::MiddleCenter));
    // Anchored to a single point at the screen's centre, the ring keeps its size at any aspect,
    // and its position reads as an offset from the middle.
    NodeBuilder reticle = UiNode::Make("Reticle", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120}});
    hub.reticle = reticle.Ref();
    // The ring is the marker on the overlay; its particle system is the package's spray marker state.
    reticle.Layer(5)
        .Component("Image", UiNode::ImageFields(kRingSprite, {1, 1, 1, 0.9f}, false, false))
        .Component("ParticleSystem", {{"duration", 1.0},
                                      {"looping", true},
                                      {"playOnAwake", false},
                                      {"startLifetime", {0.3, 0.5}},
                                      {"startSpeed", {0, 0}},
                                      {"rateOverTime", 8},
                                      {"shape", NodeBuilder::Enum(ParticleShape::Point)}});
    NodeBuilder hint = UiNode::Make("TutorialPaint", UiNode::At({0.5f, 0}, {0, 120}, {900, 190}));
    hub.tutorialPaint = hint.Ref();
    NodeBuilder hintText = UiNode::Make("Text", UiNode::Fill(24));
    NodeBuilder hand = UiNode::Make("Hand", UiNode::At({0.5f, 0.5f}, {250, 420}, {170, 170}));
    // The tutorial script gets its own panel, the hand and the text as references. The hand is a
    // child of the panel, so hiding the panel hides both, even though the hand floats well above
    // it.
    hint.Component("Image", UiNode::ImageFields(ContentPaths::kPanelSprite, {0.12f, 0.16f, 0.3f, 1.0f}, false, true))
        .Component("TutorialPaint", {{"PanelTutorial", hint.Ref()}, {"HandImage", hand.Ref()}, {"text", hintText.Ref()}})
        .Child(hintText.Component("Text", UiNode::TextFields(TextId{"hub.sprayHint"}, 52, Color::White(), TextAnchor::MiddleCenter)))
        .Child(hand.Component("Image", UiNode::ImageFields(ContentPaths::kHandSprite, Color::White(), false, false))
                   .Component("Animation", {{"clip", ContentPaths::kHandBob}, {"wrapMode", NodeBuilder::Enum(WrapMode::Loop)}}));
    NodeBuilder overlay = UiNode::Make("PaintUI", UiNode::Fill());
    hub.paintUi = overlay.Ref();
    // One switch on this root hides the title, bar, hint and ring together. The ring is attached
    // last so that it draws over the rest.
    overlay.Active(false).Child(title).Child(progress).Child(hint).Child(reticle);
    return overlay;
}

NodeBuilder Canvas(HubRefs& hub, PaintBarRefs& bar) {
    NodeBuilder gems = GemCounterBuilder::Make("Gems", GemCounterBuilder::kOnLight);
    // This node has no graphic; it merely marks a point at the screen's centre for the
    // controller's SpawnGemPosition.
    NodeBuilder spawn = UiNode::Make("GemSpawn", UiNode::At({0.5f, 0.5f}, {0, 0}, {10, 10}));
    hub.gemBoard = gems.Ref();
    hub.gemSpawn = spawn.Ref();
    NodeBuilder canvas = UiNode::ScreenCanvas();
    hub.canvas = canvas.Ref();
    NodeBuilder replay = ShowCollectionSceneBuilder::ReplayHint(0, ModelHostBuilder::Stand::Pedestal);
    hub.replay = replay.Ref();
    // Later siblings draw on top and receive taps first, so the replay hint lies beneath the paint
    // overlay and the bottom buttons, and the gem counter above them. The nested calls also fill
    // the remaining interface references, so the hub's references are usable only after this
    // chain.
    canvas.Child(Texts(hub))
        .Child(replay)
        .Child(PaintOverlay(hub, bar))
        .Child(BottomGroup(hub))
        .Child(gems)
        .Child(spawn);
    return canvas;
}

}  // namespace

NodeBuilder ShowCollectionSceneBuilder::Camera(float lift) {
    // The lift raises the camera without tilting it. A scene that uses one must give ReplayHint
    // the same value, or the hint no longer lines up with the toy.
    return SceneNodes::MainCamera({kCameraPosition + Vector3(0, lift, 0), kCameraRotation, kCameraFieldOfView, 0.3, kSky});
}

float ShowCollectionSceneBuilder::ScreenHeightOf(const Vector3& point, float lift) {
    // Projects a point to a screen height from 0 at the bottom to 1 at the top. The offset from
    // the camera is turned by the pitch into "up" and "ahead", then divided by half the view's
    // height at that distance. Without pitch and with a 42 degree view, a point 2 up and 10 ahead
    // gives 0.5 + 0.5 * 2 / 3.84, about 0.76. The point must be in front of the camera, as "ahead"
    // is a divisor; the result is not clamped, and only the pitch of the camera's rotation is
    // considered.
    const float pitch = glm::radians(kCameraRotation.x);
    const Vector3 eye = point - (kCameraPosition + Vector3(0, lift, 0));
    const float up = eye.y * std::cos(pitch) + eye.z * std::sin(pitch);
    const float ahead = eye.z * std::cos(pitch) - eye.y * std::sin(pitch);
    return 0.5f + 0.5f * up / (ahead * std::tan(glm::radians(kCameraFieldOfView) * 0.5f));
}

NodeBuilder ShowCollectionSceneBuilder::ReplayHint(float lift, ModelHostBuilder::Stand stand) {
    // Anchored where the camera shows the toy, so it stays on the toy at any aspect.
    const float bottom = ScreenHeightOf(ModelHostBuilder::FrontOf(stand), lift);
    const float top = ScreenHeightOf({0, CollectionModelBuilder::kDisplayHeight, 0}, lift);
    // Anchors alone define the area: from the front of the stand up to the toy's display height,
    // across 8 to 92 percent of the width, with no offset or extra size.
    NodeBuilder replay = UiNode::Make("TapReplay", {{0.08f, bottom}, {0.92f, top}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // The image is fully transparent but still needed, since a button catches taps through a
    // graphic. With no transition, pressing does not tint it into view. The label hangs 14 below
    // the tap area's lower edge and pulses to draw attention.
    replay.Active(false)
        .Component("Image", UiNode::ImageFields("", {1, 1, 1, 0}, true, false))
        .Component("Button", {{"targetGraphic", replay.Ref()}, {"transition", NodeBuilder::Enum(SelectableTransition::None)}})
        .Child(UiNode::Make("Label", {{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -14}, {700, 72}})
                   .Component("Text", UiNode::TextFields(TextId{"hub.tapToReplay"}, 46, {0.16f, 0.22f, 0.40f, 0.8f}, TextAnchor::MiddleCenter))
                   .Component("Animation", {{"clip", kReplayPulse}, {"wrapMode", NodeBuilder::Enum(WrapMode::Loop)}}));
    return replay;
}

NodeBuilder ShowCollectionSceneBuilder::Light() {
    // Both scenes take their sun from here, so painted colours appear under the same light in
    // each.
    return SceneNodes::DirectionalLight({{40, -30, 0}, {1.0f, 0.97f, 0.92f, 1}, 0.9, {0.52f, 0.55f, 0.62f, 1}});
}

void ShowCollectionSceneBuilder::Write(ContentWriter& out) {
    WriteAssets(out);
    // The canvas first: the model host refers to its replay hint.
    HubRefs refs;
    PaintBarRefs paintBar;
    NodeBuilder canvas = Canvas(refs, paintBar);
    NodeBuilder light = Light();
    NodeBuilder host = ModelHost(refs);
    NodeBuilder can = SprayCan(refs);
    NodeBuilder sound = SpraySound(refs);
    NodeBuilder hub("ShowCollection");
    // Controller and paint input refer to each other. Creating the hub node first makes its
    // reference available here, and its component is added afterwards, once the paint input's own
    // reference is known.
    NodeBuilder paintInput = PaintInputObject(hub.Ref(), refs);
    // Several fields share one node where the script wants different parts of it: the ring as
    // object and as rect transform, the can as object and as script, the replay hint as object and
    // as button. The values are read from refs here, so a builder that runs after this statement
    // would come too late.
    hub.Component("ShowCollectionController",
                  {{"textCollectionName", refs.collectionName},
                   {"textCollectionProgress", refs.collectionProgress},
                   {"showCollectionModel", refs.modelHost},
                   {"notifyNewCharacterBadge", refs.characterBadge},
                   {"notifyNewDailyCollection", refs.dailyBadge},
                   {"m_GemBoard", refs.gemBoard},
                   {"SpawnGemPosition", refs.gemSpawn},
                   {"BottomGroup", refs.bottomGroup},
                   {"effectOnComplete", refs.confetti},
                   {"PaintObject", refs.paintObject},
                   {"PaintUI", refs.paintUi},
                   {"tutorialPaint", refs.tutorialPaint},
                   {"paintCan", refs.paintCan},
                   {"sprayFoamEffect", refs.foam},
                   {"sprayReticle", refs.reticle},
                   {"sprayReticleRectTransform", refs.reticle},
                   {"canvasRectTransform", refs.canvas},
                   {"TapReplay", refs.replay},
                   {"sprayAudioSource", refs.spraySound},
                   // The can's box and depth fit this camera's 42° view, so the whole can stays in
                   // sight beside the aim point, under the paint title even at the toy's top.
                   {"sprayCanMoveRange", {3, 2, 0}},
                   {"sprayCanDistance", 7},
                   {"m_Light", light.Ref()},
                   {"paintCanScript", refs.paintCan},
                   {"process", paintBar.bar},
                   {"textProcess", paintBar.percent},
                   {"woodFade", ContentPaths::SawFade(0)},
                   {"nextButton", refs.nextButton},
                   {"collectionButton", refs.collectionButton},
                   {"dailyCollectionButton", refs.dailyButton},
                   {"characterButton", refs.characterButton},
                   {"settingButton", refs.settingButton},
                   {"ratingButton", refs.ratingButton},
                   {"replayButton", refs.replay}})
        .Child(Camera())
        .Child(light)
        .Child(host)
        .Child(paintInput)
        .Child(can)
        .Child(sound)
        .Child(canvas);
    out.Template("Scenes/ShowCollection.json", hub.json());

    // This scene needs fresh references: those gathered above name nodes of the hub's tree, which
    // are not part of this template.
    PaintBarRefs bar;
    NodeBuilder progress = PaintProgressBar(bar);
    NodeBuilder camera = Camera();
    NodeBuilder paint("Paint");
    // The camera is held in a variable because the controller refers to it, while the light can be
    // made in place. Besides these two, the scene holds just a canvas with the progress bar.
    paint.Component("PaintController", {{"process", bar.bar},
                                        {"textProcess", bar.percent},
                                        {"camera", camera.Ref()},
                                        {"woodFade", ContentPaths::SawFade(0)}})
        .Child(camera)
        .Child(Light())
        .Child(UiNode::ScreenCanvas().Child(progress));
    out.Template("Scenes/Paint.json", paint.json());
}

}  // namespace nf::content
