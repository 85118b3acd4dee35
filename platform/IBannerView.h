#pragma once
#include <string>

#include "platform/AdEvent.h"

namespace nf {

// A banner of the ad network at the standard size at the bottom of the screen. A loaded banner is
// visible without a Show call.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Removes the banner; the object does nothing afterwards.
    virtual void Destroy() = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;  // the reason
};

}  // namespace nf
