/*
 * Builds popup data from arguments taken by value and moved into the members, so the strings and
 * callbacks passed in are not copied a second time.
 */
#include "ui/PopupData.h"

namespace nf {

PopupData::PopupData(std::string title_, std::string text_, PopupType type_, std::function<void()> onOk_,
                     std::function<void()> onCancel_)
    : title(std::move(title_)), text(std::move(text_)), type(type_), onOk(std::move(onOk_)),
      onCancel(std::move(onCancel_)) {}

// Delegates to the full constructor with kDefaultTitle as the title.
PopupData::PopupData(std::string text_, PopupType type_, std::function<void()> onOk_, std::function<void()> onCancel_)
    : PopupData(kDefaultTitle, std::move(text_), type_, std::move(onOk_), std::move(onCancel_)) {}

}  // namespace nf
