/*
 * Builds the meshes, materials, animation clips, prefabs and scenes of the reward screens as JSON
 * and hands them to a ContentWriter. Small helpers make the recurring pieces, and the writer
 * functions join them into node trees. A component points at another node of its tree through that
 * node's Ref(), and at a prefab, mesh, material or clip through a path constant. The same constant
 * names the output file, so both ends change together. Helpers that create nodes a controller
 * needs give the references back through output parameters, which must be filled before the
 * controller component is built.
 */
#include "tools/content/generator/RewardScenesBuilder.h"

#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/GemCounterBuilder.h"
#include "tools/content/generator/JsonNumbers.h"
#include "tools/content/generator/MeshShapes.h"
#include "tools/content/generator/SceneNodes.h"
#include "tools/content/generator/UiNode.h"
#include "ui/RotationSpace.h"

namespace nf::content {

namespace {

// One layer number serves both the screen canvases and the 3D nodes placed among the widgets, so
// meshes and UI stay on the same layer. Nodes made directly with NodeBuilder have to set it
// themselves.
constexpr int kUiLayer = 5;

constexpr Color kInk{0.16f, 0.22f, 0.40f, 1};
constexpr Color kSky{0.33f, 0.27f, 0.62f, 1};
constexpr Color kGold{1.0f, 0.78f, 0.22f, 1};
constexpr Color kGreen{0.3f, 0.8f, 0.36f, 1};
constexpr Color kOrange{1.0f, 0.56f, 0.2f, 1};
constexpr Color kViolet{0.56f, 0.36f, 0.95f, 1};
// White at 16% alpha lets the backdrop show through a panel. kClear goes further, with alpha 0: it
// is for images that draw nothing and are there for the area they cover.
constexpr Color kPanelTint{1, 1, 1, 0.16f};
constexpr Color kClear{1, 1, 1, 0};

constexpr const char* kBackdropSprite = "Textures/UI/Shell/Backdrop.png";
constexpr const char* kButtonSprite = "Textures/UI/Shell/ButtonSliced.json";
constexpr const char* kCardBackSprite = "Textures/UI/Shell/PanelSliced.json";

// Assets of the reward screens.
constexpr const char* kChestPrefab = "Prefabs/Rewards/ChestItem";
// Paths from the prefabs down to the materials carry no extension. The writers append ".json" to
// form the file name, while components refer to the asset by the bare path. The texture constants
// above differ: they are used as they stand, extension included.
constexpr const char* kGemPrizePrefab = "Prefabs/Rewards/GemPrize";
constexpr const char* kBallPrizePrefab = "Prefabs/Rewards/BallPrize";
constexpr const char* kTopPrizeGemPrefab = "Prefabs/Rewards/TopPrizeGem";
constexpr const char* kCardPrefab = "Prefabs/Rewards/CharacterCard";
constexpr const char* kOpenGemClip = "Animations/Rewards/ChestOpenGem";
constexpr const char* kOpenCharacterClip = "Animations/Rewards/ChestOpenCharacter";
// An alias of the panel sprite: changing kCardBackSprite also changes how an unlocked card looks,
// besides the panels, the selection rim and the flash.
constexpr const char* kCardUnlockedSprite = kCardBackSprite;
constexpr const char* kCardLockedSprite = ContentPaths::kPanelSprite;
constexpr const char* kChestBodyMesh = "Meshes/Rewards/ChestBody";
constexpr const char* kChestLidMesh = "Meshes/Rewards/ChestLid";
constexpr const char* kChestTrimMesh = "Meshes/Rewards/ChestTrim";
constexpr const char* kGiftBoxMesh = "Meshes/Rewards/GiftBox";
constexpr const char* kGiftBoxRibbonMesh = "Meshes/Rewards/GiftBoxRibbon";
constexpr const char* kGiftLidMesh = "Meshes/Rewards/GiftLid";
constexpr const char* kGiftLidRibbonMesh = "Meshes/Rewards/GiftLidRibbon";
constexpr const char* kGiftInsideMesh = "Meshes/Rewards/GiftInside";
constexpr const char* kPodiumMesh = "Meshes/Rewards/Podium";
constexpr const char* kWoodMaterial = "Materials/Rewards/ChestWood";
constexpr const char* kTrimMaterial = "Materials/Rewards/ChestTrim";
constexpr const char* kGiftPaperMaterial = "Materials/Rewards/GiftPaper";
constexpr const char* kGiftInsideMaterial = "Materials/Rewards/GiftInside";
constexpr const char* kPodiumMaterial = "Materials/Rewards/Podium";

// Chests in their grid cells: canvas units per mesh unit, and the tilt that shows their lids.
constexpr float kChestScale = 150;
constexpr Vector3 kChestTilt{28, -10, 0};

// Makes a whole material document. The chest, gift and podium materials all come from here, so
// they differ by colour alone.
TemplateJson Lit(const Color& c) { return {{"shader", "Lit"}, {"color", JsonNumbers::Rgba(c)}}; }

// Wraps one mesh and one material in a node on the UI layer. Shadows are off in both directions,
// so the pieces neither cast onto their neighbours nor get darkened by them. The node has no
// offset of its own; callers that need one chain Position, Rotation or Scale on the result.
NodeBuilder Mesh3D(const std::string& name, const char* mesh, const char* material) {
    NodeBuilder node(name);
    node.Layer(kUiLayer)
        .Component("MeshFilter", {{"mesh", mesh}})
        .Component("MeshRenderer", {{"materials", {material}}, {"castShadows", false}, {"receiveShadows", false}});
    return node;
}

// A rounded button in `colour` with a white label (filling it, or in `labelRect`), its own target graphic.
NodeBuilder TextButton(const std::string& name, const UiNode::Rect& rect, const TextId& label, const Color& colour,
                       int fontSize = 56, const UiNode::Rect& labelRect = UiNode::Fill(12)) {
    // The image is both the button's body and the graphic its Button component tints, hence the
    // reference to itself. The "Label" child is added whatever the text, so a caller wanting its
    // own layout passes an empty TextId and adds a child called "Caption" instead.
    NodeBuilder button = UiNode::Image(name, rect, kButtonSprite, colour, true, true);
    button.Component("Button", {{"targetGraphic", button.Ref()}})
        .Component("ButtonAudio")
        .Child(UiNode::Label("Label", labelRect, label, fontSize, Color::White()));
    return button;
}

// The band between a screen's top bar and its bottom buttons (insets from the screen's top and bottom,
// canvas units). Its content is anchored at fractions of its height, so on a taller screen the pieces
// spread over the extra height instead of leaving a band above the buttons.
NodeBuilder Middle(float top, float bottom) {
    // Rect fields run: lower anchor, upper anchor, pivot, position, size relative to the anchors.
    // Stretched over the whole parent, the size shrinks by both insets and the centre moves by
    // half their difference. Middle(380, 310) gives position -35 and size -690: on a canvas 1920
    // high the band is 1230 high, its top edge 380 below the screen's top and its bottom edge 310
    // above the bottom.
    return UiNode::Make("Middle", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (bottom - top) / 2}, {0, -(top + bottom)}});
}

