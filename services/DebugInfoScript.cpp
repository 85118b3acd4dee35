/*
 * Drives the debug menu: Awake wires the controls to the methods, Update measures the frame rate
 * while the readout is on, and the test buttons close the menu before asking AdsManager for an ad.
 * The speed label is rewritten from the world's time scale after each change made here and each
 * time the menu opens or closes, so it also picks up changes made elsewhere.
 */
#include "services/DebugInfoScript.h"

#include <charconv>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/AdsManager.h"
#include "services/ShowDirectInfo.h"

namespace nf {

NF_REGISTER_COMPONENT(DebugInfoScript)

namespace {

// The shortest text that reads back as `value` ("59.5", "60").
std::string ShortNumber(float value) {
    // to_chars writes no terminating zero, so the string is built from the end pointer. The
    // shortest form of a float fits easily in 32 characters.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

void DebugInfoScript::Fields(FieldVisitor& v) {
    v.Field("fps", fps);
    v.Field("debugMenu", debugMenu);
    v.Field("m_refreshTime", m_refreshTime);
    v.Field("m_OpenButton", m_OpenButton);
    v.Field("m_CloseButton", m_CloseButton);
    v.Field("m_FpsToggle", m_FpsToggle);
    v.Field("m_FastForwardButton", m_FastForwardButton);
    v.Field("m_FastForwardLabel", m_FastForwardLabel);
    v.Field("m_TestVideoButton", m_TestVideoButton);
    v.Field("m_TestInterstitialButton", m_TestInterstitialButton);
    v.Field("m_Info", m_Info);
}

void DebugInfoScript::Awake() {
    if (m_OpenButton) m_OpenButton->onClick.AddListener(*this, [this] { ToggleMenu(true); });
    if (m_CloseButton) m_CloseButton->onClick.AddListener(*this, [this] { ToggleMenu(false); });
    if (m_FpsToggle) m_FpsToggle->onValueChanged.AddListener(*this, [this](bool on) { ToggleFPS(on); });
    if (m_FastForwardButton) m_FastForwardButton->onClick.AddListener(*this, [this] { ToggleFastForward(true); });
    if (m_TestVideoButton) m_TestVideoButton->onClick.AddListener(*this, [this] { WatchTestVideo(); });
    if (m_TestInterstitialButton)
        m_TestInterstitialButton->onClick.AddListener(*this, [this] { ShowTestInterstitial(); });
    ShowTimeScale();
}

void DebugInfoScript::ToggleMenu(bool on) {
    if (debugMenu) debugMenu->SetActive(on);
    ShowTimeScale();
}

void DebugInfoScript::ToggleFPS(bool on) {
    showFps = on;
    // Update stops writing once the readout is off, so the old text has to be removed here.
    if (fps) fps->text.clear();
}

void DebugInfoScript::ToggleFastForward(bool) {
    // A reference to the world's own time scale, so the change applies to the whole game. From 7
    // the step gives 9, which is past the limit of 8, and the scale returns to 1.
    float& scale = world().time().timeScale;
    scale += kFastForwardStep;
    if (scale >= kFastForwardLimit) scale = 1;
    ShowTimeScale();
}

void DebugInfoScript::Update() {
    if (!showFps) return;
    if (m_timeCounter < m_refreshTime) {
        ++m_frameCounter;
        m_timeCounter += world().time().deltaTime;
    } else {
        // Frames divided by the time they took: 30 frames over 0.5 seconds give 60. The frame that
        // does this division is itself not counted. A positive m_refreshTime keeps the divisor
        // above zero.
        m_lastFramerate = static_cast<float>(m_frameCounter) / m_timeCounter;
        m_frameCounter = 0;
        m_timeCounter = 0;
    }
    if (fps) fps->text = "FPS: " + ShortNumber(m_lastFramerate) + ", Monster spawned: 0";
}

void DebugInfoScript::ShowTimeScale() {
    if (m_FastForwardLabel) m_FastForwardLabel->text = "SPEED x" + ShortNumber(world().time().timeScale);
}

void DebugInfoScript::WatchTestVideo() {
    ToggleMenu(false);
    // Captures the Ref rather than `this`, because the answer comes after the video, when the menu
    // or the line may be gone.
    AdsManager::Reward([info = m_Info](bool reward) {
        if (ShowDirectInfo* line = info.Get()) line->SetText(reward ? "Test video: reward earned" : "Test video: no reward");
    });
}

void DebugInfoScript::ShowTestInterstitial() {
    ToggleMenu(false);
    // Skips the pacing test but not NoAds. A shown ad still stamps interstitialTime, so it delays
    // the next paced one.
    if (AdsManager* ads = AdsManager::instance.Get()) ads->ShowInterstitial();
}

}  // namespace nf
