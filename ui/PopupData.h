#pragma once
#include <functional>
#include <string>

#include "ui/PopupType.h"

namespace nf {

// The data object of the "Popup" screen: the message (a catalogue text id), its buttons and the callbacks
// of the answer.
// onOk runs after the popup has closed through OK or Yes, onCancel after No or the back key; either may
// be absent.
class PopupData {
public:
    // The title of popups made without one (the popup screen does not show titles).
    static constexpr const char* kDefaultTitle = "Nimbus Fold";

    PopupData(std::string title, std::string text, PopupType type, std::function<void()> onOk,
              std::function<void()> onCancel);
    PopupData(std::string text, PopupType type, std::function<void()> onOk, std::function<void()> onCancel);

    std::string title;
    std::string text;
    PopupType type = PopupType::OK;
    std::function<void()> onOk;
    std::function<void()> onCancel;
};

}  // namespace nf