// The video mark of a button that leads to a video offer.
NodeBuilder VideoMark(const UiNode::Rect& rect) {
    return UiNode::Image("VideoMark", rect, ContentPaths::kVideoSprite, Color::White());
}

// A text button that leads to a video offer: the video mark at its left, the label beside it.
NodeBuilder VideoButton(const std::string& name, const UiNode::Rect& rect, const TextId& label, const Color& colour, int fontSize) {
    // The label is 112 narrower than the button and shifted 44 to the right, which leaves 56 + 44
    // = 100 units free on the left for the video mark and 56 - 44 = 12 on the right, the same
    // margin a plain text button has.
    NodeBuilder button = TextButton(name, rect, label, colour, fontSize, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {44, 0}, {-112, 0}});
    button.Child(VideoMark(UiNode::At({0, 0.5f}, {76, 0}, {88, 66})));
    return button;
}

// The camera that clears to the backdrop, and the backdrop gradient drawn by it (behind the 3D pieces).
NodeBuilder Camera() {
    // Callers keep the returned node in a local variable, because Backdrop needs its reference as
    // well as the scene needs it as a child.
    NodeBuilder camera("Main Camera");
    camera.Tag("MainCamera")
        .Position({0, 1, -10})
        .Component("Camera", {{"fieldOfView", 40}, {"backgroundColor", JsonNumbers::Rgba(kSky)}});
    return camera;
}

// `camera` is the reference of the scene's own camera node, so the camera has to be built first.
// The plane distance of 20 must stay beyond the depth of the 3D pieces, or the gradient would
// cover them. Glow is added after Gradient so that it is drawn over it.
NodeBuilder Backdrop(const TemplateJson& camera) {
    NodeBuilder canvas("Backdrop");
    canvas.Component("RectTransform")
        .Component("Canvas",
                   {{"renderMode", NodeBuilder::Enum(RenderMode::ScreenSpaceCamera)}, {"worldCamera", camera}, {"planeDistance", 20}})
        .Component("CanvasScaler", UiNode::ScalerFields())
        .Component("DontChangeCanvasCamera")
        .Child(UiNode::Image("Gradient", UiNode::Fill(), kBackdropSprite, Color::White()))
        .Child(UiNode::Image("Glow", UiNode::At({0.5f, 0.62f}, {0, 0}, {1500, 1500}), ContentPaths::kCircleSprite, {1, 1, 1, 0.07f}));
    return canvas;
}

NodeBuilder Light() {
    return SceneNodes::DirectionalLight({{40, -30, 0}, {1.0f, 0.97f, 0.9f, 1}, 1.1, {0.55f, 0.55f, 0.62f, 1}});
}

// Builds a new board on each call. A scene therefore calls it once and keeps the result, so that
// the node it adds to the canvas is the one whose reference its controller receives.
NodeBuilder GemCounter() { return GemCounterBuilder::Make("GemBoard", GemCounterBuilder::kOnDark); }

// `y` is counted from the top edge of the screen, so callers pass negative values, such as -130
// for the chest room.
NodeBuilder Title(const TextId& text, float y) {
    return UiNode::Label("Title", UiNode::At({0.5f, 1}, {0, y}, {1000, 120}), text, 80, Color::White());
}

// The turning part of a character stage and the anchor the model goes under.
struct CharacterStageRefs {
    // Holds references, not nodes. Both are empty until CharacterStage has run, so a controller
    // component that uses them must be built after the stage.
    TemplateJson spinner, anchor;
};

// The spinning character on its podium, about the middle of `rect` (pivoted at its centre): the model
// goes under Spinner/Anchor, placed so that its body, once posed at its display anchor, turns about the
// spin axis.
NodeBuilder CharacterStage(const std::string& name, const UiNode::Rect& rect, float modelScale, CharacterStageRefs& refs) {
    // `modelScale` is canvas units per model unit and drives the podium too, so that the two keep
    // their proportions. At 380 the podium is scaled by 190 and sits 136.8 below the centre; at
    // 560 it is scaled by 280 and sits 201.6 below. The spinner's own drop of 40 is in canvas
    // units and does not grow with the scale.
    NodeBuilder stage = UiNode::Make(name, rect);
    NodeBuilder spinner("Spinner");
    NodeBuilder anchor("Anchor");
    // The references go out here because the builders are local to this function. Spinner is the
    // node that AutoRotate turns, about its own y axis, so its slight tilt stays the same through
    // a turn. Anchor lies inside it and is scaled with it: an offset of 0.24 is 91.2 canvas units
    // at a scale of 380.
    refs.spinner = spinner.Ref();
    refs.anchor = anchor.Ref();
    const float podium = 0.5f * modelScale;
    stage.Child(Mesh3D("Podium", kPodiumMesh, kPodiumMaterial)
                    .Position({0, -0.36f * modelScale, 0})
                    .Rotation({-12, 0, 0})
                    .Scale({podium, podium, podium}))
        .Child(spinner.Layer(kUiLayer)
                   .Position({0, -40, 0})
                   .Rotation({-8, 0, 0})
                   .Scale({modelScale, modelScale, modelScale})
                   .Component("AutoRotate",
                              {{"rotateSpeed", 2}, {"axisRotate", {0, 1, 0}}, {"relativeSpace", NodeBuilder::Enum(RotationSpace::Self)}})
                   .Child(anchor.Layer(kUiLayer).Position({0, 0.24f, 0.77f})));
    return stage;
}

