/*
 * Turns the stored control mode into a bool and back: only exactly 1 reads as easy, and drag
 * writes 0.
 */
#include "gameplay/ControlModePreference.h"

#include "data/GamePreferences.h"

namespace nf {

namespace {
constexpr int kEasyControl = 1;
}

bool ControlModePreference::IsEasyControl() {
    return GamePreferences::Get(StoredKeys::ControlMode) == kEasyControl;
}

void ControlModePreference::SetEasyControl(bool easy) {
    GamePreferences::Set(StoredKeys::ControlMode, easy ? kEasyControl : 0);
}

}  // namespace nf
