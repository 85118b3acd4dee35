#include "tools/content/generator/ServiceOverlayBuilder.h"

#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/UiNode.h"

namespace nf::content {

namespace {

constexpr Color kNight{0.09f, 0.11f, 0.24f, 1};
constexpr Color kDeepBlue{0.16f, 0.22f, 0.45f, 1};
constexpr Color kSky{0.47f, 0.76f, 0.96f, 1};
constexpr Color kSun{1.0f, 0.74f, 0.2f, 1};
constexpr Color kAccent{1.0f, 0.56f, 0.2f, 1};
constexpr Color kInk{0.16f, 0.22f, 0.40f, 1};
constexpr Color kSoftWhite{0.86f, 0.9f, 1.0f, 1};
constexpr const char* kCloseIcon = "Textures/UI/Shell/IconClose.png";

NodeBuilder OverlayCanvas(const std::string& name, int sortingOrder) {
    NodeBuilder canvas(name);
    canvas.Component("RectTransform")
        .Component("Canvas", {{"renderMode", 0}, {"sortingOrder", sortingOrder}})
        .Component("CanvasScaler", {{"uiScaleMode", 1}, {"referenceResolution", {1080, 1920}}, {"matchWidthOrHeight", 0.5}});
    return canvas;
}

NodeBuilder Label(const std::string& name, const UiNode::Rect& rect, const std::string& text, int size, const Color& colour,
                  TextAnchor alignment = TextAnchor::MiddleCenter) {
    return UiNode::Make(name, rect).Component("Text", UiNode::TextFields(text, size, colour, alignment));
}

NodeBuilder Picture(const std::string& name, const UiNode::Rect& rect, const std::string& sprite, const Color& colour,
                    bool sliced = false) {
    return UiNode::Make(name, rect).Component("Image", UiNode::ImageFields(sprite, colour, false, sliced));
}

// The small "Ad" tag every ad carries.
NodeBuilder AdBadge(const UiNode::Rect& rect, int fontSize = 30) {
    return Picture("AdBadge", rect, ContentPaths::kPillSprite, kSun, true)
        .Child(Label("Text", UiNode::Fill(), "Ad", fontSize, kInk));
}

// A round close button; `path` is its path from the overlay root (its own target graphic).
NodeBuilder CloseButton(const std::string& name, const std::string& path, const Vector2& position) {
    NodeBuilder button = UiNode::Make(name, UiNode::At({1, 1}, position, {116, 116}));
    button.Component("Image", UiNode::ImageFields(ContentPaths::kCircleSprite, {1, 1, 1, 0.95f}, true, false))
        .Component("Button", {{"targetGraphic", path}})
        .Child(Picture("Icon", UiNode::At({0.5f, 0.5f}, {0, 0}, {62, 62}), kCloseIcon, kInk));
    return button;
}

NodeBuilder Banner() {
    NodeBuilder icon = Picture("Icon", UiNode::At({0, 0.5f}, {86, -4}, {92, 92}), ContentPaths::kCircleSprite, kSky);
    icon.Child(Picture("Gem", UiNode::At({0.5f, 0.5f}, {0, 0}, {64, 64}), ContentPaths::kGemSprite, Color::White()));
    NodeBuilder play = Picture("Play", UiNode::At({1, 0.5f}, {-36, 0}, {190, 80}), ContentPaths::kPillSprite, kAccent, true);
    play.Child(Label("Text", UiNode::Fill(), "PLAY", 38, Color::White()));

    NodeBuilder banner = UiNode::Make("Banner", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, ServiceOverlayBuilder::kBannerHeight}});
    banner.Active(false)
        .Component("Image", UiNode::ImageFields("", kNight, true, false))
        .Child(Picture("TopLine", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 6}}, "", kSun))
        .Child(icon)
        .Child(Label("Headline", {{0, 0.5f}, {1, 1}, {0, 0.5f}, {200, -4}, {-450, 0}}, "DAILY TOYS ARE HERE", 38,
                     Color::White(), TextAnchor::MiddleLeft))
        .Child(Label("Tagline", {{0, 0}, {1, 0.5f}, {0, 0.5f}, {200, 6}, {-450, 0}}, "A new toy to cut every day", 28,
                     kSoftWhite, TextAnchor::MiddleLeft))
        .Child(play)
        .Child(AdBadge({{0, 1}, {0, 1}, {0, 1}, {10, -14}, {62, 34}}, 26));
    return banner;
}

