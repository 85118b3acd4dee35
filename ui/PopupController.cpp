/*
 * Carries a popup from its data to its answer. OnActive keeps a copy of the PopupData and sets up
 * the buttons and text, a tap or the back key records the choice and asks the navigator to close,
 * and OnHidden runs the matching callback. While no data is stored, closing runs nothing.
 */
#include "ui/PopupController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace nf {

NF_REGISTER_COMPONENT(PopupController)

namespace {
// An unassigned button is skipped silently; an assigned object without a Button is logged.
void OnClick(const Ref<GameObject>& button, const Component& owner, std::function<void()> fn) {
    if (!button) return;
    if (auto* b = button->GetComponent<Button>())
        b->onClick.AddListener(owner, std::move(fn));
    else
        Log::Error("PopupController: {} has no Button", button->name);
}
}  // namespace

void PopupController::Fields(FieldVisitor& v) {
    AnimatedScreenController::Fields(v);
    v.Field("m_Title", m_Title);
    v.Field("m_Text", m_Text);
    v.Field("m_OkButton", m_OkButton);
    v.Field("m_YesButton", m_YesButton);
    v.Field("m_NoButton", m_NoButton);
}

void PopupController::Awake() {
    // The lambdas call the virtual tap methods, so a derived class's overrides are reached.
    OnClick(m_OkButton, *this, [this] { OkButtonTap(); });
    OnClick(m_YesButton, *this, [this] { OkButtonTap(); });
    OnClick(m_NoButton, *this, [this] { CancelButtonTap(); });
}

void PopupController::OnActive(std::any data) {
    if (!data.has_value()) {
        m_PopupData.reset();
        return;
    }
    // The pointer form of any_cast gives null on a wrong type instead of throwing.
    const auto* popup = std::any_cast<PopupData>(&data);
    if (!popup) {
        Log::Error("PopupController: the data object is not a PopupData ({})", data.type().name());
        // Clearing keeps an earlier popup's callbacks from running for this one.
        m_PopupData.reset();
        return;
    }
    m_PopupData = *popup;
    const bool ok = popup->type == PopupType::OK;
    if (m_OkButton) m_OkButton->SetActive(ok);
    if (m_YesButton) m_YesButton->SetActive(!ok);
    if (m_NoButton) m_NoButton->SetActive(!ok);
    if (m_Text) m_Text->SetTextId(popup->text);
}

void PopupController::Answer(bool ok) {
    ScreenNavigator::Of(world()).Close();
    m_OkTapped = ok;
}

void PopupController::OkButtonTap() { Answer(true); }

void PopupController::CancelButtonTap() { Answer(false); }

void PopupController::OnKeyBack() { CancelButtonTap(); }

void PopupController::OnHidden() {
    if (!m_PopupData) return;
    // Taken out first, so that the answer runs once even if its callback reaches this popup again.
    PopupData answered = std::move(*m_PopupData);
    m_PopupData.reset();
    // Refers into the local copy, so the running function survives a callback that refills
    // m_PopupData.
    const std::function<void()>& callback = m_OkTapped ? answered.onOk : answered.onCancel;
    if (callback) callback();
}

}  // namespace nf
