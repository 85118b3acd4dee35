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

}  // namespace nf
