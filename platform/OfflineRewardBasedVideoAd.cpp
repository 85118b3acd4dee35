#include "platform/OfflineRewardBasedVideoAd.h"

#include <utility>

#include "platform/OfflineAdNetwork.h"

namespace nf {

OfflineRewardBasedVideoAd::~OfflineRewardBasedVideoAd() {
    if (OfflineAdNetwork* n = network()) n->DropFullScreen(this);
}

void OfflineRewardBasedVideoAd::LoadAd(const std::string&) {
    OfflineAdNetwork* n = network();
    if (!n || m_State != State::Idle) return;
    m_State = State::Loading;
    n->After(n->behaviour().loadSeconds, alive(), [this, n] {
        if (m_State != State::Loading) return;
        if (n->behaviour().fill || n->behaviour().off) {
            m_State = State::Loaded;
            n->Raise(OnAdLoaded.Raiser());
        } else {
            m_State = State::Idle;
            n->Raise([raise = OnAdFailedToLoad.Raiser()] { raise(OfflineAdNetwork::kNoFill); });
        }
    });
}

void OfflineRewardBasedVideoAd::Show() {
    OfflineAdNetwork* n = network();
    if (!n || m_State != State::Loaded) return;
    const OfflineAdBehaviour& behaviour = n->behaviour();
    if (behaviour.off) {
        m_State = State::Idle;
        RaiseReward(*n);
        n->Raise(OnAdClosed.Raiser());
        return;
    }
    m_State = State::Showing;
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
    m_State = State::Idle;
    n.Raise(OnAdClosed.Raiser());
    if (watchedToEnd && lateReward) n.After(*lateReward, alive(), [this, &n] { RaiseReward(n); });
}

}  // namespace nf
