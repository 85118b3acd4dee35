#pragma once
#include <memory>
#include <string>

#include "platform/IBannerView.h"
#include "platform/IInterstitialAd.h"
#include "platform/IRewardBasedVideoAd.h"

namespace nf {

// The ad network SDK. Call it on the main thread; its ad objects raise their events on any thread.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void Initialize(const std::string& appId) = 0;
    // The one rewarded-video object. Ad objects may outlive the network; they then do nothing.
    virtual std::shared_ptr<IRewardBasedVideoAd> RewardBasedVideo() = 0;
    virtual std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    // A banner at the standard size at the bottom of the screen.
    virtual std::unique_ptr<IBannerView> CreateBanner(const std::string& unitId) = 0;
};

}  // namespace nf
