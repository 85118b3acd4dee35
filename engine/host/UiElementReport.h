#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/UiElementInfo.h"

namespace nf {

class EventSystem;
class GameObject;

// The visible UI elements of the event system, each with the screen it belongs to, as the automation
// driver reports them. Screens are given bottom to top as (name, root object).
class UiElementReport {
public:
    struct ScreenRoot {
        std::string name;
        const GameObject* root = nullptr;
    };
    struct Element {
        UiElementInfo info;
        std::string screen;    // empty for objects outside every screen (kept objects, the shield)
        int screenIndex = -1;  // bottom to top; -1 outside every screen
    };

    UiElementReport(EventSystem& events, const std::vector<ScreenRoot>& screens);

    const std::vector<Element>& elements() const { return m_Elements; }
    // The interactable element called `name` on the topmost screen that has one; within a screen, the
    // one drawn last. Elements outside every screen count as below the screens.
    std::optional<Element> FindTappable(const std::string& name) const;

    static nlohmann::json ToJson(const Element& e);

private:
    std::vector<Element> m_Elements;
};

}  // namespace nf
