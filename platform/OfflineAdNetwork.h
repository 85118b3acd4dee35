#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdWorker.h"
#include "platform/IAdNetwork.h"
#include "platform/OfflineAdBehaviour.h"
#include "platform/OfflineAdDisplay.h"

namespace nf {

class OfflineBannerView;
class OfflineRewardBasedVideoAd;

// The ad network on this machine: house ads the game draws itself (see Display). Loads answer after
// behaviour().loadSeconds, filled or not; a rewarded video plays for videoSeconds and is watched or
// closed early; an interstitial's close button can be tapped after kInterstitialCloseDelaySeconds.
//
// Its clock is the real time the game hands to Advance once a frame, so scripted runs repeat exactly.
// Every event is raised on the network's worker thread. Advance first waits (briefly, bounded by
// kHandOverLimit) until the events of earlier frames have been raised, so an event falls due in a
// known frame; the game itself never waits for a load or a video.
//
// Main thread only, apart from the events.
class OfflineAdNetwork final : public IAdNetwork {
public:
    static constexpr float kInterstitialCloseDelaySeconds = 2.0f;
    static constexpr const char* kNoFill = "No fill";
    static constexpr std::chrono::milliseconds kHandOverLimit{50};

    explicit OfflineAdNetwork(OfflineAdBehaviour behaviour = {});
    ~OfflineAdNetwork() override;

    void Initialize(const std::string& appId) override;
    std::shared_ptr<IRewardBasedVideoAd> RewardBasedVideo() override;
    std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<IBannerView> CreateBanner(const std::string& unitId) override;

    const OfflineAdBehaviour& behaviour() const { return m_Behaviour; }
    void SetBehaviour(const OfflineAdBehaviour& behaviour) { m_Behaviour = behaviour; }
    const std::optional<std::string>& appId() const { return m_AppId; }

    // One frame of real time: due loads answer, the video plays on.
    void Advance(float realSeconds);
    OfflineAdDisplay Display() const;
    // The close button of the full-screen ad; false when none shows or it cannot be tapped yet.
    bool PressClose();

    // The installed ad network when it is this offline one, else null.
    static OfflineAdNetwork* Installed();

    // For the ad objects.
    struct FullScreenAd {
        OfflineAdDisplay::FullScreen kind = OfflineAdDisplay::FullScreen::None;
        const void* owner = nullptr;
        float length = 0;  // video length, or the delay before the close button works
        std::function<void()> onEnd;
        std::function<void(bool watchedToEnd)> onClose;
    };
    // Calls `fn` after `seconds` of the network's clock, unless `owner` has gone by then.
    void After(float seconds, std::weak_ptr<void> owner, std::function<void()> fn);
    // Raises an event on the worker thread.
    void Raise(std::function<void()> raise) { m_Worker.Post(std::move(raise)); }
    void ShowFullScreen(FullScreenAd ad);
    // Takes the full-screen ad of `owner` off the screen without closing it (its object was destroyed).
    void DropFullScreen(const void* owner);
    void AddBanner(const OfflineBannerView& banner);
    void RemoveBanner(const OfflineBannerView& banner);
    // Expires with the network.
    std::weak_ptr<void> aliveToken() const { return m_Alive; }

private:
    struct Timer {
        double due;
        uint64_t order;
        std::weak_ptr<void> owner;
        std::function<void()> fn;
    };
    struct Showing {
        FullScreenAd ad;
        double elapsed = 0;
        bool ended = false;
    };

    OfflineAdBehaviour m_Behaviour;
    std::optional<std::string> m_AppId;
    double m_Clock = 0;
    uint64_t m_NextTimer = 0;
    std::vector<Timer> m_Timers;
    std::optional<Showing> m_Showing;
    std::vector<const OfflineBannerView*> m_Banners;
    std::shared_ptr<OfflineRewardBasedVideoAd> m_Video;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
    AdWorker m_Worker;  // last: joined first, while the rest is still there
};

}  // namespace nf