// Mesh coordinates are in small model units, and the nodes that use the meshes scale them up. Box
// takes a centre and a size. A body stands on y = 0, while a lid is modelled around its hinge, so
// that turning the hinge node swings the lid without any further offset.
void WriteAssets(ContentWriter& out) {
    // Centre 0.3 and height 0.6 put the chest's floor at y = 0 and its rim at y = 0.6, the height
    // at which WriteChest places the hinge.
    MeshData body = MeshShapes::Box({0, 0.3f, 0}, {1.2f, 0.6f, 0.8f});
    out.Json(std::string(kChestBodyMesh) + ".json", body.ToJson(), true);
    // The lid hangs from its hinge at the back top edge of the body.
    MeshData lid = MeshShapes::Box({0, 0.14f, -0.41f}, {1.24f, 0.28f, 0.84f});
    // A raised band over the lid. It shares the lid's centre but is 0.02 larger in height and
    // depth, so it stands out by 0.01 at the top and the front, and its faces don't coincide with
    // the lid's. With the hinge at (0, 0.6, 0.41) the lid covers y 0.6 to 0.88 and z -0.42 to
    // 0.42, overhanging the body by 0.02 at front and back.
    lid.Append(MeshShapes::Box({0, 0.14f, -0.41f}, {0.22f, 0.3f, 0.86f}));
    out.Json(std::string(kChestLidMesh) + ".json", lid.ToJson(), true);
    // Three trim pieces in one mesh: a band round the foot that stands 0.03 proud of the body on
    // each side, a strap over the middle, and a plate on the front. The plate spans y 0.41 to
    // 0.63, across the seam at 0.6. It belongs to the body's trim, so it stays in place when the
    // lid swings up.
    MeshData trim = MeshShapes::Box({0, 0.05f, 0}, {1.26f, 0.09f, 0.86f});
    trim.Append(MeshShapes::Box({0, 0.3f, 0}, {0.22f, 0.62f, 0.84f}));
    trim.Append(MeshShapes::Box({0, 0.52f, -0.42f}, {0.26f, 0.22f, 0.06f}));
    out.Json(std::string(kChestTrimMesh) + ".json", trim.ToJson(), true);
    // The gift: a wrapped box tied with a gold ribbon, its lid (with the bow) hanging from a hinge at the
    // back top edge, and the dark inside that shows when the lid is open.
    out.Json(std::string(kGiftBoxMesh) + ".json", MeshShapes::Box({0, 0.4f, 0}, {1.0f, 0.8f, 1.0f}).ToJson(), true);
    // Two crossed boxes make the ribbon. Each is 1.02 long against the box's 1.0, so it shows 0.01
    // proud of the paper instead of sharing its surface. Widening the gift box means widening
    // these as well.
    MeshData boxRibbon = MeshShapes::Box({0, 0.4f, 0}, {0.2f, 0.81f, 1.02f});
    boxRibbon.Append(MeshShapes::Box({0, 0.4f, 0}, {1.02f, 0.81f, 0.2f}));
    out.Json(std::string(kGiftBoxRibbonMesh) + ".json", boxRibbon.ToJson(), true);
    out.Json(std::string(kGiftLidMesh) + ".json", MeshShapes::Box({0, 0.09f, -0.53f}, {1.08f, 0.18f, 1.08f}).ToJson(), true);
    // The lid's ribbon repeats the cross, 1.1 long over a lid of 1.08. The positions are relative
    // to the hinge, hence the -0.53 in z throughout: with the hinge at z = 0.53 the lid ends up
    // centred over the box.
    MeshData lidRibbon = MeshShapes::Box({0, 0.09f, -0.53f}, {0.22f, 0.19f, 1.1f});
    lidRibbon.Append(MeshShapes::Box({0, 0.09f, -0.53f}, {1.1f, 0.19f, 0.22f}));
    // Centre 0.27 less radius 0.15 puts the bottom of the loops at 0.12, below the lid's top at
    // 0.18, so they sink into the lid and don't float above it.
    lidRibbon.Append(MeshShapes::Sphere({-0.17f, 0.27f, -0.53f}, 0.15f, 10, 16));  // the bow's loops
    lidRibbon.Append(MeshShapes::Sphere({0.17f, 0.27f, -0.53f}, 0.15f, 10, 16));
    lidRibbon.Append(MeshShapes::Sphere({0, 0.24f, -0.53f}, 0.09f, 8, 12));  // its knot
    out.Json(std::string(kGiftLidRibbonMesh) + ".json", lidRibbon.ToJson(), true);
    out.Json(std::string(kGiftInsideMesh) + ".json", MeshShapes::Box({0, 0.79f, 0}, {0.9f, 0.02f, 0.9f}).ToJson(), true);
    out.Json(std::string(kPodiumMesh) + ".json", MeshShapes::Cylinder(0.5f, 0.56f, 0, 0.14f, 32).ToJson(true, true), true);
    out.Json(std::string(kWoodMaterial) + ".json", Lit({0.8f, 0.46f, 0.22f, 1}));
    // The gold material is shared: WriteChest uses it for the chest's trim and Gift for both
    // ribbons, so a new colour here changes both.
    out.Json(std::string(kTrimMaterial) + ".json", Lit(kGold));
    out.Json(std::string(kGiftPaperMaterial) + ".json", Lit({0.93f, 0.28f, 0.42f, 1}));
    out.Json(std::string(kGiftInsideMaterial) + ".json", Lit({0.22f, 0.12f, 0.2f, 1}));
    out.Json(std::string(kPodiumMaterial) + ".json", Lit({0.92f, 0.9f, 1.0f, 1}));

    // Opening: the chest shakes, hops, throws its lid open and the prize pops out with the reveal at
    // 1.0 s, the moment the prize is paid. The character chest shakes harder.
    for (const bool character : {false, true}) {
        // Peak angle of the shake in degrees. The chest swings to it and to its negative twice
        // each within half a second, then returns to 0 before the hop begins.
        const float shake = character ? 9.0f : 5.0f;
        // Clip paths are node names relative to the chest's root, which carries the Animation.
        // This one must equal the root name that WritePrizes gives the prize, and the prize has to
        // sit directly under the chest, or its scale and position curves find no target.
        const std::string prize = character ? "BallPrize" : "GemPrize";
        // Keys that repeat a value hold a pose: the hinge stays at 0 until 0.7 s and the prize at
        // 0.2 until 1.0 s, where a lone later key would let them drift. The hop widens the chest
        // as it flattens it: 1.12 x 0.82 x 1.12 is about 1.03, so the volume hardly changes. The
        // lid overshoots to -118 and settles at -100. The prize ends at y = 70, the position its
        // prefab has, so moving one means moving the other.
        TemplateJson clip = {
            {"wrapMode", "Once"},
            {"curves",
             {{{"path", "Model/Chest"},
               {"property", "rotation"},
               {"keys",
                {{{"time", 0}, {"value", {0, 0, 0}}},
                 {{"time", 0.1}, {"value", {0, 0, shake}}},
                 {{"time", 0.2}, {"value", {0, 0, -shake}}},
                 {{"time", 0.3}, {"value", {0, 0, shake}}},
                 {{"time", 0.4}, {"value", {0, 0, -shake}}},
                 {{"time", 0.5}, {"value", {0, 0, 0}}}}}},
              {{"path", "Model/Chest"},
               {"property", "scale"},
               {"keys",
                {{{"time", 0.5}, {"value", {1, 1, 1}}},
                 {{"time", 0.65}, {"value", {1.12f, 0.82f, 1.12f}}},
                 {{"time", 0.8}, {"value", {0.94f, 1.12f, 0.94f}}},
                 {{"time", 1.0}, {"value", {1, 1, 1}}}}}},
              {{"path", "Model/Chest/Hinge"},
               {"property", "rotation"},
               {"keys",
                {{{"time", 0}, {"value", {0, 0, 0}}},
                 {{"time", 0.7}, {"value", {0, 0, 0}}},
                 {{"time", 0.9}, {"value", {-118, 0, 0}}},
                 {{"time", 1.05}, {"value", {-100, 0, 0}}}}}},
              {{"path", prize},
               {"property", "scale"},
               {"keys",
                {{{"time", 0}, {"value", {0.2f, 0.2f, 1}}},
                 {{"time", 1.0}, {"value", {0.2f, 0.2f, 1}}},
                 {{"time", 1.18}, {"value", {1.2f, 1.2f, 1}}},
                 {{"time", 1.32}, {"value", {1, 1, 1}}}}}},
              {{"path", prize},
               {"property", "position"},
               {"keys", {{{"time", 1.0}, {"value", {0, 10, 0}}}, {{"time", 1.3}, {"value", {0, 70, 0}}}}}}}},
            {"events", {{{"time", 1.0}, {"function", "OnPrizeReveal"}}}}};
        // The file is chosen by the same flag as the prize path, so that the gem clip animates
        // GemPrize and the character clip BallPrize. WriteChest gives the chest both clips.
        out.Json(std::string(character ? kOpenCharacterClip : kOpenGemClip) + ".json", clip);
    }
}