NodeBuilder Interstitial() {
    NodeBuilder showcase = Picture("Showcase", UiNode::At({0.5f, 1}, {0, -110}, {420, 420}), ContentPaths::kCircleSprite, kSky);
    showcase.Child(Picture("Character", UiNode::At({0.5f, 0.5f}, {0, 0}, {300, 300}), ContentPaths::CharacterIcon(2),
                           Color::White()));
    NodeBuilder cta = Picture("Cta", UiNode::At({0.5f, 0}, {0, 130}, {560, 130}), ContentPaths::kPillSprite, kAccent, true);
    cta.Child(Label("Text", UiNode::Fill(), "PLAY NOW", 54, Color::White()));

    NodeBuilder card = Picture("Card", UiNode::At({0.5f, 0.5f}, {0, 0}, {900, 1200}), ContentPaths::kPanelSprite,
                               Color::White(), true);
    card.Child(AdBadge({{0, 1}, {0, 1}, {0, 1}, {36, -36}, {84, 48}}))
        .Child(showcase)
        .Child(Label("Headline", UiNode::At({0.5f, 0.5f}, {0, 0}, {820, 110}), "NEW LASER SKINS", 60, kInk))
        .Child(Label("Text", UiNode::At({0.5f, 0.5f}, {0, -130}, {760, 170}),
                     "Open chests, spin the roulette\nand cut in style.", 40, kDeepBlue))
        .Child(cta);

    const std::string close = "FullScreen/Interstitial/InterstitialClose";
    NodeBuilder interstitial = UiNode::Make("Interstitial", UiNode::Fill());
    interstitial.Active(false)
        .Component("Image", UiNode::ImageFields("", kNight, true, false))
        .Child(card)
        .Child(CloseButton("InterstitialClose", close, {-84, -96})
                   .Child(Label("Countdown", UiNode::Fill(), "2", 54, kInk)));
    return interstitial;
}

NodeBuilder RewardedVideo() {
    NodeBuilder stage = Picture("Screen", UiNode::At({0.5f, 0.5f}, {0, 120}, {960, 960}), ContentPaths::kPanelSprite,
                                kDeepBlue, true);
    stage.Child(Picture("Halo", UiNode::At({0.5f, 0.5f}, {0, 40}, {640, 640}), ContentPaths::kCircleSprite,
                        {kSky.r, kSky.g, kSky.b, 0.35f}))
        .Child(Picture("Character", UiNode::At({0.5f, 0.5f}, {0, 40}, {460, 460}), ContentPaths::CharacterIcon(5),
                       Color::White())
                   .Component("Animation", {{"clip", ServiceOverlayBuilder::kVideoBobClip}, {"wrapMode", 2}}))
        .Child(Label("Title", UiNode::At({0.5f, 0}, {0, 110}, {880, 120}), "CUT. BUILD. PAINT.", 64, Color::White()));

    NodeBuilder fill = Picture("Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, ContentPaths::kPillSprite, kSun, true);
    NodeBuilder progress = UiNode::Make("Progress", UiNode::At({0.5f, 0.5f}, {0, -460}, {860, 36}));
    progress
        .Component("Slider", {{"interactable", false},
                              {"transition", 0},
                              {"fillRect", "FullScreen/RewardedVideo/Progress/Fill Area/Fill"},
                              {"minValue", 0},
                              {"maxValue", 1},
                              {"value", 0}})
        .Child(Picture("Track", UiNode::Fill(), ContentPaths::kPillSprite, {1, 1, 1, 0.18f}, true))
        .Child(UiNode::Make("Fill Area", UiNode::Fill(4)).Child(fill));

    NodeBuilder gift = Picture("Reward", UiNode::At({0.5f, 0.5f}, {0, -600}, {620, 120}), ContentPaths::kPillSprite,
                               {1, 1, 1, 0.12f}, true);
    gift.Child(Picture("Gem", UiNode::At({0, 0.5f}, {70, 0}, {84, 84}), ContentPaths::kGemSprite, Color::White()))
        .Child(Label("Countdown", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-140, 0}}, "Reward in 5 s", 44, Color::White()));

    const std::string close = "FullScreen/RewardedVideo/RewardedClose";
    NodeBuilder video = UiNode::Make("RewardedVideo", UiNode::Fill());
    video.Active(false)
        .Component("Image", UiNode::ImageFields("", {0.03f, 0.04f, 0.1f, 1}, true, false))
        .Child(AdBadge({{0, 1}, {0, 1}, {0, 1}, {44, -70}, {84, 48}}))
        .Child(Label("Sponsor", {{0, 1}, {1, 1}, {0, 1}, {150, -66}, {-420, 56}}, "Rewarded video", 36, kSoftWhite, TextAnchor::MiddleLeft))
        .Child(stage)
        .Child(progress)
        .Child(gift)
        .Child(CloseButton("RewardedClose", close, {-84, -96}));
    return video;
}

