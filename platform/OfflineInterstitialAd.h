#pragma once
#include <string>

#include "platform/IInterstitialAd.h"
#include "platform/OfflineAdObject.h"

namespace nf {

// A full-screen house ad of the offline network, closable kInterstitialCloseDelaySeconds after it shows.
class OfflineInterstitialAd final : public IInterstitialAd, private OfflineAdObject {
public:
    OfflineInterstitialAd(OfflineAdNetwork& network, std::string unitId);
    ~OfflineInterstitialAd() override;

    void LoadAd() override;
    bool IsLoaded() const override { return m_State == State::Loaded; }
    void Show() override;
    void Destroy() override;

private:
    enum class State { Idle, Loading, Loaded, Shown, Destroyed };

    std::string m_UnitId;
    State m_State = State::Idle;
};

}  // namespace nf
