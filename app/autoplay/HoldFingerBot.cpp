/*
 * Sends one Began for finger 0; m_Down makes each later call return at once.
 */
#include "app/autoplay/HoldFingerBot.h"

#include "engine/input/Input.h"

namespace nf {

void HoldFingerBot::AfterFrame(Input& input, const LevelReading&) {
    if (m_Down) return;
    input.InjectTouch(0, TouchPhase::Began, m_Centre);
    m_Down = true;
}

}  // namespace nf
