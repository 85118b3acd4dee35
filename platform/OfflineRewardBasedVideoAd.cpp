/*
 * Plays a rewarded video that can be loaded and shown repeatedly, but not loaded while one is
 * showing. Show hands the network two callbacks: the end of the video may pay the reward, and the
 * close reports itself and may pay it later instead.
 */
#include "platform/OfflineRewardBasedVideoAd.h"

#include <utility>

#include "platform/OfflineAdNetwork.h"

namespace nf {

OfflineRewardBasedVideoAd::~OfflineRewardBasedVideoAd() {
    if (OfflineAdNetwork* n = network()) n->DropFullScreen(this);
}

void OfflineRewardBasedVideoAd::LoadAd(const std::string&) {
    if (!m_Showing) BeginLoad(&OfflineAdBehaviour::FillsVideos, OnAdLoaded, OnAdFailedToLoad);
}

void OfflineRewardBasedVideoAd::Show() {
    OfflineAdNetwork* n = network();
    if (!n || !isLoaded()) return;
    EndLoad();
    const OfflineAdBehaviour& behaviour = n->behaviour();
    if (behaviour.off) {
        RaiseReward(*n);
        n->Raise(OnAdClosed.Raiser());
        return;
    }
    m_Showing = true;
    // Copied now, so one showing keeps to one way of paying: either onEnd at the end of the video
    // or Closed after the delay, not both.
    const std::optional<float> lateReward = behaviour.lateRewardSeconds;
    OfflineAdNetwork::FullScreenAd ad;
    ad.kind = OfflineAdDisplay::FullScreen::Rewarded;
    ad.owner = this;
    ad.length = behaviour.videoSeconds;
    if (!lateReward) ad.onEnd = [this, n] { RaiseReward(*n); };
    ad.onClose = [this, n, lateReward](bool watchedToEnd) { Closed(*n, watchedToEnd, lateReward); };
    n->ShowFullScreen(std::move(ad));
}

void OfflineRewardBasedVideoAd::RaiseReward(OfflineAdNetwork& n) {
    n.Raise(OnAdCompleted.Raiser());
    n.Raise(OnAdRewarded.Raiser());
}

void OfflineRewardBasedVideoAd::Closed(OfflineAdNetwork& n, bool watchedToEnd, std::optional<float> lateReward) {
    // Cleared before the closed event is raised, because LoadAd does nothing while it is set and a
    // handler may want to load the next video.
    m_Showing = false;
    n.Raise(OnAdClosed.Raiser());
    // With a late reward of 3, a video watched to its end pays 3 seconds after the close; one
    // closed early schedules nothing.
    if (watchedToEnd && lateReward) n.After(*lateReward, alive(), [this, &n] { RaiseReward(n); });
}

}  // namespace nf
