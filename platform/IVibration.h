#pragma once

namespace nf {

// The device's vibration motor.
class IVibration {
public:
    static constexpr int kPulseMilliseconds = 25;

    virtual ~IVibration() = default;
    // One pulse of kPulseMilliseconds where the device can rumble; nothing otherwise.
    virtual void Vibrate() = 0;
};

}  // namespace nf
