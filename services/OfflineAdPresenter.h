#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

class Button;
class GameObject;
class Slider;
class Text;

// Draws what the offline ad network shows (OfflineAdNetwork::Display) as the game's own UI, over every
// screen: the house-ad banner strip at the bottom, the interstitial with its close button that can be
// tapped after a short delay, and the rewarded video with its countdown, progress and close button.
// The back key presses the full-screen ad's close button. It also runs the network: each frame it hands
// it the frame's real time. With another network installed it shows nothing.
class OfflineAdPresenter : public Behaviour {
    NF_COMPONENT(OfflineAdPresenter)
public:
    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    Ref<GameObject> m_Banner;
    Ref<GameObject> m_Interstitial;
    Ref<Button> m_InterstitialClose;
    Ref<Text> m_InterstitialCountdown;  // over the close button until it can be tapped
    Ref<GameObject> m_InterstitialCloseIcon;
    Ref<GameObject> m_Rewarded;
    Ref<Button> m_RewardedClose;
    Ref<Text> m_RewardedCountdown;
    Ref<Slider> m_RewardedProgress;

private:
    void Present();
};

}  // namespace nf
