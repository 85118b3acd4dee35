#include "tools/content/generator/CollectionSceneBuilder.h"

#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/JsonNumbers.h"
#include "tools/content/generator/PixelImage.h"
#include "tools/content/generator/ShowCollectionSceneBuilder.h"
#include "tools/content/generator/UiNode.h"

namespace nf::content {

namespace {

constexpr Color kInk{0.16f, 0.22f, 0.40f, 1};
constexpr Color kFadedInk{0.16f, 0.22f, 0.40f, 0.7f};
constexpr Color kSky{0.55f, 0.80f, 0.97f, 1};
constexpr Color kDeepSky{0.42f, 0.70f, 0.93f, 1};
constexpr Color kStage{0.90f, 0.95f, 1.0f, 1};  // behind the toy in a card; the studio clears to it
constexpr Color kLockedStage{0.80f, 0.86f, 0.93f, 1};
constexpr Color kAccent{1.0f, 0.56f, 0.2f, 1};
constexpr Color kDoneGreen{0.30f, 0.80f, 0.46f, 1};
constexpr int kUpperCenter = 1;  // TextAnchor::UpperCenter as the grid stores it

constexpr const char* kLockSprite = "Textures/UI/Browser/Lock.png";
constexpr const char* kCheckSprite = "Textures/UI/Browser/Check.png";
constexpr const char* kBackSprite = "Textures/UI/Browser/Back.png";
constexpr const char* kPedestalMesh = "Meshes/Hub/Pedestal";
constexpr const char* kPedestalMaterial = "Materials/Hub/Pedestal";

// A card's layout, canvas units: the grid's cell, the picture at its top, the texts below.
struct CardLayout {
    float width;
    float height;
    float picture;
    int nameSize;
    int progressSize;
    int pictureTexels;
};
// Main: three to a row. Daily: the six days two to a row, bigger.
constexpr CardLayout kMainCard{320, 440, 288, 40, 32, 256};
constexpr CardLayout kDailyCard{480, 640, 440, 54, 40, 384};
constexpr float kCardSpacing = 24, kRowSpacing = 32;
constexpr float kStudioSpacing = 100;

PixelImage Lock() {
    PixelImage img(128, 128);
    img.Fill(PixelImage::Subtract(PixelImage::Capsule({64, 40}, {64, 62}, 30), PixelImage::Capsule({64, 40}, {64, 70}, 18)),
             Color::White());
    img.Fill(PixelImage::RoundedBox({64, 84}, {42, 32}, 10), Color::White());
    return img;
}

PixelImage Check() {
    PixelImage img(128, 128);
    img.Fill(PixelImage::Union(PixelImage::Capsule({30, 66}, {54, 90}, 11), PixelImage::Capsule({54, 90}, {100, 40}, 11)),
             Color::White());
    return img;
}

PixelImage Back() {
    PixelImage img(128, 128);
    img.Fill(PixelImage::Union(PixelImage::Capsule({44, 64}, {80, 28}, 11), PixelImage::Capsule({44, 64}, {80, 100}, 11)),
             Color::White());
    return img;
}

TemplateJson ScreenCanvasScaler() {
    return {{"uiScaleMode", 1}, {"referenceResolution", {1080, 1920}}, {"matchWidthOrHeight", 0.5}};
}

// A round white button with an icon, for the top bars.
NodeBuilder IconButton(const std::string& name, const std::string& path, const UiNode::Rect& rect, const char* icon) {
    NodeBuilder button = UiNode::Make(name, rect);
    button.Component("Image", UiNode::ImageFields(ContentPaths::kCircleSprite, Color::White(), true, false))
        .Component("Button", {{"targetGraphic", path}})
        .Component("ButtonAudio")
        .Child(UiNode::Make("Icon", UiNode::At({0.5f, 0.5f}, {0, 0}, {72, 72}))
                   .Component("Image", UiNode::ImageFields(icon, kInk, false, false)));
    return button;
}

// ---- The card ----

NodeBuilder CardStudio() {
    NodeBuilder host("Model");
    host.Component("ShowCollectionModel", {{"placeAnchor", "Studio/Model/Turntable"},
                                           {"m_AutoRotate", "Studio/Model/Turntable"},
                                           {"effectOnPartFly", nullptr},
                                           {"confettiEffect", nullptr},
                                           {"lightEffect", nullptr},
                                           {"TapReplay", nullptr}})
        .Child(NodeBuilder("Pedestal")
                   .Component("MeshFilter", {{"mesh", kPedestalMesh}})
                   .Component("MeshRenderer", {{"materials", {kPedestalMaterial}}, {"castShadows", false}}))
        // A three-quarter view that stays put: the picture is drawn once.
        .Child(NodeBuilder("Turntable").Rotation({0, 28, 0}).Component("AutoRotate", {{"rotateSpeed", 0}, {"axisRotate", {0, 1, 0}}}));
    NodeBuilder camera("Camera");
    camera.Component("Camera", {{"fieldOfView", 30},
                                {"nearClipPlane", 0.3},
                                {"farClipPlane", 60},
                                {"backgroundColor", JsonNumbers::Rgba(kStage)}});
    NodeBuilder studio("Studio");
    studio.Active(false).Child(host).Child(camera);
    return studio;
}

NodeBuilder CardPicture(const CardLayout& layout) {
    const float inset = (layout.width - layout.picture) / 2;
    NodeBuilder open = UiNode::Make("Open", UiNode::Fill());
    open.Active(false)
        .Child(UiNode::Make("Picture", UiNode::At({0.5f, 1}, {0, -inset}, {layout.picture, layout.picture}))
                   .Component("RawImage", {{"color", JsonNumbers::Rgba(Color::White())}, {"raycastTarget", false}}))
        .Child(UiNode::Make("Done", UiNode::At({1, 1}, {-28, -28}, {64, 64}))
                   .Active(false)
                   .Component("Image", UiNode::ImageFields(ContentPaths::kCircleSprite, kDoneGreen, false, false))
                   .Child(UiNode::Make("Tick", UiNode::Fill(10))
                              .Component("Image", UiNode::ImageFields(kCheckSprite, Color::White(), false, false))));
    return open;
}

NodeBuilder CardLockedLook(const CardLayout& layout) {
    const float inset = (layout.width - layout.picture) / 2;
    NodeBuilder locked = UiNode::Make("Locked", UiNode::Fill());
    locked.Child(UiNode::Make("Stage", UiNode::At({0.5f, 1}, {0, -inset}, {layout.picture, layout.picture}))
                     .Component("Image", UiNode::ImageFields(ContentPaths::kPanelSprite, kLockedStage, false, true))
                     .Child(UiNode::Make("Lock", UiNode::At({0.5f, 0.5f}, {0, 0}, {120, 120}))
                                .Component("Image", UiNode::ImageFields(kLockSprite, {1, 1, 1, 0.9f}, false, false))));
    return locked;
}

void WriteCard(ContentWriter& out, const std::string& path, const CardLayout& layout) {
    const float textsTop = layout.height - layout.picture - (layout.width - layout.picture) / 2;
    const float nameHeight = layout.nameSize * 1.4f, progressHeight = layout.progressSize * 1.4f;
    const float gap = (textsTop - nameHeight - progressHeight) / 3;
    NodeBuilder card = UiNode::Make("Card", UiNode::At({0.5f, 0.5f}, {0, 0}, {layout.width, layout.height}));
    card.Component("Image", UiNode::ImageFields(ContentPaths::kPanelSprite, Color::White(), true, true))
        .Component("Button", {{"targetGraphic", ""}})
        .Component("ButtonAudio")
        .Component("CollectionThumbnailDisplay", {{"modelAnchor", "Studio/Model/Turntable"},
                                                  {"showCollectionModel", "Studio/Model"},
                                                  {"textName", "Name"},
                                                  {"textProgress", "Progress"},
                                                  {"m_Button", ""},
                                                  {"studio", "Studio"},
                                                  {"thumbnailCamera", "Studio/Camera"},
                                                  {"thumbnail", "Open/Picture"},
                                                  {"lockedLook", "Locked"},
                                                  {"openLook", "Open"},
                                                  {"completedBadge", "Open/Done"},
                                                  {"thumbnailSize", layout.pictureTexels},
                                                  {"studioSpacing", kStudioSpacing}})
        .Child(CardLockedLook(layout))
        .Child(CardPicture(layout))
        .Child(UiNode::Make("Name", UiNode::At({0.5f, 0}, {0, gap * 2 + progressHeight}, {layout.width - 24, nameHeight}))
                   .Component("Text", [&] {
                       TemplateJson t = UiNode::TextFields("???", layout.nameSize, kInk, TextAnchor::MiddleCenter);
                       t["resizeTextForBestFit"] = true;
                       t["resizeTextMinSize"] = layout.nameSize * 2 / 3;
                       t["resizeTextMaxSize"] = layout.nameSize;
                       return t;
                   }()))
        .Child(UiNode::Make("Progress", UiNode::At({0.5f, 0}, {0, gap}, {layout.width - 24, progressHeight}))
                   .Component("Text", UiNode::TextFields("", layout.progressSize, kFadedInk, TextAnchor::MiddleCenter)))
        .Child(CardStudio());
    out.Template(path + ".json", card.json());
}

// ---- The browser ----

NodeBuilder BrowserHeader() {
    NodeBuilder header = UiNode::Make("Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300}});
    header.Component("Image", UiNode::ImageFields("", kDeepSky, true, false))
        .Child(UiNode::Make("Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-400, 120}})
                   .Component("Text", [] {
                       TemplateJson t = UiNode::TextFields("COLLECTION", 80, Color::White(), TextAnchor::MiddleCenter);
                       t["resizeTextForBestFit"] = true;
                       t["resizeTextMinSize"] = 48;
                       t["resizeTextMaxSize"] = 80;
                       return t;
                   }()))
        .Child(UiNode::Make("Completed", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -190}, {-360, 70}})
                   .Component("Text", UiNode::TextFields("", 44, {1, 1, 1, 0.85f}, TextAnchor::MiddleCenter)))
        .Child(IconButton("BackButton", "Canvas/Header/BackButton", UiNode::At({0, 1}, {40, -65}, {130, 130}), kBackSprite));
    return header;
}

NodeBuilder BrowserScroll() {
    NodeBuilder content = UiNode::Make("Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    content
        .Component("GridLayoutGroup", {{"padding", {{"left", 24}, {"right", 24}, {"top", 36}, {"bottom", 240}}},
                                       {"childAlignment", kUpperCenter},
                                       {"cellSize", {kMainCard.width, kMainCard.height}},
                                       {"spacing", {kCardSpacing, kRowSpacing}},
                                       {"constraint", 1},
                                       {"constraintCount", 3}})
        .Component("ContentSizeFitter", {{"horizontalFit", 0}, {"verticalFit", 1}});
    NodeBuilder viewport = UiNode::Make("Viewport", UiNode::Fill());
    viewport.Component("Image", UiNode::ImageFields("", {1, 1, 1, 0}, true, false))
        .Component("RectMask2D")
        .Child(content);
    NodeBuilder scroll = UiNode::Make("Scroll", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -150}, {0, -300}});
    scroll
        .Component("ScrollRect", {{"content", "Canvas/Scroll/Viewport/Content"},
                                  {"viewport", "Canvas/Scroll/Viewport"},
                                  {"horizontal", false},
                                  {"vertical", true},
                                  {"movementType", 1},
                                  {"scrollSensitivity", 120}})
        .Child(viewport);
    return scroll;
}

void WriteBrowser(ContentWriter& out) {
    NodeBuilder canvas("Canvas");
    canvas.Component("RectTransform")
        .Component("Canvas", {{"renderMode", 0}})
        .Component("CanvasScaler", ScreenCanvasScaler())
        .Child(BrowserScroll())
        .Child(BrowserHeader());
    NodeBuilder browser("Collection");
    browser
        .Component("CollectionController", {{"modelCollectionPrefab", CollectionSceneBuilder::kCardPrefab},
                                            {"dailyCollectionPrefab", CollectionSceneBuilder::kDailyCardPrefab},
                                            {"dailyCellSize", {kDailyCard.width, kDailyCard.height}},
                                            {"dailyColumnCount", 2},
                                            {"modelCollectionGroup", "Canvas/Scroll/Viewport/Content"},
                                            {"titleText", "Canvas/Header/Title"},
                                            {"scrollRect", "Canvas/Scroll"},
                                            {"thumbnailStudios", "ThumbnailStudios"},
                                            {"completedText", "Canvas/Header/Completed"},
                                            {"backButton", "Canvas/Header/BackButton"}})
        // The sky behind the cards is this camera's clear: it draws nothing else.
        .Child(NodeBuilder("Background Camera")
                   .Component("Camera", {{"cullingMask", 0}, {"depth", -1}, {"backgroundColor", JsonNumbers::Rgba(kSky)}}))
        .Child(ShowCollectionSceneBuilder::Light())
        // Far below anything a screen shows; each card's studio stands here at its own place.
        .Child(NodeBuilder("ThumbnailStudios").Position({0, -1000, 0}))
        .Child(canvas);
    out.Template("Scenes/Collection.json", browser.json());
}

// ---- The detail screen ----

void WriteDetail(ContentWriter& out) {
    NodeBuilder host("CollectionHost");
    host.Component("ShowCollectionModel", {{"placeAnchor", "CollectionHost/Turntable"},
                                           {"m_AutoRotate", "CollectionHost/Turntable"},
                                           {"effectOnPartFly", nullptr},
                                           {"confettiEffect", nullptr},
                                           {"lightEffect", nullptr},
                                           {"TapReplay", "Canvas/TapReplay"}})
        .Child(NodeBuilder("Pedestal")
                   .Component("MeshFilter", {{"mesh", kPedestalMesh}})
                   .Component("MeshRenderer", {{"materials", {kPedestalMaterial}}, {"castShadows", false}}))
        .Child(NodeBuilder("Turntable").Component("AutoRotate", {{"rotateSpeed", 0.5}, {"axisRotate", {0, 1, 0}}}));

    NodeBuilder replay = UiNode::Make("TapReplay", UiNode::At({0.5f, 0.5f}, {0, -40}, {900, 900}));
    replay.Active(false)
        .Component("Image", UiNode::ImageFields("", {1, 1, 1, 0}, true, false))
        .Component("Button", {{"targetGraphic", "Canvas/TapReplay"}, {"transition", 0}})
        .Child(UiNode::Make("Label", UiNode::At({0.5f, 0}, {0, -170}, {700, 80}))
                   .Component("Text", UiNode::TextFields("TAP TO REPLAY", 48, {0.16f, 0.22f, 0.40f, 0.8f}, TextAnchor::MiddleCenter)));
    NodeBuilder title = UiNode::Make("Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -170}, {0, 300}});
    title.Child(UiNode::Make("Name", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-300, 130}})
                    .Component("Text", UiNode::TextFields("", 96, kInk, TextAnchor::MiddleCenter)))
        .Child(UiNode::Make("Progress", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -170}, {-300, 80}})
                   .Component("Text", UiNode::TextFields("", 58, kAccent, TextAnchor::MiddleCenter)));
    NodeBuilder canvas("Canvas");
    canvas.Component("RectTransform")
        .Component("Canvas", {{"renderMode", 0}})
        .Component("CanvasScaler", ScreenCanvasScaler())
        .Child(replay)
        .Child(title)
        .Child(IconButton("BackButton", "Canvas/BackButton", UiNode::At({0, 1}, {40, -65}, {130, 130}), kBackSprite));
    NodeBuilder detail("CollectionDetail");
    detail
        .Component("CollectionDetailController", {{"showCollectionModel", "CollectionHost"},
                                                  {"textCollectionName", "Canvas/Title/Name"},
                                                  {"textCollectionProgress", "Canvas/Title/Progress"},
                                                  {"backButton", "Canvas/BackButton"},
                                                  {"replayButton", "Canvas/TapReplay"}})
        .Child(ShowCollectionSceneBuilder::Camera())
        .Child(ShowCollectionSceneBuilder::Light())
        .Child(host)
        .Child(canvas);
    out.Template("Scenes/CollectionDetail.json", detail.json());
}

}  // namespace

void CollectionSceneBuilder::Write(ContentWriter& out) {
    out.Png(kLockSprite, Lock());
    out.Png(kCheckSprite, Check());
    out.Png(kBackSprite, Back());
    WriteCard(out, kCardPrefab, kMainCard);
    WriteCard(out, kDailyCardPrefab, kDailyCard);
    WriteBrowser(out);
    WriteDetail(out);
}

}  // namespace nf::content
