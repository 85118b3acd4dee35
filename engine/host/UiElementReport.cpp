/*
 * Takes a snapshot of the visible UI elements, finds the screen each one belongs to, and offers
 * lookup by name and a JSON form. The constructor does the matching once; later changes in the UI
 * do not show in an existing report.
 */
#include "engine/host/UiElementReport.h"

#include "engine/host/DriverState.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace nf {

UiElementReport::UiElementReport(EventSystem& events, const std::vector<ScreenRoot>& screens) {
    for (UiElementInfo& info : events.VisibleElements()) {
        Element e{std::move(info), {}, -1};
        // Goes from the top screen down and stops at the first root that holds the object. An
        // element under no root keeps index -1 and an empty name.
        for (int i = static_cast<int>(screens.size()) - 1; i >= 0; --i) {
            const GameObject* root = screens[static_cast<std::size_t>(i)].root;
            if (root && e.info.object->transform().IsChildOf(&root->transform())) {
                e.screen = screens[static_cast<std::size_t>(i)].name;
                e.screenIndex = i;
                break;
            }
        }
        m_Elements.push_back(std::move(e));
    }
}

std::optional<UiElementReport::Element> UiElementReport::FindTappable(const std::string& name) const {
    // The >= lets a later element win a tie: matches with screen indices 1, 0, 1 give the third.
    const Element* best = nullptr;
    for (const Element& e : m_Elements)
        if (e.info.name == name && e.info.interactable && (!best || e.screenIndex >= best->screenIndex)) best = &e;
    if (!best) return std::nullopt;
    return *best;
}

nlohmann::json UiElementReport::ToJson(const Element& e) {
    const Rect& r = e.info.rect;
    nlohmann::json j = {{"name", e.info.name},
                        {"screen", e.screen.empty() ? nlohmann::json(nullptr) : nlohmann::json(e.screen)},
                        {"type", e.info.type},
                        {"interactable", e.info.interactable},
                        {"rect", {DriverState::Number(r.x), DriverState::Number(r.y), DriverState::Number(r.width),
                                  DriverState::Number(r.height)}}};
    // A "Text" element reports its text even when empty; other types leave the member out.
    if (!e.info.text.empty() || e.info.type == "Text") j["text"] = e.info.text;
    if (!e.info.textId.empty()) j["textId"] = e.info.textId;
    if (e.info.isOn) j["isOn"] = *e.info.isOn;
    if (e.info.value) j["value"] = DriverState::Number(*e.info.value);
    return j;
}

}  // namespace nf
