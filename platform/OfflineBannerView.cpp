/*
 * Registers a banner with its ad network on construction and removes it on destruction if the
 * network is still there; Destroy closes the banner to further loads.
 */
#include "platform/OfflineBannerView.h"

#include <utility>

#include "platform/OfflineAdNetwork.h"

namespace nf {

OfflineBannerView::OfflineBannerView(OfflineAdNetwork& network, std::string unitId)
    : OfflineAdObject(network), m_UnitId(std::move(unitId)) {
    network.AddBanner(*this);
}

OfflineBannerView::~OfflineBannerView() {
    if (OfflineAdNetwork* n = network()) n->RemoveBanner(*this);
}

void OfflineBannerView::LoadAd() {
    if (!m_Destroyed) BeginLoad(&OfflineAdBehaviour::FillsDisplayAds, OnAdLoaded, OnAdFailedToLoad);
}

void OfflineBannerView::Destroy() {
    m_Destroyed = true;
    EndLoad();
}

}  // namespace nf
