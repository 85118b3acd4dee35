/*
 * Keeps the wanted line in currentText and copies it to a Text component that is either bound or
 * found at start. Text set before Start is therefore not lost: it is stored, and Start writes it
 * out.
 */
#include "services/ShowDirectInfo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/template/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace nf {

NF_REGISTER_COMPONENT(ShowDirectInfo)

void ShowDirectInfo::Fields(FieldVisitor& v) {
    v.Field("m_Canvas", m_Canvas);
    v.Field("m_Text", m_Text);
    v.Field("canvasPrefab", canvasPrefab);
}

void ShowDirectInfo::Start() {
    if (!m_Canvas && !canvasPrefab.empty()) {
        if (GameObject* placed = Instantiate(canvasPrefab, &transform(), world()))
            m_Canvas.Reset(placed->GetComponentInChildren<Canvas>(true));
        else
            Log::Error("ShowDirectInfo: the canvas template {} could not be placed", canvasPrefab);
    }
    // Searched after the canvas is placed under this object, so a text inside the template can be
    // found. With none, the line stays stored but undrawn.
    if (!m_Text) {
        const auto texts = gameObject().GetComponentsInChildren<Text>(true);
        if (!texts.empty()) m_Text.Reset(texts.front());
    }
    if (m_Text) m_Text->text = currentText;
}

void ShowDirectInfo::SetText(const std::string& text) {
    if (text == currentText) return;
    currentText = text;
    if (m_Text) m_Text->text = currentText;
}

}  // namespace nf
