#pragma once
#include "platform/IVibration.h"

namespace nf {

// Vibration where the machine has no rumble device: nothing is felt, the pulses are counted.
class RecordingVibration final : public IVibration {
public:
    void Vibrate() override { ++m_Pulses; }
    int pulseCount() const { return m_Pulses; }

private:
    int m_Pulses = 0;
};

}  // namespace nf
