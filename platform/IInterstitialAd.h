#pragma once
#include <string>

#include "platform/AdEvent.h"

namespace nf {

// A full-screen ad for one unit id: loaded once, shown once, then destroyed.
class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;

    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded ad over the game; the player closes it (OnAdClosed).
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;  // the reason
    AdEvent<> OnAdClosed;
};

}  // namespace nf
