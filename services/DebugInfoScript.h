#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

class Button;
class GameObject;
class ShowDirectInfo;
class Text;
class Toggle;

// The debug menu of development builds: opened from a small on-screen button; a frame-rate readout,
// fast-forward (the time scale cycles 1 → 3 → 5 → 7 → 1), a test interstitial (whatever the pacing) and
// a test rewarded video whose answer shows on the direct-info line. Put it on an object with DebugSwitchActive.
class DebugInfoScript : public Behaviour {
    NF_COMPONENT(DebugInfoScript)
public:
    static constexpr float kFastForwardStep = 2;
    static constexpr float kFastForwardLimit = 8;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void ToggleMenu(bool on);
    void ToggleFPS(bool on);
    // Ignores its flag: adds kFastForwardStep to the time scale, back to 1 from kFastForwardLimit on.
    void ToggleFastForward(bool on);

    Ref<Text> fps;
    Ref<GameObject> debugMenu;
    float m_refreshTime = 0.5f;
    bool showFps = false;

    // The menu's controls.
    Ref<Button> m_OpenButton;
    Ref<Button> m_CloseButton;
    Ref<Toggle> m_FpsToggle;
    Ref<Button> m_FastForwardButton;
    Ref<Text> m_FastForwardLabel;
    Ref<Button> m_TestVideoButton;
    Ref<Button> m_TestInterstitialButton;
    Ref<ShowDirectInfo> m_Info;

private:
    void ShowTimeScale();
    void WatchTestVideo();
    void ShowTestInterstitial();

    int m_frameCounter = 0;
    float m_timeCounter = 0;
    float m_lastFramerate = 0;
};

}  // namespace nf
