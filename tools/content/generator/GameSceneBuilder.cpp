/*
 * Assembles the Game scene as one node tree and writes it as a template, together with the small
 * assets that belong to it: two plane meshes, the tutorial hand's clip and the flying key icon.
 * Each part of the scene has a function that returns its subtree, and most of them leave
 * references to their nodes in a shared SceneRefs. Other parts and the GameController on the root
 * read these references as component fields. Build order therefore matters: canvas and explosion
 * before the player, the player before the trail, and the root last. The order in which the
 * finished parts become children of the root is a separate matter.
 */
#include "tools/content/generator/GameSceneBuilder.h"

#include "engine/animation/WrapMode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Toggle.h"
#include "tools/content/generator/BackgroundArt.h"
#include "tools/content/generator/BoardLayout.h"
#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/JsonNumbers.h"
#include "tools/content/generator/MeshShapes.h"
#include "tools/content/generator/SceneNodes.h"
#include "tools/content/generator/ServiceOverlayBuilder.h"
#include "tools/content/generator/SoundBank.h"
#include "tools/content/generator/ThereAndBackClip.h"
#include "tools/content/generator/UiNode.h"

namespace nf::content {

namespace {

constexpr Color kInk{0.16f, 0.22f, 0.40f, 1};
// Used for the camera and for the load shield, so the screen keeps one colour while the shield
// covers the scene.
constexpr Color kSkyTop{0.47f, 0.76f, 0.96f, 1};
// Width and depth of the background plane. The mesh and the tiling controller both take it from
// here; if they differed, the picture's proportions would be off.
constexpr Vector2 kBackgroundSize{11, 19.5f};
// The bottom controls stay above the ad banner.
constexpr float kBannerInset = ServiceOverlayBuilder::kBannerHeight;

// The nodes the scene's components refer to, as reference values, gathered while the tree is built.
struct SceneRefs {
    // An entry keeps its default value until the function that builds its node has run, and a
    // component written before that would store this default instead of a reference.
    TemplateJson laserHead;
    TemplateJson explosion;
    TemplateJson tutorial;
    TemplateJson drawEdge;
    TemplateJson edgePainter;
    TemplateJson keys = TemplateJson::array();
    TemplateJson settings;
    TemplateJson levelText;
    TemplateJson progress;
    TemplateJson progressValue;
    TemplateJson modeSwitch;
    TemplateJson loadShield;
};

// The plane under the board: widened to the screen's aspect, the playing collection's picture, tiled
// so the picture keeps its proportions when the plane is wider than the reference screen.
NodeBuilder Background() {
    // The renderer field points at this same node. Picture 1 is what the scene file starts with.
    NodeBuilder bg("Background");
    bg.Component("MeshFilter", {{"mesh", ContentPaths::kBackgroundMesh}})
        .Component("MeshRenderer", {{"materials", {ContentPaths::kBackgroundMaterial}},
                                    {"castShadows", false},
                                    {"receiveShadows", false}})
        .Component("BackGroundPlane")
        .Component("DynamicBackgroundScript", {{"_renderer", bg.Ref()}})
        .Component("TextureTilingController", {{"updateInGame", true},
                                               {"planeSizeX", kBackgroundSize.x},
                                               {"planeSizeZ", kBackgroundSize.y},
                                               {"texture", BackgroundArt::File(1)},
                                               {"textureToMeshZ", kBackgroundSize.y}});
    return bg;
}

// The head carries the collider and the blob shadow, while the controller sits on the parent and
// moves the head through `RayObject`. The shadow's local height takes the head's height off again:
// kLaserHeight + 0.006 - kLaserHeight leaves it 0.006 above the player's origin, just clear of a
// surface at zero.
NodeBuilder Player(SceneRefs& refs) {
    NodeBuilder head("LaserHead");
    refs.laserHead = head.Ref();
    head.Position({0, BoardLayout::kLaserHeight, 0})
        .Component("Saw")
        .Component("SphereCollider", {{"isTrigger", true}, {"radius", 0.25}})
        .Child(NodeBuilder("Shadow")
                   .Position({0, 0.006f - BoardLayout::kLaserHeight, 0})
                   .Scale({0.55f, 1, 0.55f})
                   .Component("MeshFilter", {{"mesh", ContentPaths::kShadowMesh}})
                   .Component("MeshRenderer", {{"materials", {ContentPaths::kShadowMaterial}},
                                               {"castShadows", false},
                                               {"receiveShadows", false}}));
    NodeBuilder player("Player");
    // Copies the explosion, tutorial and head references as they are now, so Canvas and Explosion
    // must have run before this function.
    player.Component("PlayerController", {{"speed", GameSceneBuilder::kLaserSpeed},
                                          {"speedMax", 6},
                                          {"explosion", refs.explosion},
                                          {"Tutorial", refs.tutorial},
                                          {"RayObject", refs.laserHead},
                                          {"SawSound", SoundBank::kCuttingLoop},
                                          {"WayPointDone", ContentPaths::kWaypointDoneMaterial}})
        .Component("AudioSource", {{"loop", true}, {"playOnAwake", false}, {"volume", 0.55}})
        .Child(head);
    return player;
}

// Two one-shot bursts that start together: 70 pieces of confetti here and 30 sparkles below. The
// steady rate is zero, so all particles come from the burst at time 0, and the end colour's zero
// alpha fades them out.
NodeBuilder Explosion(SceneRefs& refs) {
    TemplateJson confetti = {{"duration", 1.5},
                             {"looping", false},
                             {"playOnAwake", true},
                             {"startLifetime", {1.0, 1.8}},
                             {"startSpeed", {3.5, 7.0}},
                             {"startSize", {0.14, 0.26}},
                             {"startColor", JsonNumbers::Rgba({1, 0.42f, 0.62f, 1})},
                             {"endColor", JsonNumbers::Rgba({1, 1, 1, 0})},
                             {"gravityModifier", 0.5},
                             {"rateOverTime", 0},
                             {"bursts", {{{"time", 0}, {"count", 70}}}},
                             {"shape", NodeBuilder::Enum(ParticleShape::Sphere)},
                             {"shapeRadius", 0.6},
                             {"simulationSpace", NodeBuilder::Enum(ParticleSimulationSpace::World)},
                             {"material", ContentPaths::kExplosionMaterial}};
    // Bigger but shorter-lived than the confetti: at most 0.9 seconds against 1.8, so the flash is
    // gone while the confetti still falls.
    TemplateJson sparkle = {{"duration", 1.0},
                            {"looping", false},
                            {"playOnAwake", true},
                            {"startLifetime", {0.4, 0.9}},
                            {"startSpeed", {1.5, 4.0}},
                            {"startSize", {0.3, 0.6}},
                            {"startColor", JsonNumbers::Rgba({1, 1, 0.85f, 1})},
                            {"endColor", JsonNumbers::Rgba({1, 0.9f, 0.5f, 0})},
                            {"endSize", 0.2},
                            {"rateOverTime", 0},
                            {"bursts", {{{"time", 0}, {"count", 30}}}},
                            {"shape", NodeBuilder::Enum(ParticleShape::Sphere)},
                            {"shapeRadius", 0.4},
                            {"simulationSpace", NodeBuilder::Enum(ParticleSimulationSpace::World)},
                            {"material", ContentPaths::kSparkMaterial}};
    // The root is inactive and both systems play on awake, so activating this one node sets off
    // the whole effect. The sparkle is its child for that reason.
    NodeBuilder explosion("Explosion");
    refs.explosion = explosion.Ref();
    explosion.Active(false).Component("ParticleSystem", confetti).Child(NodeBuilder("Sparkle").Component("ParticleSystem", sparkle));
    return explosion;
}

// The painter is a child of the edge node, yet the GameController gets a reference to each of
// them, as `drawEdge` and `paint`.
NodeBuilder Painters(SceneRefs& refs) {
    NodeBuilder edges("DrawEdge");
    NodeBuilder painter("EdgePainter");
    painter.Component("DecalPainter", {{"color", JsonNumbers::Rgba({0.93f, 0.35f, 0.18f, 1})}, {"radius", 0.085}, {"hardness", 0.8}, {"depth", 0.2}});
    refs.drawEdge = edges.Ref();
    refs.edgePainter = painter.Ref();
    edges.Component("DrawEdge").Child(painter);
    return edges;
}

// Reads the laser head's reference, so it has to come after Player. Its mark is narrower than the
// edge painter's, 0.06 against 0.085.
NodeBuilder Trail(const SceneRefs& refs) {
    NodeBuilder trail("DrawPoint");
    trail.Component("DrawPoint", {{"LazeDraw", refs.laserHead}})
        .Child(NodeBuilder("TrailPainter")
                   .Component("DecalPainter", {{"color", JsonNumbers::Rgba({0.22f, 0.12f, 0.05f, 0.9f})},
                                               {"radius", 0.06},
                                               {"hardness", 0.7},
                                               {"depth", 0.2}}));
    return trail;
}

NodeBuilder KeySlots(SceneRefs& refs) {
    NodeBuilder keys = UiNode::Make("Keys", UiNode::At({0, 1}, {36, -44}, {332, 112}));
    keys.Component("Image", UiNode::ImageFields(ContentPaths::kPanelSprite, {0.12f, 0.16f, 0.3f, 0.35f}, false, true));
    // The pivot of the panel is its top-left corner; the slots sit on its middle line, pivoted at their
    // centres, where a collected key's icon lands, evenly about the panel's middle.
    for (int i = 0; i < 3; ++i) {
        // The centres are 62, 166 and 270. With 92-unit slots that leaves 16 units at both ends of
        // the 332-unit panel and 12 between slots.
        const UiNode::Rect slot{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {166 + 104.0f * (i - 1), 0}, {92, 92}};
        NodeBuilder key = UiNode::Make(NodeBuilder::Numbered("Key", static_cast<std::size_t>(i + 1)), slot);
        key.Component("Image", UiNode::ImageFields(ContentPaths::kKeySprite, Color::White(), false, false));
        // Pushed in slot order, so the array's index 0 is `Key1`, the leftmost slot.
        refs.keys.push_back(key.Ref());
        keys.Child(key);
    }
    return keys;
}

NodeBuilder SettingsButton(SceneRefs& refs) {
    NodeBuilder button = UiNode::Make("Settings", UiNode::At({1, 1}, {-36, -40}, {120, 120}));
    refs.settings = button.Ref();
    button.Component("Image", UiNode::ImageFields(ContentPaths::kCircleSprite, Color::White(), true, false))
        .Component("Button", {{"targetGraphic", button.Ref()}})
        .Component("ButtonAudio")
        .Child(UiNode::Make("Icon", UiNode::At({0.5f, 0.5f}, {0, 0}, {78, 78}))
                   .Component("Image", UiNode::ImageFields(ContentPaths::kGearSprite, kInk, false, false)));
    return button;
}

// The number is right-aligned in the left 66% of the badge and the percent sign left-aligned in
// the rest. Extra digits thus grow to the left and the sign stays where it is.
NodeBuilder ProgressBar(SceneRefs& refs) {
    NodeBuilder value = UiNode::Make("Value", {{0, 0}, {0.66f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    value.Component("Text", UiNode::TextFields("0", 52, kInk, TextAnchor::MiddleRight));
    refs.progressValue = value.Ref();
    // Pivoted at its right edge, which lies 100 units beyond the bar's end, so the 190-unit badge
    // covers the last 90 units of the bar.
    NodeBuilder badge = UiNode::Make("Badge", UiNode::At({1, 0.5f}, {100, 0}, {190, 84}));
    badge.Component("Image", UiNode::ImageFields(ContentPaths::kPillSprite, Color::White(), false, true))
        .Child(value)
        .Child(UiNode::Make("Percent", {{0.66f, 0}, {1, 1}, {0.5f, 0.5f}, {2, 0}, {-4, 0}})
                   .Component("Text", UiNode::TextFields("%", 46, kInk, TextAnchor::MiddleLeft)));
    // Moved 40 to the left to make room for the badge: the bar spans -350 to 270 about the
    // screen's middle and the badge ends at 370, which leaves the pair nearly centred.
    NodeBuilder bar = UiNode::ProgressBar("Progress", UiNode::At({0.5f, 1}, {-40, -292}, {620, 44}), 3);
    refs.progress = bar.Ref();
    bar.Child(badge);
    return bar;
}

NodeBuilder TopBar(SceneRefs& refs) {
    NodeBuilder level = UiNode::Make("LevelText", UiNode::At({0.5f, 1}, {0, -176}, {760, 120}));
    // The \"1\" fills the text's parameter until the GameController, which gets this node as
    // `textLevel`, sets another.
    level.Component("Text", UiNode::TextFields(TextId{"level.title", {"1"}}, 92, kInk, TextAnchor::MiddleCenter));
    refs.levelText = level.Ref();
    NodeBuilder top = UiNode::Make("Top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 360}});
    top.Child(KeySlots(refs)).Child(SettingsButton(refs)).Child(level).Child(ProgressBar(refs));
    return top;
}

// The \"on\" picture lies over the \"off\" picture and is the toggle's graphic. Fading it in or
// out is enough to show the state, since the \"off\" picture stays underneath.
NodeBuilder ModeSwitch(SceneRefs& refs) {
    NodeBuilder on = UiNode::Make("On", UiNode::Fill());
    on.Component("Image", UiNode::ImageFields(ContentPaths::kToggleOnSprite, Color::White(), false, false));
    // Its lower edge is 30 units above the banner's height, measured from the bottom of the
    // screen.
    NodeBuilder panel = UiNode::Make("ModeSwitch", UiNode::At({0.5f, 0}, {0, kBannerInset + 30}, {640, 128}));
    refs.modeSwitch = panel.Ref();
    panel.Component("Image", UiNode::ImageFields(ContentPaths::kPanelSprite, {1, 1, 1, 0.88f}, true, true))
        .Component("Toggle", {{"isOn", true},
                              {"toggleTransition", NodeBuilder::Enum(ToggleTransition::Fade)},
                              {"targetGraphic", panel.Ref()},
                              {"graphic", on.Ref()}})
        .Child(UiNode::Make("Label", {{0, 0}, {0.66f, 1}, {0.5f, 0.5f}, {18, 0}, {-36, 0}})
                   .Component("Text", UiNode::TextFields(TextId{"level.easyMode"}, 46, kInk, TextAnchor::MiddleLeft)))
        .Child(UiNode::Make("Switch", UiNode::At({1, 0.5f}, {-104, 0}, {150, 82}))
                   .Component("Image", UiNode::ImageFields(ContentPaths::kToggleOffSprite, Color::White(), false, false))
                   .Child(on));
    return panel;
}

// The tutorial hand's rest point, relative to the point it shows (the fingertip's offset from the
// middle of its picture, so the fingertip touches the line).
constexpr float kHandRestX = 11;
// Both offsets serve as the hand's position in the scene and as the first point of its clip, so
// the hand doesn't jump when the animation starts.
constexpr float kHandRestY = -71;
// The tutorial panel hangs under the top bar, over the far edge of the board: clear of the mode switch
// and of the laser's start.
constexpr float kTutorialTop = -362;

NodeBuilder Tutorial(SceneRefs& refs) {
    NodeBuilder text = UiNode::Make("Text", UiNode::Fill(16));
    text.Component("Text", UiNode::TextFields(TextId{"level.cutHint"}, 48, Color::White(), TextAnchor::MiddleCenter));
    NodeBuilder hand = UiNode::Make("Hand", UiNode::At({0.5f, 0.5f}, {kHandRestX, kHandRestY}, {170, 170}));
    hand.Component("Image", UiNode::ImageFields(ContentPaths::kHandSprite, Color::White(), false, false))
        .Component("Animation", {{"clip", ContentPaths::kHandBob}, {"wrapMode", NodeBuilder::Enum(WrapMode::Loop)}});
    // A one-unit node between panel and hand. The clip animates the hand's own position, so moving
    // the hand to another point of the board has to be done on this anchor; a position set on the
    // hand itself would be overwritten.
    NodeBuilder anchor = UiNode::Make("HandAnchor", UiNode::At({0.5f, 0.5f}, {0, 0}, {1, 1}));
    anchor.Child(hand);
    NodeBuilder tutorial = UiNode::Make("Tutorial", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, kTutorialTop}, {840, 150}});
    refs.tutorial = tutorial.Ref();
    tutorial.Component("Image", UiNode::ImageFields(ContentPaths::kPanelSprite, {0.12f, 0.16f, 0.3f, 0.92f}, false, true))
        .Component("Tutorial", {{"PanelTutorial", tutorial.Ref()},
                                {"HandImage", hand.Ref()},
                                {"text", text.Ref()},
                                {"handAnchor", anchor.Ref()}})
        .Child(text)
        .Child(anchor);
    return tutorial;
}

// The win's title under the top bar, hidden until the level is won.
NodeBuilder LevelComplete() {
    // Centred at -440 and 170 high, it covers -355 to -525, the same band in which the tutorial
    // panel hangs (-362 to -512).
    NodeBuilder title = UiNode::Make("LevelComplete", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -440}, {820, 170}});
    title.Active(false)
        .Component("CanvasGroup", {{"blocksRaycasts", false}, {"interactable", false}})
        .Component("LevelCompleteTitle", {{"group", title.Ref()}})
        .Child(UiNode::Make("Ribbon", UiNode::Fill())
                   .Component("Image", UiNode::ImageFields(ContentPaths::kPillSprite, {1.0f, 0.62f, 0.2f, 1}, false, true)))
        .Child(UiNode::Make("Title", UiNode::Fill(12))
                   .Component("Text", UiNode::TextFields(TextId{"level.complete"}, 78, Color::White(), TextAnchor::MiddleCenter)));
    return title;
}

NodeBuilder Canvas(SceneRefs& refs) {
    // Made first but added last: later children are drawn on top, so the shield covers the bars,
    // the tutorial and the title.
    NodeBuilder shield = UiNode::Make("LoadShield", UiNode::Fill());
    shield.Component("Image", UiNode::ImageFields("", kSkyTop, true, false));
    refs.loadShield = shield.Ref();
    NodeBuilder canvas = UiNode::ScreenCanvas();
    canvas.Child(TopBar(refs))
        .Child(UiNode::Make("Bottom", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 240}}).Child(ModeSwitch(refs)))
        .Child(Tutorial(refs))
        .Child(LevelComplete())
        .Child(shield);
    return canvas;
}

