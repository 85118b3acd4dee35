#include "tools/content/validator/LayoutRules.h"

#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/host/AutomationDriver.h"
#include "engine/host/EngineHost.h"
#include "engine/navigation/Controller.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/ui/Canvas.h"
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
constexpr int kStartFrames = 10 * 60;      // the start screen opens the first level
constexpr int kSettleFrames = 150;         // the screen's show animations end
constexpr int kBannerWaitFrames = 20 * 60;  // the offline banner loads

struct Box {
    float x, y, w, h;
    float right() const { return x + w; }
    float top() const { return y + h; }
};

// A string member of a reported element; empty when it is missing or null (elements outside every screen).
std::string Member(const nlohmann::json& element, const char* key) {
    const auto it = element.find(key);
    return it != element.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Box BoxOf(const nlohmann::json& element) {
    const nlohmann::json& r = element.at("rect");
    return {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>()};
}

std::optional<Box> Banner(const nlohmann::json& ui) {
    for (const nlohmann::json& e : ui)
        if (Member(e, "name") == "Banner" && Member(e, "screen").empty()) return BoxOf(e);
    return std::nullopt;
}

std::string Describe(const char* what, const nlohmann::json& e, const Box& b) {
    char text[200];
    std::snprintf(text, sizeof text, "%s %s (%s) %s at (%.0f, %.0f) size %.0f x %.0f", Member(e, "type").c_str(),
                  Member(e, "name").c_str(), Member(e, "text").c_str(), what, b.x, b.y, b.w, b.h);
    return text;
}

void CheckElements(const nlohmann::json& ui, const std::string& screen, const ScreenShape& shape, const Box& banner,
                   const std::string& where, LayoutRules::Result& result) {
    const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
    const float t = LayoutRules::kEdgeTolerance;
    for (const nlohmann::json& e : ui) {
        if (Member(e, "screen") != screen) continue;
        const Box b = BoxOf(e);
        if (b.w <= 0 || b.h <= 0) continue;
        // A backdrop or shield covers the whole screen, banner included, on purpose.
        if (b.x <= t && b.y <= t && b.right() >= w - t && b.top() >= h - t) continue;
        if (b.x < -t || b.y < -t || b.right() > w + t || b.top() > h + t)
            result.failures.push_back(where + Describe("reaches outside the screen", e, b));
        else if (e.value("interactable", false) && b.y < banner.top() + LayoutRules::kBannerClearance)
            result.failures.push_back(where + Describe("can be tapped within 8 px of the banner", e, b));
        else if (b.y < banner.top() - t)
            result.failures.push_back(where + Describe("lies under the banner", e, b));
    }
}

// The root of the screen `name` (the object that carries its controller); null when it is not open.
GameObject* ScreenRoot(World& world, const std::string& name) {
    for (GameObject* root : world.Roots())
        if (const Controller* c = root->GetComponent<Controller>(); c && c->SceneName() == name) return root;
    return nullptr;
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
    AutomationDriver driver(host, [&host] {
        host.Frame();
        return true;
    });
    std::optional<Box> banner;
    for (const ScreenVisit& visit : kScreens) {
        ScreenNavigator& navigator = host.navigator();
        if (visit.added) navigator.Add(visit.name);
        else if (!onTop(visit.name)) navigator.Load(visit.name);
        for (int frame = 0; frame < kSettleFrames || navigator.busy(); ++frame) host.Frame();
        nlohmann::json state = driver.State();
        for (int frame = 0; !banner && frame < kBannerWaitFrames; frame += 30) {
            banner = Banner(state.at("ui"));
            if (banner) break;
            for (int i = 0; i < 30; ++i) host.Frame();
            state = driver.State();
        }
        const std::string where = shapeName + visit.name + ": ";
        GameObject* root = ScreenRoot(host.world(), visit.name);
        if (!onTop(visit.name) || !root) {
            result.failures.push_back(where + "the screen does not open");
            continue;
        }
        if (!banner) {
            result.failures.push_back(where + "no banner shows to check against");
            return;
        }
        ++result.screensChecked;
        CheckElements(state.at("ui"), visit.name, shape, Banner(state.at("ui")).value_or(*banner), where, result);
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