// ---- Chest room ----

void WritePrizes(ContentWriter& out) {
    // The root is inactive in the template, so the prize stays hidden until something activates
    // it. Its resting place, 70 above the chest's centre, is also the last position key of the
    // opening clip.
    NodeBuilder gem = UiNode::Make("GemPrize", UiNode::At({0.5f, 0.5f}, {0, 70}, {220, 110}));
    // Stretched over the pill with a width of -90 and a shift of 40: the text is kept 85 units
    // from the left edge, on the icon's side, and 5 from the right.
    NodeBuilder amount = UiNode::Label("Amount", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-90, 0}}, "25", 60, Color::White());
    gem.Active(false)
        .Component("GemPrize", {{"m_Amount", amount.Ref()}})
        .Child(UiNode::Image("Back", UiNode::Fill(), ContentPaths::kPillSprite, {0.1f, 0.08f, 0.25f, 0.8f}, true))
        .Child(UiNode::Image("Icon", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {56, 0}, {84, 84}}, ContentPaths::kGemSprite, Color::White()))
        .Child(amount);
    out.Template(std::string(kGemPrizePrefab) + ".json", gem.json());

    // The same prefab is the prize in a chest and, through m_TopPrizeBallPrefab, the top prize on
    // the podium, so a change of size or layout shows in both places. It too starts inactive.
    NodeBuilder ball = UiNode::Make("BallPrize", UiNode::At({0.5f, 0.5f}, {0, 70}, {190, 190}));
    NodeBuilder ballIcon = UiNode::Image("Icon", UiNode::Fill(), ContentPaths::CharacterIcon(1), Color::White());
    // A negative inset makes the halo larger than its parent: 30 more on each side, 250 across
    // around the 190 icon. It is added before the icon so that it lies behind it.
    ball.Active(false)
        .Component("BallPrize", {{"m_BallIcon", ballIcon.Ref()}})
        .Child(UiNode::Image("Halo", UiNode::Fill(-30), ContentPaths::kCircleSprite, {1, 0.9f, 0.4f, 0.45f}))
        .Child(ballIcon)
        .Child(UiNode::Image("Badge", UiNode::At({0.5f, 0}, {0, -10}, {170, 62}), ContentPaths::kPillSprite, kOrange, true)
                   .Child(UiNode::Label("Text", UiNode::Fill(), TextId{"prize.new"}, 40, Color::White())));
    out.Template(std::string(kBallPrizePrefab) + ".json", ball.json());

    // The gem trophy on the podium, its amount on a badge at its side.
    NodeBuilder top = UiNode::Make("TopPrizeGem", UiNode::At({0.5f, 0.5f}, {0, 0}, {300, 300}));
    // Unlike the two chest prizes this one starts active and has no component of its own. Its
    // "+100" is plain text in the template that no component holds a reference to. The 300 by 300
    // root matches the "Gem" node in TopPrize that receives it.
    top.Child(UiNode::Image("Halo", UiNode::Fill(20), ContentPaths::kCircleSprite, {1, 0.95f, 0.6f, 0.3f}))
        .Child(UiNode::Image("Gem", UiNode::At({0.5f, 0.5f}, {0, 0}, {210, 210}), ContentPaths::kGemSprite, Color::White()))
        .Child(UiNode::Image("Badge", UiNode::At({1, 0.5f}, {150, 0}, {190, 90}), ContentPaths::kPillSprite, kOrange, true)
                   .Child(UiNode::Label("Amount", UiNode::Fill(), "+100", 60, Color::White())));
    out.Template(std::string(kTopPrizeGemPrefab) + ".json", top.json());
}

void WriteChest(ContentWriter& out) {
    // With a continuous rate of 0, all particles come from the single burst of 28 at 0.9 s. Played
    // together with an opening clip, that is when the lid is at its widest, 0.1 s before the
    // reveal. The duration has to stay above 0.9, since the effect doesn't loop and would
    // otherwise end before the burst. An end colour with alpha 0 fades the sparks out.
    TemplateJson burst = {{"duration", 1.0},
                          {"looping", false},
                          {"playOnAwake", false},
                          {"startLifetime", {0.5, 1.0}},
                          {"startSpeed", {1.5, 3.5}},
                          {"startSize", {0.25, 0.5}},
                          {"startColor", JsonNumbers::Rgba({1, 0.95f, 0.6f, 1})},
                          {"endColor", JsonNumbers::Rgba({1, 0.8f, 0.3f, 0})},
                          {"gravityModifier", 0.4},
                          {"rateOverTime", 0},
                          {"bursts", {{{"time", 0.9}, {"count", 28}}}},
                          {"shape", NodeBuilder::Enum(ParticleShape::Sphere)},
                          {"shapeRadius", 0.3},
                          {"simulationSpace", NodeBuilder::Enum(ParticleSimulationSpace::World)},
                          {"material", ContentPaths::kSparkMaterial}};
    // Model carries the placement, tilt and scale, and Chest below it is what the clips move. They
    // have to be two nodes: the clips set Chest's scale to 1 and its rotation to 0, which would
    // wipe out the 150 scale and the tilt if these were on the same node. At 150 units per mesh
    // unit the widest part, the 1.26 foot band, is 189 units, inside the 260 cell.
    NodeBuilder chest = UiNode::Make("ChestItem", UiNode::At({0.5f, 0.5f}, {0, 0}, {260, 260}));
    NodeBuilder effect("Effect");
    // The image is transparent and covers the whole cell, which gives the button an area to click,
    // as the visible chest is made of meshes. ChestItem refers to its own node for the animation
    // and the button, and to prefabs and clips by path.
    chest.Component("Image", UiNode::ImageFields("", kClear, true, false))
        .Component("Button", {{"transition", NodeBuilder::Enum(SelectableTransition::None)}})
        .Component("Animation", {{"playAutomatically", false}})
        .Component("ChestItem", {{"m_BallPrize", kBallPrizePrefab},
                                 {"m_GemPrize", kGemPrizePrefab},
                                 {"m_Animation", chest.Ref()},
                                 {"m_Effect", effect.Ref()},
                                 {"m_AnimOpenGem", kOpenGemClip},
                                 {"m_AnimOpenCharacter", kOpenCharacterClip},
                                 {"m_Button", chest.Ref()}})
        .Child(NodeBuilder("Model")
                   .Layer(kUiLayer)
                   .Position({0, -80, 0})
                   .Rotation(kChestTilt)
                   .Scale({kChestScale, kChestScale, kChestScale})
                   .Child(NodeBuilder("Chest")
                              .Layer(kUiLayer)
                              .Child(Mesh3D("Body", kChestBodyMesh, kWoodMaterial))
                              .Child(Mesh3D("Trim", kChestTrimMesh, kTrimMaterial))
                              .Child(NodeBuilder("Hinge")
                                         .Layer(kUiLayer)
                                         .Position({0, 0.6f, 0.41f})
                                         .Child(Mesh3D("Lid", kChestLidMesh, kWoodMaterial)))))
        .Child(effect.Layer(kUiLayer).Position({0, 0, -60}).Scale({60, 60, 60}).Component("ParticleSystem", burst));
    out.Template(std::string(kChestPrefab) + ".json", chest.json());
}

