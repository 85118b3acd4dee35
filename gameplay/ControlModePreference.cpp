/*
 * Keeps the choice as an integer preference, so a missing entry reads as easy control and
 * switching it off stores 0.
 */
#include "gameplay/ControlModePreference.h"

#include "data/Const.h"
#include "engine/core/Preferences.h"

namespace nf {

namespace {
constexpr int kEasyControl = 1;
}

bool ControlModePreference::IsEasyControl() {
    return Preferences::Instance().GetInt(Const::TOGGLE_MODE, kEasyControl) == kEasyControl;
}

void ControlModePreference::SetEasyControl(bool easy) {
    Preferences::Instance().SetInt(Const::TOGGLE_MODE, easy ? kEasyControl : 0);
}

}  // namespace nf
