#include "window/message_box.h"

#include <algorithm>

#include "window/peer.h"

namespace mireva {
namespace {

constexpr std::int16_t kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7;

std::vector<std::int16_t> ButtonsOf(std::int32_t style) {
  switch (style & 0x0F) {
    case 1:
      return {kOk, kCancel};
    case 2:
      return {kAbort, kRetry, kIgnore};
    case 3:
      return {kYes, kNo, kCancel};
    case 4:
      return {kYes, kNo};
    case 5:
      return {kRetry, kCancel};
    default:
      return {kOk};
  }
}

std::int32_t IconOf(std::int32_t style) {
  const std::int32_t icon = style & 0xF0;
  return icon == 16 || icon == 32 || icon == 48 || icon == 64 ? icon : 0;
}

}  // namespace

std::int16_t ShowModalMessageBox(std::u16string_view prompt, std::int32_t style,
                                 std::u16string_view title) {
  const std::vector<std::int16_t> buttons = ButtonsOf(style);
  const std::size_t defaultButton = static_cast<std::size_t>((style & 0xF00) >> 8);
  const std::int16_t pressed = ShowNativeMessageBox(
      {prompt, title, IconOf(style), buttons, defaultButton < buttons.size() ? defaultButton : 0});
  if (std::find(buttons.begin(), buttons.end(), pressed) != buttons.end()) return pressed;
  // Closed without a button: Cancel where there is one, else the first button.
  if (std::find(buttons.begin(), buttons.end(), kCancel) != buttons.end()) return kCancel;
  return buttons.front();
}

}  // namespace mireva