// The three key pictures; `keys` receives the references to them.
NodeBuilder KeyBoard(TemplateJson& keys) {
    NodeBuilder board = UiNode::Make("KeyBoard", UiNode::At({0.5f, 1}, {0, -250}, {420, 120}));
    board.Child(UiNode::Image("Back", UiNode::Fill(), ContentPaths::kPillSprite, {0.1f, 0.08f, 0.25f, 0.45f}, true));
    // Starts a fresh list, so anything `keys` held before is dropped.
    keys = TemplateJson::array();
    for (int i = 0; i < 3; ++i) {
        // Positions are -120, 0 and 120 from the board's centre. With pictures 96 wide the row
        // reaches 168 to either side, inside the board's half width of 210.
        NodeBuilder key = UiNode::Image(NodeBuilder::Numbered("Key", static_cast<std::size_t>(i + 1)),
                                UiNode::At({0.5f, 0.5f}, {-120 + 120.0f * i, 0}, {96, 96}), ContentPaths::kKeySprite, Color::White());
        // References are stored from left to right, so index 0 in m_Keys is the leftmost key.
        keys.push_back(key.Ref());
        board.Child(key);
    }
    return board;
}

// The top prize panel; `character` receives its character stage, `gem` the parent of a gem prize. Once
// the prize is won a "WON!" stamp goes over it and its content dims.
NodeBuilder TopPrize(CharacterStageRefs& character, TemplateJson& gem) {
    // Content and stamp are siblings, so the CanvasGroup that dims the content leaves the stamp at
    // full strength, and the stamp, added last, lies on top. Anchored at 0.82 of the parent's
    // height, the panel moves up as the middle band grows.
    NodeBuilder panel = UiNode::Make("TopPrize", {{0.5f, 0.82f}, {0.5f, 0.82f}, {0.5f, 0.5f}, {0, 0}, {760, 370}});
    // An empty holder at the same centre as the character stage. The two are alternative places
    // for the top prize, and OpenChestController receives a reference to each.
    NodeBuilder gemParent = UiNode::Make("Gem", UiNode::At({0.5f, 0.5f}, {0, -20}, {300, 300}));
    gem = gemParent.Ref();
    NodeBuilder content = UiNode::Make("Content", UiNode::Fill());
    content.Component("CanvasGroup", {{"blocksRaycasts", false}})
        .Child(UiNode::Image("Back", UiNode::Fill(), kCardBackSprite, kPanelTint, true))
        .Child(UiNode::Label("Caption", UiNode::At({0.5f, 1}, {0, -46}, {700, 80}), TextId{"chest.topPrize"}, 58, kGold))
        .Child(CharacterStage("Character", UiNode::At({0.5f, 0.5f}, {0, -20}, {400, 300}), 380, character))
        .Child(gemParent);
    NodeBuilder stamp = UiNode::Image("Won", UiNode::At({0.5f, 0.5f}, {150, -40}, {300, 110}), ContentPaths::kPillSprite, kOrange, true);
    // Hidden at first; TopPrizeWonMark holds the references to both the stamp and the content it
    // covers.
    stamp.Active(false).Rotation({0, 0, 12}).Child(UiNode::Label("Text", UiNode::Fill(), TextId{"chest.won"}, 68, Color::White()));
    panel.Component("TopPrizeWonMark", {{"stamp", stamp.Ref()}, {"content", content.Ref()}}).Child(content).Child(stamp);
    return panel;
}

void WriteOpenChest(ContentWriter& out) {
    // The built-in label is left empty because the button needs a key picture, a caption and a
    // video mark side by side. It occupies the same strip near the top of the screen as the key
    // board, so the two should not show together; KeyManager has references to both.
    NodeBuilder getKeys = TextButton("GetKeys", UiNode::At({0.5f, 1}, {0, -200}, {640, 150}), TextId{}, kGreen);
    NodeBuilder skip = TextButton("Skip", UiNode::At({0.5f, 0}, {0, 170}, {380, 104}), TextId{"common.noThanks"}, {0.45f, 0.4f, 0.62f, 1}, 46);
    NodeBuilder next = TextButton("Next", UiNode::At({0.5f, 0}, {0, 150}, {560, 150}), TextId{"chest.next"}, kOrange, 72);
    // This group fills the whole screen rather than the middle band, so its buttons keep fixed
    // distances from the screen's edges. All three start inactive. Skip and Next overlap at the
    // bottom, so one has to be hidden before the other is shown.
    NodeBuilder buttons = UiNode::Make("Buttons", UiNode::Fill());
    buttons
        .Child(getKeys.Active(false)
                   .Child(UiNode::Image("Key", UiNode::At({0, 0.5f}, {40, 0}, {90, 90}), ContentPaths::kKeySprite, Color::White()))
                   .Child(UiNode::Label("Caption", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, 0}, {-200, 0}}, TextId{"chest.getKeys", {"3"}}, 54, Color::White()))
                   .Child(VideoMark(UiNode::At({1, 0.5f}, {-56, 0}, {76, 57}))))
        .Child(skip.Active(false))
        .Child(next.Active(false));
    // The size is that of a full 3 by 3 grid: 3 x 260 + 2 x 60 = 900 wide and 3 x 260 + 2 x 14 =
    // 808 high. It has no children here; OpenChestController gets the grid as the chests' parent
    // together with the chest prefab. A new cell size or spacing calls for a new rect.
    NodeBuilder grid = UiNode::Make("Chests", {{0.5f, 0.36f}, {0.5f, 0.36f}, {0.5f, 0.5f}, {0, 0}, {900, 808}});
    grid.Component("GridLayoutGroup", {{"cellSize", {260, 260}},
                                       {"spacing", {60, 14}},
                                       {"constraint", NodeBuilder::Enum(GridConstraint::FixedColumnCount)},
                                       {"constraintCount", 3}});

    // These are filled as side effects: keyRefs by KeyBoard, the other two by TopPrize while the
    // canvas is put together. KeyManager and OpenChestController read them further down, so those
    // components must come after, or they would be written with empty references.
    TemplateJson keyRefs, topPrizeGem;
    CharacterStageRefs topPrizeCharacter;
    NodeBuilder keyBoard = KeyBoard(keyRefs);
    NodeBuilder title = Title(TextId{"chest.title", {"3"}}, -130);
    NodeBuilder gemBoard = GemCounter();
    NodeBuilder ui = UiNode::ScreenCanvas(kUiLayer);
    ui.Child(title)
        .Child(keyBoard)
        .Child(gemBoard)
        .Child(Middle(380, 310).Child(TopPrize(topPrizeCharacter, topPrizeGem)).Child(grid))
        .Child(buttons);

    NodeBuilder keys("KeyManager");
    keys.Component("KeyManager", {{"m_Keys", keyRefs},
                                  {"m_KeyBoard", keyBoard.Ref()},
                                  {"m_Title", title.Ref()},
                                  {"m_SkipButton", skip.Ref()},
                                  {"m_GetKeyButton", getKeys.Ref()},
                                  {"m_NextButton", next.Ref()},
                                  {"gemBoard", gemBoard.Ref()}});
    NodeBuilder camera = Camera();
    // The root joins the scene's parts and the prefab paths. The character's parent is the stage's
    // anchor while the auto-rotate field gets the spinner above it, so a model placed on the
    // anchor turns with the spinner.
    NodeBuilder room("OpenChest");
    room.Component("OpenChestController", {{"m_ChestParent", grid.Ref()},
                                           {"m_ChestItemPrefab", kChestPrefab},
                                           {"m_TopPrizeCharacterParent", topPrizeCharacter.anchor},
                                           {"m_TopPrizeGemParent", topPrizeGem},
                                           {"m_TopPrizeBallPrefab", kBallPrizePrefab},
                                           {"m_TopPrizeGemPrefab", kTopPrizeGemPrefab},
                                           {"characterDisplayAutoRotate", topPrizeCharacter.spinner}})
        .Child(camera)
        .Child(Light())
        .Child(Backdrop(camera.Ref()))
        .Child(keys)
        .Child(ui);
    out.Template("Scenes/OpenChest.json", room.json());
}

