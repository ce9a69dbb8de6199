#include "check/mdlcom.h"

namespace mireva::MdlCom {

namespace {

// The message box's own style values for each part; a code with no entry adds nothing.
std::int32_t IconPart(std::int16_t icon) {
  switch (icon) {
    case 0:
      return 64;  // information
    case 1:
      return 32;  // question
    case 2:
      return 48;  // exclamation
    case 3:
      return 16;  // critical
    default:
      return 0;
  }
}

std::int32_t ButtonsPart(std::int16_t buttons) {
  // 0 OK, 1 OK and Cancel, 2 Abort, Retry and Ignore, 3 Yes, No and Cancel, 4 Yes and No,
  // 5 Retry and Cancel: the code is the style value.
  return buttons >= 0 && buttons <= 5 ? buttons : 0;
}

std::int32_t DefaultButtonPart(std::int16_t defaultButton) {
  switch (defaultButton) {
    case 1:
      return 256;  // second button
    case 2:
      return 512;  // third button
    default:
      return 0;  // first button
  }
}

}  // namespace

std::int32_t MessageStyle(std::int16_t icon, std::int16_t buttons, std::int16_t defaultButton) {
  return IconPart(icon) + ButtonsPart(buttons) + DefaultButtonPart(defaultButton);
}

std::int16_t ShowMessage(const MessageBox& box, std::u16string_view prompt, std::int16_t icon,
                         std::int16_t buttons, std::u16string_view title,
                         std::int16_t defaultButton) {
  return box(prompt, MessageStyle(icon, buttons, defaultButton), title);
}

}  // namespace mireva::MdlCom
