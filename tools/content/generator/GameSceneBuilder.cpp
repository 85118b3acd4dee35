#include "tools/content/generator/GameSceneBuilder.h"

#include "tools/content/generator/BoardLayout.h"
#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/JsonNumbers.h"
#include "tools/content/generator/MeshShapes.h"
#include "tools/content/generator/ServiceOverlayBuilder.h"
#include "tools/content/generator/SoundBank.h"
#include "tools/content/generator/UiNode.h"

namespace nf::content {

namespace {

constexpr Color kInk{0.16f, 0.22f, 0.40f, 1};
constexpr Color kSkyTop{0.47f, 0.76f, 0.96f, 1};
constexpr Color kAccent{1.0f, 0.56f, 0.2f, 1};
constexpr int kMiddleCenter = 4, kMiddleLeft = 3, kMiddleRight = 5;
// The bottom controls stay above the ad banner.
constexpr float kBannerInset = ServiceOverlayBuilder::kBannerHeight;

NodeBuilder Camera() {
    NodeBuilder camera("Main Camera");
    camera.Tag("MainCamera")
        .Position(GameSceneBuilder::kCameraPosition)
        .Rotation(GameSceneBuilder::kCameraRotation)
        .Component("Camera", {{"fieldOfView", GameSceneBuilder::kCameraFieldOfView},
                              {"nearClipPlane", 0.5},
                              {"farClipPlane", 60},
                              {"backgroundColor", JsonNumbers::Rgba(kSkyTop)}})
        .Component("CameraScript");
    return camera;
}

NodeBuilder Light() {
    NodeBuilder light("Directional Light");
    light.Rotation({58, -35, 0})
        .Component("Light", {{"type", 0},
                             {"color", JsonNumbers::Rgba({1.0f, 0.97f, 0.9f, 1})},
                             {"intensity", 1.0},
                             {"ambient", JsonNumbers::Rgba({0.5f, 0.52f, 0.58f, 1})}});
    return light;
}

NodeBuilder Background() {
    NodeBuilder bg("Background");
    bg.Component("MeshFilter", {{"mesh", ContentPaths::kBackgroundMesh}})
        .Component("MeshRenderer", {{"materials", {ContentPaths::kBackgroundMaterial}},
                                    {"castShadows", false},
                                    {"receiveShadows", false}});
    return bg;
}

NodeBuilder Player() {
    NodeBuilder head("LaserHead");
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
    player.Component("PlayerController", {{"speed", GameSceneBuilder::kLaserSpeed},
                                          {"speedMax", 6},
                                          {"explosion", "Explosion"},
                                          {"Tutorial", "Canvas/Tutorial"},
                                          {"RayObject", "Player/LaserHead"},
                                          {"SawSound", SoundBank::kCuttingLoop},
                                          {"WayPointDone", ContentPaths::kWaypointDoneMaterial}})
        .Component("AudioSource", {{"loop", true}, {"playOnAwake", false}, {"volume", 0.55}})
        .Child(head);
    return player;
}

NodeBuilder Explosion() {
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
                             {"shape", 1},
                             {"shapeRadius", 0.6},
                             {"simulationSpace", 1},
                             {"material", ContentPaths::kExplosionMaterial}};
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
                            {"shape", 1},
                            {"shapeRadius", 0.4},
                            {"simulationSpace", 1},
                            {"material", ContentPaths::kSparkMaterial}};
    NodeBuilder explosion("Explosion");
    explosion.Active(false).Component("ParticleSystem", confetti).Child(NodeBuilder("Sparkle").Component("ParticleSystem", sparkle));
    return explosion;
}

NodeBuilder Painters() {
    NodeBuilder edges("DrawEdge");
    edges.Component("DrawEdge").Child(NodeBuilder("EdgePainter").Component(
        "DecalPainter", {{"color", JsonNumbers::Rgba({0.93f, 0.35f, 0.18f, 1})}, {"radius", 0.085}, {"hardness", 0.8}, {"depth", 0.2}}));
    return edges;
}

NodeBuilder Trail() {
    NodeBuilder trail("DrawPoint");
    trail.Component("DrawPoint", {{"LazeDraw", "Player/LaserHead"}})
        .Child(NodeBuilder("TrailPainter")
                   .Component("DecalPainter", {{"color", JsonNumbers::Rgba({0.22f, 0.12f, 0.05f, 0.9f})},
                                               {"radius", 0.06},
                                               {"hardness", 0.7},
                                               {"depth", 0.2}}));
    return trail;
}

