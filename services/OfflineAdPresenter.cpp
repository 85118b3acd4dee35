/*
 * Mirrors the installed offline ad network's display state onto UI objects each frame, and passes
 * presses of the close buttons and the back key on to that network. No ad state is kept here:
 * Present() takes a new copy of the display each time and derives visibility, button state and
 * texts from it. Update() advances the network and handles the back key before it presents, so a
 * change from either shows in the same frame.
 */
#include "services/OfflineAdPresenter.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/OfflineAdNetwork.h"

namespace nf {

NF_REGISTER_COMPONENT(OfflineAdPresenter)

namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text && text->text != value) text->text = value;
}

// Compares the arguments as well as the id: the reward countdown keeps the id "ad.rewardIn" while
// its number changes.
void SetText(const Ref<Text>& text, const LocalText& value) {
    if (text && (text->textId != value.id || text->textArgs != value.args)) text->SetTextId(value);
}

// Rounds up, so 1.2 s left reads 2. The small subtraction absorbs float error: 2.00005 reads 2,
// not 3.
int WholeSecondsLeft(float seconds) { return static_cast<int>(std::ceil(seconds - 1e-4f)); }

}  // namespace

void OfflineAdPresenter::Fields(FieldVisitor& v) {
    v.Field("m_Banner", m_Banner);
    v.Field("m_Interstitial", m_Interstitial);
    v.Field("m_InterstitialClose", m_InterstitialClose);
    v.Field("m_InterstitialCountdown", m_InterstitialCountdown);
    v.Field("m_InterstitialCloseIcon", m_InterstitialCloseIcon);
    v.Field("m_Rewarded", m_Rewarded);
    v.Field("m_RewardedClose", m_RewardedClose);
    v.Field("m_RewardedCountdown", m_RewardedCountdown);
    v.Field("m_RewardedProgress", m_RewardedProgress);
}

void OfflineAdPresenter::Awake() {
    // Looks the network up at each press, so no pointer to a replaced network is held.
    const auto pressClose = [] {
        if (OfflineAdNetwork* network = OfflineAdNetwork::Installed()) network->PressClose();
    };
    for (const Ref<Button>& close : {m_InterstitialClose, m_RewardedClose})
        if (close) close->onClick.AddListener(*this, pressClose);
    Present();
}

void OfflineAdPresenter::Update() {
    if (OfflineAdNetwork* network = OfflineAdNetwork::Installed()) {
        // Unscaled time keeps the ad running when the game's time scale changes.
        network->Advance(world().time().unscaledDeltaTime);
        // The back key belongs to the full-screen ad: it presses its close button, never the screen below.
        Input* input = world().GetSystem<Input>();
        // ConsumeBackKey() comes last, so the key is taken only while a full-screen ad shows and
        // otherwise stays for other readers.
        if (input && network->Display().fullScreen != OfflineAdDisplay::FullScreen::None && input->ConsumeBackKey())
            network->PressClose();
    }
    Present();
}

void OfflineAdPresenter::Present() {
    OfflineAdNetwork* network = OfflineAdNetwork::Installed();
    const OfflineAdDisplay display = network ? network->Display() : OfflineAdDisplay{};
    SetActive(m_Banner, display.bannerVisible);

    const bool interstitial = display.fullScreen == OfflineAdDisplay::FullScreen::Interstitial;
    SetActive(m_Interstitial, interstitial);
    if (interstitial) {
        if (m_InterstitialClose) m_InterstitialClose->SetInteractable(display.closeEnabled);
        SetActive(m_InterstitialCloseIcon, display.closeEnabled);
        SetText(m_InterstitialCountdown, display.closeEnabled ? "" : std::to_string(WholeSecondsLeft(display.secondsLeft)));
    }

    const bool rewarded = display.fullScreen == OfflineAdDisplay::FullScreen::Rewarded;
    SetActive(m_Rewarded, rewarded);
    if (rewarded) {
        SetText(m_RewardedCountdown, display.videoFinished
                                         ? LocalText{"ad.rewardEarned"}
                                         : LocalText{"ad.rewardIn", {std::to_string(WholeSecondsLeft(display.secondsLeft))}});
        // Set without notifying, so drawing progress does not run the slider's change listeners.
        if (m_RewardedProgress) m_RewardedProgress->SetValueWithoutNotify(display.progress);
    }
}

}  // namespace nf
