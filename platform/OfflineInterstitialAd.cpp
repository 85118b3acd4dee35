/*
 * Runs a single-use full-screen ad: a load must succeed before Show hands the ad to the network,
 * and after Show or Destroy no further load starts.
 */
#include "platform/OfflineInterstitialAd.h"

#include <utility>

#include "platform/OfflineAdNetwork.h"

namespace nf {

OfflineInterstitialAd::OfflineInterstitialAd(OfflineAdNetwork& network, std::string unitId)
    : OfflineAdObject(network), m_UnitId(std::move(unitId)) {}

// The network may already be gone, so the pointer is tested first.
OfflineInterstitialAd::~OfflineInterstitialAd() {
    if (OfflineAdNetwork* n = network()) n->DropFullScreen(this);
}

void OfflineInterstitialAd::LoadAd() {
    if (!m_Used) BeginLoad(&OfflineAdBehaviour::FillsDisplayAds, OnAdLoaded, OnAdFailedToLoad);
}

void OfflineInterstitialAd::Show() {
    OfflineAdNetwork* n = network();
    if (!n || !isLoaded()) return;
    EndLoad();
    m_Used = true;
    OfflineAdNetwork::FullScreenAd ad;
    ad.kind = OfflineAdDisplay::FullScreen::Interstitial;
    ad.owner = this;
    ad.length = OfflineAdNetwork::kInterstitialCloseDelaySeconds;
    // Captures the network and a raiser taken now rather than this ad, so the callback itself
    // reads no member when the close is reported.
    ad.onClose = [n, raise = OnAdClosed.Raiser()](bool) { n->Raise(raise); };
    n->ShowFullScreen(std::move(ad));
}

void OfflineInterstitialAd::Destroy() {
    m_Used = true;
    EndLoad();
    if (OfflineAdNetwork* n = network()) n->DropFullScreen(this);
}

}  // namespace nf