// A menu button: a sliced pill with its label.
NodeBuilder MenuButton(const std::string& name, const std::string& path, float y, const std::string& label, const Color& colour) {
    NodeBuilder button = UiNode::Make(name, UiNode::At({0.5f, 1}, {0, y}, {560, 110}));
    button.Component("Image", UiNode::ImageFields(ContentPaths::kPillSprite, colour, true, true))
        .Component("Button", {{"targetGraphic", path}})
        .Child(Label("Label", UiNode::Fill(), label, 40, Color::White()));
    return button;
}

NodeBuilder DebugMenu() {
    const std::string root = "Canvas/Menu/";
    NodeBuilder toggle = UiNode::Make("FpsToggle", UiNode::At({0.5f, 1}, {0, -150}, {560, 110}));
    toggle.Component("Image", UiNode::ImageFields(ContentPaths::kPillSprite, kDeepBlue, true, true))
        .Component("Toggle", {{"isOn", false}, {"toggleTransition", 0}, {"targetGraphic", root + "FpsToggle"},
                              {"graphic", root + "FpsToggle/Switch/On"}})
        .Child(Label("Label", {{0, 0}, {0.7f, 1}, {0.5f, 0.5f}, {20, 0}, {-40, 0}}, "SHOW FPS", 40, Color::White(), TextAnchor::MiddleLeft))
        .Child(Picture("Switch", UiNode::At({1, 0.5f}, {-24, 0}, {130, 72}), "Textures/UI/ToggleOff.png", Color::White())
                   .Child(Picture("On", UiNode::Fill(), "Textures/UI/ToggleOn.png", Color::White())));

    NodeBuilder menu = Picture("Menu", UiNode::At({0.5f, 0.5f}, {0, 0}, {680, 860}), ContentPaths::kPanelSprite,
                               {kNight.r, kNight.g, kNight.b, 0.96f}, true);
    menu.Active(false)
        .Child(Label("Title", UiNode::At({0.5f, 1}, {0, -30}, {600, 90}), "DEBUG", 56, kSun))
        .Child(toggle)
        .Child(MenuButton("FastForward", root + "FastForward", -290, "SPEED x1", kAccent))
        .Child(MenuButton("TestVideo", root + "TestVideo", -430, "TEST VIDEO", kAccent))
        .Child(MenuButton("TestInterstitial", root + "TestInterstitial", -570, "TEST AD", kAccent))
        .Child(MenuButton("CloseMenu", root + "CloseMenu", -710, "CLOSE", kInk));

    NodeBuilder open = UiNode::Make("DebugButton", UiNode::At({0, 0.5f}, {16, 420}, {100, 100}));
    open.Component("Image", UiNode::ImageFields(ContentPaths::kCircleSprite, {kNight.r, kNight.g, kNight.b, 0.8f}, true, false))
        .Component("Button", {{"targetGraphic", "Canvas/DebugButton"}})
        .Child(Label("Label", UiNode::Fill(), "DBG", 30, kSun));

    NodeBuilder debug("DebugMenu");
    debug.Component("DebugSwitchActive")
        .Component("DebugInfoScript", {{"fps", "Canvas/Fps"},
                                       {"debugMenu", "Canvas/Menu"},
                                       {"m_OpenButton", "Canvas/DebugButton"},
                                       {"m_CloseButton", root + "CloseMenu"},
                                       {"m_FpsToggle", root + "FpsToggle"},
                                       {"m_FastForwardButton", root + "FastForward"},
                                       {"m_FastForwardLabel", root + "FastForward/Label"},
                                       {"m_TestVideoButton", root + "TestVideo"},
                                       {"m_TestInterstitialButton", root + "TestInterstitial"},
                                       {"m_Info", "Info"}})
        .Child(OverlayCanvas("Canvas", ServiceOverlayBuilder::kDebugSortingOrder)
                   .Child(open)
                   .Child(Label("Fps", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -4}, {0, 44}}, "", 30, kInk))
                   .Child(menu))
        .Child(NodeBuilder("Info").Component("ShowDirectInfo", {{"canvasPrefab", ServiceOverlayBuilder::kDirectInfoPrefab}}));
    return debug;
}

