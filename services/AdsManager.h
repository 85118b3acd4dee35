#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/AdEvent.h"

namespace nf {

class CollectionProgress;
class IBannerView;
class IInterstitialAd;
class IRewardBasedVideoAd;
class MainThreadDispatcher;

// The one place that talks to the ad network (Platform::Ads()): a banner at the bottom of the screen,
// interstitials when the player moves on from the hub (at most one per Const::TIME_BETWEEN_ADS seconds of
// unpaused, ad-free play, and only for progress that qualifies), and rewarded videos for the reward
// screens. The network's events may come on its own thread: the loaded, failed-to-load and closed
// handlers (the banner's failure too) only queue their work on the main-thread dispatcher; the video's
// completed and rewarded events only set the atomic `reward`.
//
// One instance lives across screen changes; later copies destroy themselves. Screens use the static
// Reward and Interstitial, or `instance`.
class AdsManager : public Behaviour {
    NF_COMPONENT(AdsManager)
public:
    using BoolDelegate = std::function<void(bool reward)>;
    using NoAdsDelegate = std::function<bool()>;

    static constexpr const char* kNoVideoText = "popup.noVideo";
    // The grace after a video closed without its reward for a late reward event (game seconds).
    static constexpr float kLateRewardGraceSeconds = 2.0f;
    static constexpr const char* kCallVideoRewared = "CallVideoRewared";
    static constexpr const char* kCoShowBanner = "CoShowBanner";

    static inline Ref<AdsManager> instance;
    // The ad network ids (Settings.json), assigned when the manager is created.
    static inline std::string appId, bannerId, videoId, interstitialId;

    // Plays a rewarded video; later calls onFinish(true) when the reward was earned, onFinish(false) when
    // the video closed without it. Calls nothing when no video can be loaded, or with no manager.
    static void Reward(BoolDelegate onFinish);
    // Shows an interstitial when the progress qualifies (a daily collection, a collection id of at least
    // Const::ADS_STAGE_INDEX, or a completed collection) and the pacing allows; true when the pacing
    // allowed a show.
    static bool Interstitial(const CollectionProgress& progress);
    // The same without the progress test.
    static bool Interstitial();

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RequestBanner();
    void ShowBanner(float delay);
    void HideBanner();
    void DestroyBanner();
    void RequestInterstitial();
    void ShowInterstitial();
    void DestroyInterstitial();
    bool IsDestroyedInterstitial() const { return interstitial == nullptr; }
    void ShowRewardBasedVideo(BoolDelegate onVideoCompleted);

    // The answers given to reward callbacks since the previous call, oldest first (the driver).
    std::vector<bool> TakeRewardAnswers();

    // Optional switch: answering true stops interstitials and banner show/hide (not RequestBanner, not
    // rewarded videos).
    NoAdsDelegate noAds;
    BoolDelegate adsVideoRewardedCallback;
    bool m_ShowBannerOnStart = true;

    std::unique_ptr<IBannerView> bannerView;
    std::unique_ptr<IInterstitialAd> interstitial;
    std::shared_ptr<IRewardBasedVideoAd> rewardBasedVideo;
    std::atomic<bool> reward{false};
    float interstitialTime = 0;  // the ad clock when the last interstitial showed
    float time = 0;              // the ad clock: scaled game time outside full-screen ads
    bool showingAds = false;     // a full-screen ad is on screen

    bool isShowBanner() const { return m_IsShowBanner; }

    static void ResetForTests();

private:
    using Token = AdEvent<>::Token;
    struct Subscription {
        Token loaded = 0, failed = 0, closed = 0;
    };

    bool NoAds() const { return noAds && noAds(); }
    // Queues `work` on the main thread; it runs only while this manager is alive.
    std::function<void()> OnMainThread(void (AdsManager::*work)());
    void SetLoading(bool on);
    void LoadVideo();
    void CoShowBanner();
    void CallVideoRewared();
    void HandleBannerFailedToLoad();
    void HandleInterstitialClosed();
    void HandleInterstitialShowLoaded();
    void HandleInterstitialShowFailed();
    void HandleVideoLoaded();
    void HandleVideoFailedToLoad();
    void HandleVideoClosed();
    void UnsubscribeInterstitialShow();
    void UnsubscribeVideoLoad();

    bool m_IsShowBanner = false;
    MainThreadDispatcher* m_Dispatcher = nullptr;
    Ref<AdsManager> m_Self;  // copied by the network's threads: set once, never changed
    Token m_BannerFailed = 0;
    Subscription m_Interstitial;      // closed: always; loaded and failed: a show waiting for its load
    Subscription m_Video;             // loaded and failed: a show waiting for its load
    Token m_VideoCompleted = 0, m_VideoRewarded = 0;
    std::vector<bool> m_RewardAnswers;
};

}  // namespace nf
