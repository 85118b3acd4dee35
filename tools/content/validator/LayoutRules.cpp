#include "tools/content/validator/LayoutRules.h"

#include <cstdio>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/host/EngineHost.h"
#include "engine/host/UiElementReport.h"
#include "engine/navigation/Controller.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/GameRegistration.h"
#include "tools/content/validator/ScreenShapes.h"

namespace nf::content {

namespace {

// Every screen a player reaches, opened the way the game opens it: a screen of its own, or one added
// over the screen before it. The first is the one the game starts on.
struct ScreenVisit {
    const char* name;
    bool added;
};
constexpr ScreenVisit kScreens[] = {{"Game", false},          {"ShowCollection", false}, {"Settings", true},
                                    {"CharacterSelect", false}, {"OpenChest", false},      {"MysteriousGift", false},
                                    {"Bonus", true},           {"Collection", false}};
constexpr int kStartFrames = 10 * 60;       // the start screen opens the first level
constexpr int kSettleFrames = 150;          // the screen's show animations end
constexpr int kBannerWaitFrames = 20 * 60;  // the offline banner loads
constexpr const char* kBannerName = "Banner";

// The root of the screen `name` (the object that carries its controller); null when it is not open.
GameObject* ScreenRoot(World& world, const std::string& name) {
    for (GameObject* root : world.Roots())
        if (const Controller* c = root->GetComponent<Controller>(); c && c->SceneName() == name) return root;
    return nullptr;
}

// What the screen shows: its elements and the banner (outside every screen).
UiElementReport Report(EngineHost& host, GameObject* screen, const std::string& name) {
    std::vector<UiElementReport::ScreenRoot> roots;
    if (screen) roots.push_back({name, screen});
    return UiElementReport(host.events(), roots);
}

std::optional<Rect> Banner(const UiElementReport& report) {
    for (const UiElementReport::Element& e : report.elements())
        if (e.info.name == kBannerName && e.screen.empty()) return e.info.rect;
    return std::nullopt;
}

// The object's whole rect on the screen, cut only by a mask it lies under (a scroll view's cards
// reach past the screen on purpose, the part the mask hides is not shown); nullopt without a rect.
std::optional<Rect> PlacedRect(const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    Rect placed = rect->screenRect();
    if (const RectMask2D* mask = object.GetComponentInParent<RectMask2D>())
        if (const RectTransform* clip = mask->gameObject().GetComponent<RectTransform>())
            placed = placed.Intersection(clip->screenRect());
    return placed;
}

std::string Describe(const char* what, const std::string& type, const std::string& name, const std::string& text,
                     const Rect& r) {
    char place[120];
    std::snprintf(place, sizeof place, " at (%.0f, %.0f) size %.0f x %.0f", r.x, r.y, r.width, r.height);
    return type + " " + name + " (" + text + ") " + what + place;
}

// Controls and texts lie inside the screen, also those placed wholly off it (the report leaves those
// out); a decoration (a backdrop's glow) may bleed past the edges.
void CheckInside(GameObject& screen, const ScreenShape& shape, const std::string& where, LayoutRules::Result& result) {
    const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
    const float t = LayoutRules::kEdgeTolerance;
    auto check = [&](const Component& c, const char* type, const std::string& text) {
        if (!c.isActiveAndEnabled()) return;
        const std::optional<Rect> r = PlacedRect(c.gameObject());
        if (!r || r->width <= 0 || r->height <= 0) return;
        if (r->x < -t || r->y < -t || r->xMax() > w + t || r->yMax() > h + t)
            result.failures.push_back(where + Describe("reaches outside the screen", type, c.gameObject().name, text, *r));
    };
    for (const Selectable* s : screen.GetComponentsInChildren<Selectable>()) check(*s, "control", "");
    for (const Text* text : screen.GetComponentsInChildren<Text>()) check(*text, "text", text->text);
}

// What the screen shows lies clear of the banner, a control by more than the tap margin; a backdrop or
// shield covers the whole screen, banner included, on purpose.
void CheckBanner(const UiElementReport& report, const std::string& screen, const ScreenShape& shape, const Rect& banner,
                 const std::string& where, LayoutRules::Result& result) {
    const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
    const float t = LayoutRules::kEdgeTolerance;
    for (const UiElementReport::Element& e : report.elements()) {
        if (e.screen != screen) continue;
        const Rect& r = e.info.rect;
        if (r.x <= t && r.y <= t && r.xMax() >= w - t && r.yMax() >= h - t) continue;
        if (e.info.interactable && r.y < banner.yMax() + LayoutRules::kBannerClearance)
            result.failures.push_back(where + Describe("can be tapped within 8 px of the banner", e.info.type, e.info.name, e.info.text, r));
        else if (r.y < banner.yMax() - t)
            result.failures.push_back(where + Describe("lies under the banner", e.info.type, e.info.name, e.info.text, r));
    }
}

void CheckTexts(GameObject& screen, const ScreenShape& shape, const std::string& where, LayoutRules::Result& result) {
    if (!shape.phone) return;
    for (const Text* text : screen.GetComponentsInChildren<Text>()) {
        if (!text->isActiveAndEnabled() || text->text.empty()) continue;
        Canvas* canvas = text->gameObject().GetComponentInParent<Canvas>();
        Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
        if (!root || root->transform().lossyScale().y == 0) continue;
        // Text size on screen: canvas units times the canvas scale, times any scaling between them.
        const float pixels = static_cast<float>(text->fontSize) * root->scaleFactor() * text->transform().lossyScale().y /
                             root->transform().lossyScale().y;
        if (pixels <= 0) continue;  // scaled away: not shown
        const float share = pixels / static_cast<float>(shape.height);
        if (share < result.smallestTextShare) {
            result.smallestTextShare = share;
            result.smallestText = where + text->gameObject().name + " \"" + text->text + "\"";
        }
        if (share < LayoutRules::kMinTextShare) {
            char size[120];
            std::snprintf(size, sizeof size, " is set at %.1f px, %.2f %% of the height", pixels, share * 100);
            result.failures.push_back(where + "text " + text->gameObject().name + " \"" + text->text + "\"" + size);
        }
    }
}

void CheckShape(const std::filesystem::path& contentDir, const ScreenShape& shape, LayoutRules::Result& result) {
    EngineHostSettings settings;
    settings.contentDir = contentDir;
    settings.seed = 1;
    settings.settableClock = true;
    settings.screenWidth = shape.width;
    settings.screenHeight = shape.height;
    EngineHost host(std::move(settings));
    const std::string shapeName = std::string("layout ") + shape.name + " ";
    // The game starts as a player's does: its start screen sets up the kept objects (ads, content
    // lookup) and opens the first level.
    if (!host.Start()) {
        result.failures.push_back(shapeName + "the game does not start");
        return;
    }
    auto onTop = [&host](const char* name) {
        const std::vector<std::string> stack = host.navigator().stack();
        return !stack.empty() && stack.back() == name;
    };
    for (int frame = 0; frame < kStartFrames && !onTop(kScreens[0].name); ++frame) host.Frame();
    std::optional<Rect> banner;
    for (const ScreenVisit& visit : kScreens) {
        ScreenNavigator& navigator = host.navigator();
        if (visit.added) navigator.Add(visit.name);
        else if (!onTop(visit.name)) navigator.Load(visit.name);
        for (int frame = 0; frame < kSettleFrames || navigator.busy(); ++frame) host.Frame();
        const std::string where = shapeName + visit.name + ": ";
        GameObject* root = ScreenRoot(host.world(), visit.name);
        if (!onTop(visit.name) || !root) {
            const std::vector<std::string> stack = navigator.stack();
            result.failures.push_back(where + "the screen does not open (on top: " + (stack.empty() ? "nothing" : stack.back()) + ")");
            continue;
        }
        for (int frame = 0; !banner && frame < kBannerWaitFrames; ++frame) {
            banner = Banner(Report(host, nullptr, ""));
            if (!banner) host.Frame();
        }
        if (!banner) {
            result.failures.push_back(where + "no banner shows to check against");
            return;
        }
        ++result.screensChecked;
        const UiElementReport report = Report(host, root, visit.name);
        CheckInside(*root, shape, where, result);
        CheckBanner(report, visit.name, shape, Banner(report).value_or(*banner), where, result);
        CheckTexts(*root, shape, where, result);
        if (visit.added) navigator.Close();
    }
}

}  // namespace

LayoutRules::Result LayoutRules::Check(const std::filesystem::path& contentDir) {
    Result result;
    RegisterGame();
    for (const ScreenShape& shape : kScreenShapes) CheckShape(contentDir, shape, result);
    EngineHost::ClearGameRegistration();
    return result;
}

}  // namespace nf::content