NodeBuilder DirectInfoCanvas() {
    return OverlayCanvas("DirectInfoCanvas", ServiceOverlayBuilder::kDebugSortingOrder)
        .Child(Label("Text", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -52}, {-40, 56}}, "", 36, kInk));
}

}  // namespace

void ServiceOverlayBuilder::Write(ContentWriter& out) {
    // The house video's character floats up and down while it plays.
    TemplateJson bob = {{"wrapMode", "Loop"},
                        {"curves",
                         {{{"path", ""},
                           {"property", "position"},
                           {"keys",
                            {{{"time", 0}, {"value", {0, 40, 0}}},
                             {{"time", 0.8}, {"value", {0, 80, 0}}},
                             {{"time", 1.6}, {"value", {0, 40, 0}}}}}}}}};
    out.Json(std::string(kVideoBobClip) + ".json", bob);
    out.Template(std::string(kDebugMenuPrefab) + ".json", DebugMenu().json());
    out.Template(std::string(kDirectInfoPrefab) + ".json", DirectInfoCanvas().json());
    NodeBuilder overlay("AdOverlay");
    overlay
        .Component("OfflineAdPresenter", {{"m_Banner", "BannerCanvas/Banner"},
                                          {"m_Interstitial", "FullScreen/Interstitial"},
                                          {"m_InterstitialClose", "FullScreen/Interstitial/InterstitialClose"},
                                          {"m_InterstitialCountdown", "FullScreen/Interstitial/InterstitialClose/Countdown"},
                                          {"m_InterstitialCloseIcon", "FullScreen/Interstitial/InterstitialClose/Icon"},
                                          {"m_Rewarded", "FullScreen/RewardedVideo"},
                                          {"m_RewardedClose", "FullScreen/RewardedVideo/RewardedClose"},
                                          {"m_RewardedCountdown", "FullScreen/RewardedVideo/Reward/Countdown"},
                                          {"m_RewardedProgress", "FullScreen/RewardedVideo/Progress"}})
        .Child(OverlayCanvas("BannerCanvas", kBannerSortingOrder).Child(Banner()))
        .Child(OverlayCanvas("FullScreen", kFullScreenSortingOrder).Child(Interstitial()).Child(RewardedVideo()));
    out.Template(std::string(kAdOverlayPrefab) + ".json", overlay.json());
}

}  // namespace nf::content
