#pragma once

namespace nf {

// The player's control mode, stored under "ToggleMode": 1 is easy control (the default), any other
// value drag control.
class ControlModePreference {
public:
    static bool IsEasyControl();
    static void SetEasyControl(bool easy);
};

}  // namespace nf
