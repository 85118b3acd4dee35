/*
 * Measures real frame durations as differences between successive steady clock readings.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace nf {

namespace {
double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

RealFrameClock::RealFrameClock() : m_Last(-1) {}

float RealFrameClock::NextFrameSeconds() {
    double now = NowSeconds();
    // A negative m_Last marks the first call, which has no earlier reading to subtract.
    float dt = m_Last < 0 ? 1.0f / 60.0f : static_cast<float>(now - m_Last);
    m_Last = now;
    return dt;
}

}  // namespace nf
