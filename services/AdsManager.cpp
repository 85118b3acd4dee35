/*
 * Runs banners, interstitials and rewarded videos on top of the ad network. Awake claims the
 * single instance and reads the ids; Start subscribes to the video and preloads ads. A request to
 * show a full-screen ad plays it if it is loaded; otherwise it raises the loading screen, waits
 * for the load event and asks again. Load and close events pass through OnMainThread, so their
 * handlers may touch plain fields. The pacing rests on `time`, which stands still while showingAds
 * is set.
 */
#include "services/AdsManager.h"

#include "data/CollectionProgress.h"
#include "data/Const.h"
#include "data/ContentError.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/navigation/ScreenNavigator.h"
#include "platform/Platform.h"
#include "ui/PopupController.h"
#include "ui/PopupData.h"

namespace nf {

NF_REGISTER_COMPONENT(AdsManager)

namespace {

// A handler of an event with a reason that ignores the reason.
std::function<void(const std::string&)> IgnoringReason(std::function<void()> handler) {
    return [handler = std::move(handler)](const std::string&) { handler(); };
}

}  // namespace

void AdsManager::Fields(FieldVisitor& v) { v.Field("m_ShowBannerOnStart", m_ShowBannerOnStart); }

void AdsManager::Awake() {
    if (!ClaimPersistentInstance(instance, *this)) return;
    try {
        const BuildSettings& settings = Const::Settings();
        appId = settings.ad_app_id;
        bannerId = settings.ad_banner_unit_id;
        videoId = settings.ad_rewarded_unit_id;
        interstitialId = settings.ad_interstitial_unit_id;
    } catch (const ContentError& e) {
        // Without settings the ids keep the values they had, and Start still runs with them.
        Log::Error("AdsManager: no ad network ids: {}", e.what());
    }
}

void AdsManager::Start() {
    if (instance.Get() != this) return;  // a later copy, destroyed at the end of this frame
    // m_Self and m_Dispatcher must be set before the first OnMainThread call below, which copies
    // both into the handler it returns.
    m_Self.Reset(this);
    m_Dispatcher = world().GetSystem<MainThreadDispatcher>();
    if (!m_Dispatcher) m_Dispatcher = &world().AddSystem<MainThreadDispatcher>();

    IAdNetwork& network = Platform::Ads();
    network.Initialize(appId);
    rewardBasedVideo = network.RewardBasedVideo();
    m_Video.closed = rewardBasedVideo->OnAdClosed.Subscribe(OnMainThread(&AdsManager::HandleVideoClosed));
    // Any thread: only the atomic flag.
    m_VideoCompleted = rewardBasedVideo->OnAdCompleted.Subscribe([this] { reward.store(true); });
    // Either event alone counts as earned, in whichever order they come. The flag is read only
    // once the video has closed.
    m_VideoRewarded = rewardBasedVideo->OnAdRewarded.Subscribe([this] { reward.store(true); });
    if (m_ShowBannerOnStart) RequestBanner();
    RequestInterstitial();
    LoadVideo();
}

void AdsManager::Update() {
    // `time` and interstitialTime both start at 0, so the first paced interstitial also waits for
    // TIME_BETWEEN_ADS of play.
    if (!showingAds) time += world().time().deltaTime;
}

void AdsManager::OnDestroy() {
    // Unsubscribing waits for a handler running on the network's thread, so none runs after this.
    DestroyBanner();
    DestroyInterstitial();
    // Null in a copy whose Start returned early: it subscribed to nothing, so there is nothing to
    // undo.
    if (rewardBasedVideo) {
        UnsubscribeVideoLoad();
        rewardBasedVideo->OnAdClosed.Unsubscribe(m_Video.closed);
        rewardBasedVideo->OnAdCompleted.Unsubscribe(m_VideoCompleted);
        rewardBasedVideo->OnAdRewarded.Unsubscribe(m_VideoRewarded);
        // Drops only this reference. The video object is shared, so unlike the banner and the
        // interstitial it gets no Destroy call.
        rewardBasedVideo.reset();
    }
}

// The returned function may run on the network's thread, so it only queues. The weak check through
// self.Get() happens later on the main thread, where a manager destroyed between the event and its
// turn in the queue is skipped. It captures copies of the fields instead of `this` for the same
// reason.
std::function<void()> AdsManager::OnMainThread(void (AdsManager::*work)()) {
    return [dispatcher = m_Dispatcher, self = m_Self, work] {
        dispatcher->Enqueue([self, work] {
            if (AdsManager* manager = self.Get()) (manager->*work)();
        });
    };
}

void AdsManager::SetLoading(bool on) {
    ScreenNavigator::Of(world()).ShowLoading(on);
}

// --- Static operations -------------------------------------------------------------------------------

void AdsManager::Reward(BoolDelegate onFinish) {
    if (AdsManager* manager = instance.Get()) manager->ShowRewardBasedVideo(std::move(onFinish));
}

bool AdsManager::Interstitial(const CollectionProgress& progress) {
    if (!instance) return false;
    const bool qualifies = progress.series_type == SeriesType::Daily ||
                           progress.collection_id >= Const::ADS_STAGE_INDEX || progress.HasCompleted();
    return qualifies && Interstitial();
}

bool AdsManager::Interstitial() {
    AdsManager* manager = instance.Get();
    if (!manager || manager->time - manager->interstitialTime < Const::TIME_BETWEEN_ADS) return false;
    // interstitialTime moves only when an ad is really shown, so a call that first has to load, or
    // that NoAds stops, returns true without restarting the pacing.
    manager->ShowInterstitial();
    return true;
}

// --- Interstitial ------------------------------------------------------------------------------------

void AdsManager::ShowInterstitial() {
    if (NoAds()) return;
    if (interstitial && interstitial->IsLoaded()) {
        showingAds = true;
        // The clock stops with showingAds, so the length of the ad does not count. If an ad shows
        // at 100 and stays for 30 seconds, `time` is still 100 when it closes.
        interstitialTime = time;
        interstitial->Show();
        return;
    }
    SetLoading(true);
    RequestInterstitial();
    if (!interstitial) return;
    // Drops the handlers of an earlier wait, so the two tokens stand for one pair at a time.
    UnsubscribeInterstitialShow();
    m_Interstitial.loaded = interstitial->OnAdLoaded.Subscribe(OnMainThread(&AdsManager::HandleInterstitialShowLoaded));
    m_Interstitial.failed =
        interstitial->OnAdFailedToLoad.Subscribe(IgnoringReason(OnMainThread(&AdsManager::HandleInterstitialShowFailed)));
}

// Ends the wait before asking again, so a later load event cannot trigger a second show.
// ShowInterstitial then normally finds the ad loaded, and it asks NoAds once more, since the
// answer may have changed meanwhile.
void AdsManager::HandleInterstitialShowLoaded() {
    UnsubscribeInterstitialShow();
    SetLoading(false);
    ShowInterstitial();
}

// Gives up quietly, without the popup a failed video brings. The failed object stays until the
// next RequestInterstitial, which replaces an ad that is not loaded.
void AdsManager::HandleInterstitialShowFailed() {
    UnsubscribeInterstitialShow();
    SetLoading(false);
}

void AdsManager::UnsubscribeInterstitialShow() {
    if (!interstitial) return;
    interstitial->OnAdLoaded.Unsubscribe(m_Interstitial.loaded);
    interstitial->OnAdFailedToLoad.Unsubscribe(m_Interstitial.failed);
    m_Interstitial.loaded = m_Interstitial.failed = 0;
}

void AdsManager::RequestInterstitial() {
    if (NoAds()) return;
    if (interstitial) {
        // A loaded ad is kept for the next show; one still loading or failed is thrown away and
        // requested afresh.
        if (interstitial->IsLoaded()) return;
        DestroyInterstitial();
    }
    interstitial = Platform::Ads().CreateInterstitial(interstitialId);
    interstitial->LoadAd();
    m_Interstitial.closed = interstitial->OnAdClosed.Subscribe(OnMainThread(&AdsManager::HandleInterstitialClosed));
}

// An interstitial object is shown once. Closing it restarts the ad clock, destroys it and preloads
// its successor.
void AdsManager::HandleInterstitialClosed() {
    showingAds = false;
    DestroyInterstitial();
    RequestInterstitial();
}

void AdsManager::DestroyInterstitial() {
    if (!interstitial) return;
    // The handlers come off while the object still exists; after reset there would be nothing left
    // to unsubscribe from.
    UnsubscribeInterstitialShow();
    interstitial->OnAdClosed.Unsubscribe(m_Interstitial.closed);
    m_Interstitial.closed = 0;
    interstitial->Destroy();
    interstitial.reset();
}

// --- Rewarded video ----------------------------------------------------------------------------------

void AdsManager::ShowRewardBasedVideo(BoolDelegate onVideoCompleted) {
    // A null argument keeps the stored callback, which is how HandleVideoLoaded repeats the
    // request. A new callback replaces one still waiting.
    if (onVideoCompleted) adsVideoRewardedCallback = std::move(onVideoCompleted);
    if (!rewardBasedVideo) return;
    if (rewardBasedVideo->IsLoaded()) {
        // Cleared before Show, so the reward of an earlier video cannot count for this one.
        reward.store(false);
        showingAds = true;
        rewardBasedVideo->Show();
        return;
    }
    SetLoading(true);
    // A second request during a load would otherwise leave the first pair of handlers subscribed
    // with their tokens overwritten.
    UnsubscribeVideoLoad();
    m_Video.loaded = rewardBasedVideo->OnAdLoaded.Subscribe(OnMainThread(&AdsManager::HandleVideoLoaded));
    m_Video.failed =
        rewardBasedVideo->OnAdFailedToLoad.Subscribe(IgnoringReason(OnMainThread(&AdsManager::HandleVideoFailedToLoad)));
    // Loading starts after the handlers are in place, so even an immediate answer reaches them.
    LoadVideo();
}

void AdsManager::LoadVideo() {
    if (rewardBasedVideo) rewardBasedVideo->LoadAd(videoId);
}

void AdsManager::UnsubscribeVideoLoad() {
    rewardBasedVideo->OnAdLoaded.Unsubscribe(m_Video.loaded);
    rewardBasedVideo->OnAdFailedToLoad.Unsubscribe(m_Video.failed);
    m_Video.loaded = m_Video.failed = 0;
}

void AdsManager::HandleVideoLoaded() {
    UnsubscribeVideoLoad();
    SetLoading(false);
    ShowRewardBasedVideo(nullptr);
}

// Tells the player with a popup and does not call the stored callback, which stays until a later
// request replaces it or a closed video answers it.
void AdsManager::HandleVideoFailedToLoad() {
    UnsubscribeVideoLoad();
    SetLoading(false);
    ScreenNavigator::Of(world()).Add(PopupController::POPUP_SCENE_NAME, PopupData(kNoVideoText, PopupType::OK, nullptr, nullptr));
}

void AdsManager::HandleVideoClosed() {
    showingAds = false;
    // The reward event may come after the close event. If the flag is already set, the answer goes
    // out at once; if not, the loading screen covers the grace period. A reward arriving one
    // second into the two is still answered at the end of them, because nothing cuts the wait
    // short.
    if (reward.load()) {
        CallVideoRewared();
        return;
    }
    SetLoading(true);
    Invoke(kCallVideoRewared, kLateRewardGraceSeconds, [this] { CallVideoRewared(); });
}

void AdsManager::CallVideoRewared() {
    SetLoading(false);
    if (adsVideoRewardedCallback) {
        const bool earned = reward.load();
        // The callback is moved out and the field cleared before the call, so a callback that
        // requests another video can store a new one without losing it.
        BoolDelegate callback = std::move(adsVideoRewardedCallback);
        adsVideoRewardedCallback = nullptr;
        m_RewardAnswers.push_back(earned);
        callback(earned);
    }
    // Preloads the next video, whether or not a callback was waiting.
    LoadVideo();
}

std::vector<bool> AdsManager::TakeRewardAnswers() {
    std::vector<bool> answers;
    // The swap leaves the member empty, so each answer is handed out once.
    answers.swap(m_RewardAnswers);
    return answers;
}

// --- Banner ------------------------------------------------------------------------------------------

void AdsManager::RequestBanner() {
    if (bannerView) return;
    bannerView = Platform::Ads().CreateBanner(bannerId);
    m_BannerFailed =
        bannerView->OnAdFailedToLoad.Subscribe(IgnoringReason(OnMainThread(&AdsManager::HandleBannerFailedToLoad)));
    bannerView->LoadAd();
}

// Destroying the failed banner sets bannerView to null, which lets the next ShowBanner request a
// new one.
void AdsManager::HandleBannerFailedToLoad() { DestroyBanner(); }

void AdsManager::DestroyBanner() {
    if (!bannerView) return;
    bannerView->OnAdFailedToLoad.Unsubscribe(m_BannerFailed);
    m_BannerFailed = 0;
    bannerView->Destroy();
    bannerView.reset();
}

void AdsManager::ShowBanner(float delay) {
    if (NoAds()) return;
    // With no banner yet, one is requested and the delay plays no part. For an existing banner the
    // delay runs in game time, which stands still at a timeScale of 0, so a paused game shows it
    // at once.
    if (!bannerView)
        RequestBanner();
    else if (delay > 0 && world().time().timeScale > 0)
        Invoke(kCoShowBanner, delay, [this] { CoShowBanner(); });
    else
        CoShowBanner();
    m_IsShowBanner = true;
}

void AdsManager::CoShowBanner() {
    // Asked again because the answer may have changed during the delay; the banner may also have
    // been destroyed by then.
    if (NoAds()) return;
    if (bannerView) bannerView->Show();
}

void AdsManager::HideBanner() {
    if (NoAds()) return;
    // Without this, a delayed show still pending would bring the banner back after it was hidden.
    CancelInvoke(kCoShowBanner);
    if (bannerView) bannerView->Hide();
    m_IsShowBanner = false;
}

void AdsManager::ResetForTests() {
    instance.Reset();
    appId.clear();
    bannerId.clear();
    videoId.clear();
    interstitialId.clear();
}

}  // namespace nf
