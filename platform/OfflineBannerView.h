#pragma once
#include <string>

#include "platform/IBannerView.h"
#include "platform/OfflineAdObject.h"

namespace nf {

// A house-ad banner of the offline network: loaded after the load time when the network fills, then
// visible until hidden or destroyed.
class OfflineBannerView final : public IBannerView, private OfflineAdObject {
public:
    OfflineBannerView(OfflineAdNetwork& network, std::string unitId);
    ~OfflineBannerView() override;

    void LoadAd() override;
    void Show() override { m_Hidden = false; }
    void Hide() override { m_Hidden = true; }
    void Destroy() override;

    bool loaded() const { return isLoaded(); }
    bool visible() const { return loaded() && !m_Hidden; }
    const std::string& unitId() const { return m_UnitId; }

private:
    std::string m_UnitId;
    bool m_Hidden = false;
    bool m_Destroyed = false;
};

}  // namespace nf