// ---- Character select ----

void WriteCard(ContentWriter& out) {
    // Here the burst is at time 0, so the sparkle appears as soon as the effect is played, unlike
    // the chest's, which waits for the lid. The longest-lived of the 24 particles is gone after
    // 0.9 s.
    TemplateJson sparkle = {{"duration", 1.0},
                            {"looping", false},
                            {"playOnAwake", false},
                            {"startLifetime", {0.4, 0.9}},
                            {"startSpeed", {1.0, 2.5}},
                            {"startSize", {0.2, 0.4}},
                            {"startColor", JsonNumbers::Rgba({1, 1, 0.8f, 1})},
                            {"endColor", JsonNumbers::Rgba({1, 0.9f, 0.5f, 0})},
                            {"rateOverTime", 0},
                            {"bursts", {{{"time", 0}, {"count", 24}}}},
                            {"shape", NodeBuilder::Enum(ParticleShape::Sphere)},
                            {"shapeRadius", 0.4},
                            {"simulationSpace", NodeBuilder::Enum(ParticleSimulationSpace::World)},
                            {"material", ContentPaths::kSparkMaterial}};
    // The template shows a locked card: locked background and lock visible, character icon
    // inactive. The visuals sit under Graphic, so they can be moved or scaled as one through
    // m_CardGraphic while the root keeps its place in the grid and its click area.
    NodeBuilder card = UiNode::Make("CharacterCard", UiNode::At({0.5f, 0.5f}, {0, 0}, {180, 180}));
    NodeBuilder graphic = UiNode::Make("Graphic", UiNode::Fill());
    // The gold plate reaches 10 beyond the 180 card on each side and lies behind the background,
    // so just a rim of it shows. As the Toggle's graphic it is visible while the card is on.
    NodeBuilder selected = UiNode::Image("Selected", UiNode::Fill(-10), kCardBackSprite, kGold, true);
    NodeBuilder background = UiNode::Image("Background", UiNode::Fill(), kCardLockedSprite, Color::White(), true);
    NodeBuilder icon = UiNode::Image("Icon", UiNode::At({0.5f, 0.5f}, {0, 0}, {128, 128}), ContentPaths::CharacterIcon(1), Color::White());
    // Drawn after the icon, and so over the whole card, but its CanvasGroup starts at alpha 0 to
    // keep it out of sight. With raycasts off it doesn't take clicks meant for the toggle.
    NodeBuilder flash = UiNode::Image("Flash", UiNode::Fill(-6), kCardBackSprite, kGold, true);
    NodeBuilder effect("Effect");
    // The toggle starts off and names no group: the ToggleGroup lives in the character select
    // scene, which a prefab can't refer to. The scene's controller is given the group instead.
    card.Component("CharacterSelectButton", {{"cardBackground", background.Ref()},
                                             {"backgroundUnlockedSprite", kCardUnlockedSprite},
                                             {"m_Icon", icon.Ref()},
                                             {"m_CardGraphic", graphic.Ref()},
                                             {"m_Toggle", card.Ref()},
                                             {"m_FlashRouletteBackground", flash.Ref()},
                                             {"effectOnUnlock", effect.Ref()},
                                             {"m_FlashRouletteBackgroundColor", JsonNumbers::Rgba(kGold)}})
        .Component("Image", UiNode::ImageFields("", kClear, true, false))
        .Component("Toggle", {{"isOn", false},
                              {"toggleTransition", NodeBuilder::Enum(ToggleTransition::None)},
                              {"transition", NodeBuilder::Enum(SelectableTransition::None)},
                              {"graphic", selected.Ref()}})
        .Child(graphic.Child(selected)
                   .Child(background)
                   .Child(UiNode::Image("Lock", UiNode::At({0.5f, 0.5f}, {0, 0}, {84, 84}), ContentPaths::kLockSprite, {0.2f, 0.2f, 0.35f, 0.4f}))
                   .Child(icon.Active(false))
                   .Child(flash.Component("CanvasGroup", {{"alpha", 0}, {"blocksRaycasts", false}})))
        .Child(effect.Layer(kUiLayer).Position({0, 0, -60}).Scale({70, 70, 70}).Component("ParticleSystem", sparkle));
    out.Template(std::string(kCardPrefab) + ".json", card.json());
}

