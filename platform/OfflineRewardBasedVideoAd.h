#pragma once
#include <optional>
#include <string>

#include "platform/IRewardBasedVideoAd.h"
#include "platform/OfflineAdObject.h"

namespace nf {

// The offline network's rewarded video: a full-screen countdown of videoSeconds with a close button.
// Watched to the end it raises completed and rewarded then (or, with lateRewardSeconds, that long after
// the close); closed early it earns nothing. With the network off it is granted at once, unseen.
class OfflineRewardBasedVideoAd final : public IRewardBasedVideoAd, private OfflineAdObject {
public:
    explicit OfflineRewardBasedVideoAd(OfflineAdNetwork& network) : OfflineAdObject(network) {}
    ~OfflineRewardBasedVideoAd() override;

    void LoadAd(const std::string& unitId) override;
    bool IsLoaded() const override { return isLoaded(); }
    void Show() override;

private:
    void RaiseReward(OfflineAdNetwork& n);
    void Closed(OfflineAdNetwork& n, bool watchedToEnd, std::optional<float> lateReward);

    bool m_Showing = false;
};

}  // namespace nf
