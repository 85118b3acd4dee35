#pragma once
#include <any>
#include <optional>
#include <string>

#include "data/SceneNames.h"
#include "engine/core/Ref.h"
#include "ui/AnimatedScreenController.h"
#include "ui/PopupData.h"

namespace nf {

class GameObject;
class Text;

// The "Popup" screen, always added on top of another: a message with an OK button, or a question with
// Yes and No. The answer is the last button tapped before the popup has gone; its callback runs only
// once the navigator has finished hiding the popup, so a callback that opens another screen does so
// with the popup already gone. The back key answers like No.
//
// Data object: a PopupData. Without one the popup shows as authored and answers nothing.
class PopupController : public AnimatedScreenController {
    NF_COMPONENT(PopupController)
public:
    static constexpr const char* POPUP_SCENE_NAME = SceneNames::Popup;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    std::string SceneName() const override { return POPUP_SCENE_NAME; }
    void OnActive(std::any data) override;
    void OnHidden() override;
    void OnKeyBack() override;

    // The OK and Yes buttons.
    virtual void OkButtonTap();
    // The No button.
    virtual void CancelButtonTap();

    Ref<Text> m_Title;
    Ref<Text> m_Text;
    Ref<GameObject> m_OkButton;
    Ref<GameObject> m_YesButton;
    Ref<GameObject> m_NoButton;

    const std::optional<PopupData>& popupData() const { return m_PopupData; }

private:
    void Answer(bool ok);

    std::optional<PopupData> m_PopupData;
    bool m_OkTapped = false;
};

}  // namespace nf
