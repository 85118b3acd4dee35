#include "platform/OfflineInterstitialAd.h"

#include <utility>

#include "platform/OfflineAdNetwork.h"

namespace nf {

OfflineInterstitialAd::OfflineInterstitialAd(OfflineAdNetwork& network, std::string unitId)
    : OfflineAdObject(network), m_UnitId(std::move(unitId)) {}

OfflineInterstitialAd::~OfflineInterstitialAd() {
    if (OfflineAdNetwork* n = network()) n->DropFullScreen(this);
}

void OfflineInterstitialAd::LoadAd() {
    OfflineAdNetwork* n = network();
    if (!n || m_State != State::Idle) return;
    m_State = State::Loading;
    n->After(n->behaviour().loadSeconds, alive(), [this, n] {
        if (m_State != State::Loading) return;
        if (n->behaviour().fill && !n->behaviour().off) {
            m_State = State::Loaded;
            n->Raise(OnAdLoaded.Raiser());
        } else {
            m_State = State::Idle;
            n->Raise([raise = OnAdFailedToLoad.Raiser()] { raise(OfflineAdNetwork::kNoFill); });
        }
    });
}

void OfflineInterstitialAd::Show() {
    OfflineAdNetwork* n = network();
    if (!n || m_State != State::Loaded) return;
    m_State = State::Shown;
    OfflineAdNetwork::FullScreenAd ad;
    ad.kind = OfflineAdDisplay::FullScreen::Interstitial;
    ad.owner = this;
    ad.length = OfflineAdNetwork::kInterstitialCloseDelaySeconds;
    ad.onClose = [n, raise = OnAdClosed.Raiser()](bool) { n->Raise(raise); };
    n->ShowFullScreen(std::move(ad));
}

void OfflineInterstitialAd::Destroy() {
    m_State = State::Destroyed;
    if (OfflineAdNetwork* n = network()) n->DropFullScreen(this);
}

}  // namespace nf
