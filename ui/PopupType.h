#pragma once

namespace nf {

// The buttons of a popup: one OK button, or Yes and No.
enum class PopupType { OK = 0, YES_NO = 1 };

}  // namespace nf
