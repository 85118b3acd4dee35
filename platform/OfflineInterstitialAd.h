#pragma once
#include <string>

#include "platform/IInterstitialAd.h"
#include "platform/OfflineAdObject.h"

namespace nf {

// A full-screen house ad of the offline network, closable kInterstitialCloseDelaySeconds after it shows.
// Shown once.
class OfflineInterstitialAd final : public IInterstitialAd, private OfflineAdObject {
public:
    OfflineInterstitialAd(OfflineAdNetwork& network, std::string unitId);
    ~OfflineInterstitialAd() override;

    void LoadAd() override;
    bool IsLoaded() const override { return isLoaded(); }
    void Show() override;
    void Destroy() override;

private:
    std::string m_UnitId;
    bool m_Used = false;  // shown or destroyed
};

}  // namespace nf
