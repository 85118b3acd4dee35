/*
 * Calls the page's navigator.vibrate through inline JavaScript, skipping it while the browser
 * reports that no user gesture has happened yet.
 */
#include "app/BrowserVibration.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, nf_vibrate, (int milliseconds), {
    const activation = navigator.userActivation;
    if (navigator.vibrate && (!activation || activation.hasBeenActive)) navigator.vibrate(milliseconds);
});
// clang-format on

namespace nf {

void BrowserVibration::Vibrate() { nf_vibrate(kPulseMilliseconds); }

}  // namespace nf
