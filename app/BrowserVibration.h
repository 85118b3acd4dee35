#pragma once
#include "platform/IVibration.h"

namespace nf {

// Vibration in the browser: the page's vibration API where the browser has one (phones), nothing where it
// has not. Browsers allow it only once the player has touched the page.
class BrowserVibration final : public IVibration {
public:
    void Vibrate() override;
};

}  // namespace nf
