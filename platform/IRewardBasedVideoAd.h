#pragma once
#include <string>

#include "platform/AdEvent.h"

namespace nf {

// The ad network's one shared rewarded-video object: load a video for a unit id, show it; the player
// earns the reward by watching it to the end (OnAdCompleted, OnAdRewarded), then closes it (OnAdClosed).
// A video shown is used up: the next needs another LoadAd.
class IRewardBasedVideoAd {
public:
    virtual ~IRewardBasedVideoAd() = default;

    virtual void LoadAd(const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;  // the reason
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdCompleted;
    AdEvent<> OnAdRewarded;
};

}  // namespace nf
