#pragma once
#include <optional>
#include <string>

#include "engine/ui/Rect.h"

namespace nf {

class Canvas;
class GameObject;

// A visible UI element as the automation driver lists it.
struct UiElementInfo {
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;   // its root canvas
    std::string name;           // the object's name
    std::string type;           // "Button", "Toggle", "Slider", "ScrollRect", "Text" or "Image"
    std::string text;           // a text's words without colour tags; a control's label (its first text)
    std::string textId;         // the catalogue id of that text, the same in every language (empty: none)
    bool interactable = false;  // a control that takes touches now
    std::optional<bool> isOn;   // toggles
    std::optional<float> value; // sliders
    Rect rect;                  // its visible part in screen pixels, origin bottom-left
};

}  // namespace nf