NodeBuilder KeySlots() {
    NodeBuilder keys = UiNode::Make("Keys", UiNode::At({0, 1}, {36, -44}, {332, 112}));
    keys.Component("Image", UiNode::ImageFields(ContentPaths::kPanelSprite, {1, 1, 1, 0.55f}, false, true));
    // The pivot of the panel is its top-left corner; the slots sit on its middle line, pivoted at their
    // centres, where a collected key's icon lands.
    for (int i = 0; i < 3; ++i) {
        const UiNode::Rect slot{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {108 + 104.0f * i, 0}, {92, 92}};
        keys.Child(UiNode::Make(NodeBuilder::Numbered("Key", static_cast<std::size_t>(i + 1)), slot)
                       .Component("Image", UiNode::ImageFields(ContentPaths::kKeySprite, Color::White(), false, false)));
    }
    return keys;
}

NodeBuilder SettingsButton() {
    NodeBuilder button = UiNode::Make("Settings", UiNode::At({1, 1}, {-36, -40}, {120, 120}));
    button.Component("Image", UiNode::ImageFields(ContentPaths::kCircleSprite, Color::White(), true, false))
        .Component("Button", {{"targetGraphic", "Canvas/Top/Settings"}})
        .Component("ButtonAudio")
        .Child(UiNode::Make("Icon", UiNode::At({0.5f, 0.5f}, {0, 0}, {78, 78}))
                   .Component("Image", UiNode::ImageFields(ContentPaths::kGearSprite, kInk, false, false)));
    return button;
}