void WriteCharacterSelect(ContentWriter& out) {
    // Shared by both card groups so that their columns line up. The cell size equals the size of
    // the CharacterCard root; a change to one needs the other changed too.
    const TemplateJson grid = {{"cellSize", {180, 180}},
                               {"spacing", {24, 24}},
                               {"constraint", NodeBuilder::Enum(GridConstraint::FixedColumnCount)},
                               {"constraintCount", 5},
                               {"childAlignment", NodeBuilder::Enum(TextAnchor::UpperCenter)}};
    // A height of 384 holds two rows, 2 x 180 + 24, which is ten cards in five columns; the
    // special group below has one row. Counted from the panel's top, the rows are: caption 44 to
    // 114, normal cards 120 to 504, second caption 520 to 590, special cards 600 to 780, within
    // the panel's 800.
    NodeBuilder normal = UiNode::Make("Normal", UiNode::At({0.5f, 1}, {0, -120}, {984, 384}));
    NodeBuilder special = UiNode::Make("Special", UiNode::At({0.5f, 1}, {0, -600}, {984, 180}));
    NodeBuilder cards = UiNode::Make("Cards", {{0.5f, 0.31f}, {0.5f, 0.31f}, {0.5f, 0.5f}, {0, 0}, {1020, 800}});
    // Switching off is allowed, so the group accepts having no card selected, which is the state
    // before a choice is made, as the card template starts off.
    cards.Component("ToggleGroup", {{"allowSwitchOff", true}})
        .Child(UiNode::Image("Back", UiNode::Fill(), kCardBackSprite, kPanelTint, true))
        .Child(UiNode::Label("NormalCaption", UiNode::At({0.5f, 1}, {0, -44}, {900, 70}), TextId{"characters.lasers"}, 46, Color::White()))
        .Child(normal.Component("GridLayoutGroup", grid))
        .Child(UiNode::Label("SpecialCaption", UiNode::At({0.5f, 1}, {0, -520}, {900, 70}), TextId{"characters.specials"}, 46, kGold))
        .Child(special.Component("GridLayoutGroup", grid));
    // Unlock and WatchVideo share the bottom row: 560 wide around -190 ends at 90, and 360 wide
    // around 310 starts at 130, leaving a gap of 40. Both pass an empty label and build two lines
    // of their own, caption above and gem amount below.
    NodeBuilder unlock = TextButton("Unlock", UiNode::At({0.5f, 0}, {-190, 150}, {560, 170}), TextId{}, kGreen);
    // Kept in a variable because the controller gets it as textUnlockGemCost. The "+100" on the
    // video button has no such reference and stays plain text.
    NodeBuilder price = UiNode::Label("Price", UiNode::At({0.5f, 0}, {50, 24}, {160, 72}), "300", 54, Color::White(), TextAnchor::MiddleLeft);
    unlock.Child(UiNode::Label("Caption", UiNode::At({0.5f, 1}, {0, -22}, {520, 64}), TextId{"characters.unlockRandom"}, 46, Color::White()))
        .Child(UiNode::Image("Gem", UiNode::At({0.5f, 0}, {-60, 28}, {64, 64}), ContentPaths::kGemSprite, Color::White()))
        .Child(price);
    NodeBuilder video = TextButton("WatchVideo", UiNode::At({0.5f, 0}, {310, 150}, {360, 170}), TextId{}, kViolet);
    video.Child(VideoMark(UiNode::At({0, 1}, {52, -40}, {64, 48})))
        .Child(UiNode::Label("Caption", UiNode::At({0.5f, 1}, {0, -22}, {320, 64}), TextId{"characters.free"}, 46, Color::White()))
        .Child(UiNode::Image("Gem", UiNode::At({0.5f, 0}, {-56, 28}, {64, 64}), ContentPaths::kGemSprite, Color::White()))
        .Child(UiNode::Label("Amount", UiNode::At({0.5f, 0}, {40, 24}, {140, 72}), "+100", 50, Color::White(), TextAnchor::MiddleLeft));
    // The same round back control as the collection browser's, level with the gem counter.
    NodeBuilder back = UiNode::RoundIconButton("Back", UiNode::At({0, 1}, {40, -30}, {120, 120}), ContentPaths::kBackSprite, 66,
                                               {0.28f, 0.22f, 0.5f, 1});

    // Filled by the CharacterStage call inside the canvas expression, so the controller component
    // has to be built after it.
    CharacterStageRefs display;
    NodeBuilder gemBoard = GemCounter();
    // The CanvasGroup on the canvas root is passed to the controller as canvasGroup, which gives
    // it one handle on all the widgets; the backdrop is a separate canvas outside it. The bottom
    // strip is 320 high and the middle band stops 330 above the screen's bottom, so the two stay
    // 10 apart.
    NodeBuilder ui = UiNode::ScreenCanvas(kUiLayer);
    ui.Component("CanvasGroup")
        .Child(Title(TextId{"characters.title"}, -180))
        .Child(back)
        .Child(gemBoard)
        .Child(Middle(260, 330)
                   .Child(CharacterStage("Display", {{0.5f, 0.79f}, {0.5f, 0.79f}, {0.5f, 0.5f}, {0, 0}, {600, 470}}, 560, display))
                   .Child(cards))
        .Child(UiNode::Make("Bottom", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 320}}).Child(unlock).Child(video));
    NodeBuilder camera = Camera();
    NodeBuilder screen("CharacterSelect");
    // Both card groups are empty in the scene. The controller gets them along with the card
    // prefab's path, the toggle group and the two nodes of the display stage.
    screen
        .Component("CharacterSelectController", {{"characterSelectButtonPrefab", kCardPrefab},
                                                 {"normalGroup", normal.Ref()},
                                                 {"specialCharacterGroup", special.Ref()},
                                                 {"m_GemBoard", gemBoard.Ref()},
                                                 {"unlockNormalButton", unlock.Ref()},
                                                 {"textUnlockGemCost", price.Ref()},
                                                 {"canvasGroup", ui.Ref()},
                                                 {"toggleGroup", cards.Ref()},
                                                 {"m_ButtonWatchVideo", video.Ref()},
                                                 {"characterDisplayAutoRotate", display.spinner},
                                                 {"characterDisplayAnchor", display.anchor},
                                                 {"backButton", back.Ref()}})
        .Child(camera)
        .Child(Light())
        .Child(Backdrop(camera.Ref()))
        .Child(ui);
    out.Template("Scenes/CharacterSelect.json", screen.json());
}

// ---- Mysterious gift and bonus ----

// The wrapped gift, closed or with its lid thrown back.
NodeBuilder Gift(const std::string& name, bool open) {
    // Like the chest's lid, the gift's is modelled around the hinge, here at the box's rim of 0.8
    // and 0.53 back. The pose is fixed when the scene is written: no clip moves this lid, and
    // opening means swapping one gift for the other. The inside is added to the open gift alone,
    // as the closed lid would hide it. At a scale of 430 the box is 430 canvas units wide.
    NodeBuilder lid("Hinge");
    lid.Layer(kUiLayer).Position({0, 0.8f, 0.53f}).Rotation({open ? -112.0f : 0.0f, 0, 0})
        .Child(Mesh3D("Lid", kGiftLidMesh, kGiftPaperMaterial))
        .Child(Mesh3D("LidRibbon", kGiftLidRibbonMesh, kTrimMaterial));
    NodeBuilder gift(name);
    gift.Layer(kUiLayer)
        .Position({0, -260, 0})
        .Rotation({-14, open ? -24.0f : -30.0f, 0})
        .Scale({430, 430, 430})
        .Child(Mesh3D("Box", kGiftBoxMesh, kGiftPaperMaterial))
        .Child(Mesh3D("BoxRibbon", kGiftBoxRibbonMesh, kTrimMaterial))
        .Child(lid);
    if (open) gift.Child(Mesh3D("Inside", kGiftInsideMesh, kGiftInsideMaterial));
    return gift;
}

