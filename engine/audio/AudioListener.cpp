/*
 * Stores the process-wide volume; NaN and infinities become silence.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace nf {

void AudioListener::SetVolume(float volume) {
    s_Volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

}  // namespace nf
