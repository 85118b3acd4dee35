#pragma once
#include <sstream>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

class Canvas;
class Text;

// A line of text shown straight on screen (development aids). At start, without a canvas it places one
// from canvasPrefab as its child, and without a text it takes the first text among its children.
class ShowDirectInfo : public Behaviour {
    NF_COMPONENT(ShowDirectInfo)
public:
    void Fields(FieldVisitor& v) override;
    void Start() override;

    // Shows `text`; the same text again changes nothing.
    void SetText(const std::string& text);
    // Shows the value's text form.
    template <class T>
    void SetText(const T& value) {
        std::ostringstream text;
        text << value;
        SetText(text.str());
    }

    Ref<Canvas> m_Canvas;
    Ref<Text> m_Text;
    std::string canvasPrefab;
    std::string currentText;
};

}  // namespace nf