void WriteMysteriousGift(ContentWriter& out) {
    NodeBuilder diamond = UiNode::Image("Diamond", UiNode::At({0.5f, 0.5f}, {-150, 0}, {170, 170}), ContentPaths::kGemSprite, Color::White());
    // Active from the start but invisible, as both its scale and its alpha are 0. Both have to be
    // raised before the reward can be seen; raising one is not enough.
    NodeBuilder reward = UiNode::Make("Reward", UiNode::At({0.5f, 0.5f}, {0, 330}, {640, 260}));
    reward.Scale({0, 0, 0})
        .Component("CanvasGroup", {{"alpha", 0}, {"blocksRaycasts", false}})
        .Component("MgObject")
        .Component("MgAnimationScale")
        .Component("MgAnimationFade")
        .Child(UiNode::Image("Back", UiNode::Fill(), ContentPaths::kPillSprite, {0.1f, 0.08f, 0.25f, 0.7f}, true))
        .Child(diamond)
        .Child(UiNode::Label("Amount", UiNode::At({0.5f, 0.5f}, {90, 0}, {340, 140}), "+250", 110, kGold));
    NodeBuilder gemBoard = GemCounter();
    // The button is put under Closed beside the closed gift, so hiding that node takes the offer
    // away together with the gift.
    NodeBuilder open = VideoButton("Open", UiNode::At({0.5f, 0}, {0, 330}, {640, 170}), TextId{"gift.open"}, kGreen, 66);
    NodeBuilder closed = UiNode::Make("Closed", UiNode::Fill());
    NodeBuilder opened = UiNode::Make("Opened", UiNode::Fill());
    NodeBuilder skip = TextButton("Skip", UiNode::At({0.5f, 0}, {0, 150}, {360, 100}), TextId{"common.noThanks"}, {0.45f, 0.4f, 0.62f, 1}, 46);
    // A transparent image over the full screen, added to the canvas last so that, once activated,
    // it lies above the buttons and takes their clicks. It starts inactive; left on, it would
    // block the whole screen.
    NodeBuilder preventClick = UiNode::Image("PreventClick", UiNode::Fill(), "", kClear, false, true);
    NodeBuilder ui = UiNode::ScreenCanvas(kUiLayer);
    ui.Child(Title(TextId{"gift.title"}, -150))
        .Child(UiNode::Label("Subtitle", UiNode::At({0.5f, 1}, {0, -250}, {960, 80}), TextId{"gift.subtitle"}, 46, {1, 1, 1, 0.85f}))
        .Child(gemBoard)
        .Child(UiNode::Image("Glow", UiNode::At({0.5f, 0.5f}, {0, 0}, {940, 940}), ContentPaths::kCircleSprite, {1, 0.9f, 0.5f, 0.18f}))
        // The closed gift with its offer, and the open gift: one of the two shows.
        .Child(closed.Child(Gift("Gift", false)).Child(open))
        .Child(opened.Active(false).Child(Gift("Gift", true)))
        .Child(reward)
        .Child(skip.Active(false))
        .Child(preventClick.Active(false));
    NodeBuilder camera = Camera();
    NodeBuilder screen("MysteriousGift");
    // safeClose and safeOpen receive the two gift groups. Closed starts active and Opened
    // inactive, and the controller has to switch both so that one gift shows at a time.
    screen
        .Component("MysteriousGiftController", {{"Diamond", diamond.Ref()},
                                                {"m_GemBoard", gemBoard.Ref()},
                                                {"Open", open.Ref()},
                                                {"PreventClick", preventClick.Ref()},
                                                {"SkipButton", skip.Ref()},
                                                {"safeClose", closed.Ref()},
                                                {"safeOpen", opened.Ref()},
                                                {"gemReward", reward.Ref()}})
        .Child(camera)
        .Child(Light())
        .Child(Backdrop(camera.Ref()))
        .Child(ui);
    out.Template("Scenes/MysteriousGift.json", screen.json());
}

// A canvas with one card, without the camera, light and backdrop that the other scenes build, as
// it has no 3D pieces. The amounts are text arguments written out here: "300" appears both on the
// Yes button and in the offer line, so the two must be changed together. Skip starts inactive,
// leaving Yes as the one button at first.
void WriteBonus(ContentWriter& out) {
    NodeBuilder yes = TextButton("Yes", UiNode::At({0.5f, 0}, {0, 190}, {600, 150}), TextId{"bonus.get", {"300"}}, kGreen, 62);
    NodeBuilder skip = TextButton("Skip", UiNode::At({0.5f, 0}, {0, 60}, {420, 96}), TextId{"bonus.take", {"100"}}, {0.45f, 0.4f, 0.62f, 1}, 46);
    NodeBuilder card = UiNode::Image("Card", UiNode::At({0.5f, 0.5f}, {0, 0}, {880, 900}), kCardBackSprite, Color::White(), true, true);
    card.Child(UiNode::Label("Title", UiNode::At({0.5f, 1}, {0, -90}, {800, 100}), TextId{"bonus.title"}, 72, kViolet))
        .Child(UiNode::Image("Glow", UiNode::At({0.5f, 0.5f}, {0, 130}, {320, 320}), ContentPaths::kCircleSprite, {1, 0.85f, 0.3f, 0.35f}))
        .Child(UiNode::Image("Gem", UiNode::At({0.5f, 0.5f}, {0, 130}, {240, 240}), ContentPaths::kGemSprite, Color::White()))
        .Child(UiNode::Label("Offer", UiNode::At({0.5f, 0.5f}, {0, -60}, {800, 100}), TextId{"bonus.offer", {"300"}}, 48, kInk))
        .Child(yes.Child(UiNode::Image("Icon", UiNode::At({0, 0.5f}, {70, 0}, {70, 70}), ContentPaths::kGemSprite, Color::White()))
                   .Child(VideoMark(UiNode::At({1, 0.5f}, {-70, 0}, {84, 63}))))
        .Child(skip.Active(false));
    NodeBuilder ui = UiNode::ScreenCanvas(kUiLayer);
    ui.Child(card);
    NodeBuilder screen("Bonus");
    screen.Component("BonusController", {{"SkipButton", skip.Ref()}, {"YesButton", yes.Ref()}}).Child(ui);
    out.Template("Scenes/Bonus.json", screen.json());
}

}  // namespace

// Writes the assets first, then the prefabs ahead of the scenes that name them. The steps pass
// nothing to one another: what links their output is the path constants at the top.
void RewardScenesBuilder::Write(ContentWriter& out) {
    WriteAssets(out);
    WritePrizes(out);
    WriteChest(out);
    WriteOpenChest(out);
    WriteCard(out);
    WriteCharacterSelect(out);
    WriteMysteriousGift(out);
    WriteBonus(out);
}

}  // namespace nf::content