NodeBuilder ProgressBar() {
    NodeBuilder fill = UiNode::Make("Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
    fill.Component("Image", UiNode::ImageFields(ContentPaths::kPillSprite, kAccent, false, true));
    NodeBuilder badge = UiNode::Make("Badge", UiNode::At({1, 0.5f}, {86, 0}, {150, 76}));
    badge.Component("Image", UiNode::ImageFields(ContentPaths::kPillSprite, Color::White(), false, true))
        .Child(UiNode::Make("Value", {{0, 0}, {0.68f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
                   .Component("Text", UiNode::TextFields("0", 42, kInk, kMiddleRight)))
        .Child(UiNode::Make("Percent", {{0.68f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
                   .Component("Text", UiNode::TextFields("%", 30, kInk, kMiddleLeft)));
    NodeBuilder bar = UiNode::Make("Progress", UiNode::At({0.5f, 1}, {-40, -292}, {620, 44}));
    bar.Component("Slider", {{"interactable", false},
                             {"transition", 0},
                             {"fillRect", "Canvas/Top/Progress/Fill Area/Fill"},
                             {"minValue", 0},
                             {"maxValue", 1},
                             {"value", 0}})
        .Child(UiNode::Make("Track", UiNode::Fill())
                   .Component("Image", UiNode::ImageFields(ContentPaths::kPillSprite, {0.16f, 0.22f, 0.4f, 0.2f}, false, true)))
        .Child(UiNode::Make("Fill Area", UiNode::Fill(3)).Child(fill))
        .Child(badge);
    return bar;
}

NodeBuilder TopBar() {
    NodeBuilder top = UiNode::Make("Top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 360}});
    top.Child(KeySlots())
        .Child(SettingsButton())
        .Child(UiNode::Make("LevelText", UiNode::At({0.5f, 1}, {0, -176}, {760, 120}))
                   .Component("Text", UiNode::TextFields("LEVEL 1", 92, kInk, kMiddleCenter)))
        .Child(ProgressBar());
    return top;
}

NodeBuilder ModeSwitch() {
    NodeBuilder panel = UiNode::Make("ModeSwitch", UiNode::At({0.5f, 0}, {0, kBannerInset + 30}, {640, 128}));
    panel.Component("Image", UiNode::ImageFields(ContentPaths::kPanelSprite, {1, 1, 1, 0.88f}, true, true))
        .Component("Toggle", {{"isOn", true},
                              {"toggleTransition", 1},
                              {"targetGraphic", "Canvas/Bottom/ModeSwitch"},
                              {"graphic", "Canvas/Bottom/ModeSwitch/Switch/On"}})
        .Child(UiNode::Make("Label", {{0, 0}, {0.66f, 1}, {0.5f, 0.5f}, {18, 0}, {-36, 0}})
                   .Component("Text", UiNode::TextFields("EASY MODE", 46, kInk, kMiddleLeft)))
        .Child(UiNode::Make("Switch", UiNode::At({1, 0.5f}, {-104, 0}, {150, 82}))
                   .Component("Image", UiNode::ImageFields(ContentPaths::kToggleOffSprite, Color::White(), false, false))
                   .Child(UiNode::Make("On", UiNode::Fill())
                              .Component("Image", UiNode::ImageFields(ContentPaths::kToggleOnSprite, Color::White(), false, false))));
    return panel;
}

// The tutorial hand's rest point, relative to the tutorial panel (over the bottom bar, under the board).
constexpr float kHandRestX = 250;
constexpr float kHandRestY = 440;

NodeBuilder Tutorial() {
    NodeBuilder tutorial = UiNode::Make("Tutorial", UiNode::At({0.5f, 0}, {0, kBannerInset + 10}, {900, 160}));
    tutorial.Component("Image", UiNode::ImageFields(ContentPaths::kPanelSprite, {0.12f, 0.16f, 0.3f, 1.0f}, false, true))
        .Component("Tutorial", {{"PanelTutorial", "Canvas/Tutorial"}, {"HandImage", "Canvas/Tutorial/Hand"}, {"text", "Canvas/Tutorial/Text"}})
        .Child(UiNode::Make("Text", UiNode::Fill(24))
                   .Component("Text", UiNode::TextFields("HOLD AND DRAG\nALONG THE LINES", 46, Color::White(), kMiddleCenter)))
        .Child(UiNode::Make("Hand", UiNode::At({0.5f, 0.5f}, {kHandRestX, kHandRestY}, {170, 170}))
                   .Component("Image", UiNode::ImageFields(ContentPaths::kHandSprite, Color::White(), false, false))
                   .Component("Animation", {{"clip", ContentPaths::kHandBob}, {"wrapMode", 2}}));
    return tutorial;
}

NodeBuilder Canvas() {
    NodeBuilder canvas("Canvas");
    canvas.Component("RectTransform")
        .Component("Canvas", {{"renderMode", 0}})
        .Component("CanvasScaler", {{"uiScaleMode", 1}, {"referenceResolution", {1080, 1920}}, {"matchWidthOrHeight", 0.5}})
        .Child(TopBar())
        .Child(UiNode::Make("Bottom", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 240}}).Child(ModeSwitch()))
        .Child(Tutorial())
        .Child(UiNode::Make("LoadShield", UiNode::Fill())
                   .Component("Image", UiNode::ImageFields("", kSkyTop, true, false)));
    return canvas;
}

void WriteAssets(ContentWriter& out) {
    out.Json(std::string(ContentPaths::kBackgroundMesh) + ".json", MeshShapes::Plane({0, 0.9f}, {11, 13.5f}, -1.2f).ToJson(), true);
    out.Json(std::string(ContentPaths::kShadowMesh) + ".json", MeshShapes::Plane({0, 0}, {1, 1}, 0).ToJson(), true);
    // The hand shows the gesture: press, drag up and to the left, lift.
    TemplateJson bob = {{"wrapMode", "Loop"},
                        {"curves",
                         {{{"path", ""},
                           {"property", "position"},
                           {"keys",
                            {{{"time", 0}, {"value", {kHandRestX, kHandRestY, 0}}},
                             {{"time", 0.9}, {"value", {kHandRestX - 130, kHandRestY + 90, 0}}},
                             {{"time", 1.5}, {"value", {kHandRestX, kHandRestY, 0}}}}}}}}};
    out.Json(std::string(ContentPaths::kHandBob) + ".json", bob);

    NodeBuilder icon = UiNode::Make("KeyIcon", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {92, 92}});
    icon.Component("Image", UiNode::ImageFields(ContentPaths::kKeySprite, Color::White(), false, false));
    out.Template(std::string(ContentPaths::kKeyIconPrefab) + ".json", icon.json());
}

}  // namespace

void GameSceneBuilder::Write(ContentWriter& out) {
    WriteAssets(out);
    NodeBuilder game("Game");
    game.Component("GameController", {{"textLevel", "Canvas/Top/LevelText"},
                                      {"keyUiPrefab", ContentPaths::kKeyIconPrefab},
                                      {"keys", {"Canvas/Top/Keys/Key1", "Canvas/Top/Keys/Key2", "Canvas/Top/Keys/Key3"}},
                                      {"ProcessSlider", "Canvas/Top/Progress"},
                                      {"ProcessText", "Canvas/Top/Progress/Badge/Value"},
                                      {"LoadShield", "Canvas/LoadShield"},
                                      {"ToggleMode", "Canvas/Bottom/ModeSwitch"},
                                      {"drawEdge", "DrawEdge"},
                                      {"paint", "DrawEdge/EdgePainter"},
                                      {"wood", ContentPaths::SawRaw(0)},
                                      {"metal", ContentPaths::SawRaw(1)},
                                      {"gold", ContentPaths::SawRaw(2)},
                                      {"woodTexture", ContentPaths::SawTexture(0)},
                                      {"settingsButton", "Canvas/Top/Settings"}})
        .Child(Camera())
        .Child(Light())
        .Child(Background())
        .Child(Player())
        .Child(Explosion())
        .Child(Painters())
        .Child(Trail())
        .Child(Canvas());
    out.Template("Scenes/Game.json", game.json());
}

}  // namespace nf::content