void WriteAssets(ContentWriter& out) {
    // The plane lies at height -1.2, below the laser's shadow, and its centre is 0.9 off the
    // origin in depth.
    out.Json(std::string(ContentPaths::kBackgroundMesh) + ".json", MeshShapes::Plane({0, 0.9f}, kBackgroundSize, -1.2f).ToJson(), true);
    // A unit square, so the scale on the node that uses it is the shadow's size: 0.55 under the
    // laser.
    out.Json(std::string(ContentPaths::kShadowMesh) + ".json", MeshShapes::Plane({0, 0}, {1, 1}, 0).ToJson(), true);
    // The hand shows the gesture: press, drag up and to the left, lift.
    out.Json(std::string(ContentPaths::kHandBob) + ".json",
             ThereAndBackClip::Make("Loop", "position", {kHandRestX, kHandRestY, 0}, {kHandRestX - 130, kHandRestY + 90, 0}, 0.9, 1.5));

    // The same 92-unit size and centre pivot as a key slot, so an icon that ends on a slot's
    // centre covers it exactly.
    NodeBuilder icon = UiNode::Make("KeyIcon", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {92, 92}});
    icon.Component("Image", UiNode::ImageFields(ContentPaths::kKeySprite, Color::White(), false, false));
    out.Template(std::string(ContentPaths::kKeyIconPrefab) + ".json", icon.json());
}

}  // namespace

