#include "ui/PopupData.h"

namespace nf {

PopupData::PopupData(std::string title, std::string text, PopupType type, std::function<void()> onOk,
                     std::function<void()> onCancel)
    : title(std::move(title)), text(std::move(text)), type(type), onOk(std::move(onOk)), onCancel(std::move(onCancel)) {}

PopupData::PopupData(std::string text, PopupType type, std::function<void()> onOk, std::function<void()> onCancel)
    : PopupData(kDefaultTitle, std::move(text), type, std::move(onOk), std::move(onCancel)) {}

}  // namespace nf