void GameSceneBuilder::Write(ContentWriter& out) {
    WriteAssets(out);
    // The canvas and the effects first: the player and the level refer to nodes inside them.
    SceneRefs refs;
    // Fills the key slots, the tutorial, the shield and the other UI references in one go.
    NodeBuilder canvas = Canvas(refs);
    NodeBuilder explosion = Explosion(refs);
    NodeBuilder painters = Painters(refs);
    // Between the explosion, whose reference it reads, and the trail, which reads the laser head
    // it creates.
    NodeBuilder player = Player(refs);
    NodeBuilder trail = Trail(refs);
    NodeBuilder game("Game");
    // Collects the references from the steps above, so it has to follow them. The raw materials
    // are picked by saw index: 0 wood, 1 metal, 2 gold.
    game.Component("GameController", {{"textLevel", refs.levelText},
                                      {"keyUiPrefab", ContentPaths::kKeyIconPrefab},
                                      {"keys", refs.keys},
                                      {"ProcessSlider", refs.progress},
                                      {"ProcessText", refs.progressValue},
                                      {"LoadShield", refs.loadShield},
                                      {"ToggleMode", refs.modeSwitch},
                                      {"drawEdge", refs.drawEdge},
                                      {"paint", refs.edgePainter},
                                      {"wood", ContentPaths::SawRaw(0)},
                                      {"metal", ContentPaths::SawRaw(1)},
                                      {"gold", ContentPaths::SawRaw(2)},
                                      {"woodTexture", ContentPaths::SawTexture(0)},
                                      {"settingsButton", refs.settings}})
        .Child(SceneNodes::MainCamera({GameSceneBuilder::kCameraPosition, GameSceneBuilder::kCameraRotation,
                                       GameSceneBuilder::kCameraFieldOfView, 0.5, kSkyTop}))
        .Child(SceneNodes::DirectionalLight({{58, -35, 0}, {1.0f, 0.97f, 0.9f, 1}, 1.0, {0.5f, 0.52f, 0.58f, 1}}))
        .Child(Background())
        .Child(player)
        .Child(explosion)
        .Child(painters)
        .Child(trail)
        .Child(canvas);
    out.Template("Scenes/Game.json", game.json());
}

}  // namespace nf::content
