#include "window/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>
#include <vector>

#include "window/qt_text.h"

namespace mireva {
namespace {

using Button = std::pair<QMessageBox::StandardButton, std::int16_t>;

std::vector<Button> ButtonsOf(std::int32_t style) {
  constexpr Button kOk{QMessageBox::Ok, 1}, kCancel{QMessageBox::Cancel, 2},
      kAbort{QMessageBox::Abort, 3}, kRetry{QMessageBox::Retry, 4}, kIgnore{QMessageBox::Ignore, 5},
      kYes{QMessageBox::Yes, 6}, kNo{QMessageBox::No, 7};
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

QMessageBox::Icon IconOf(std::int32_t style) {
  switch (style & 0xF0) {
    case 16:
      return QMessageBox::Critical;
    case 32:
      return QMessageBox::Question;
    case 48:
      return QMessageBox::Warning;
    case 64:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

std::int16_t ShowModalMessageBox(std::u16string_view prompt, std::int32_t style,
                                 std::u16string_view title) {
  QMessageBox box(IconOf(style), ToQString(title), ToQString(prompt), QMessageBox::NoButton,
                  QApplication::activeWindow());
  const std::vector<Button> buttons = ButtonsOf(style);
  for (const auto& [button, code] : buttons) box.addButton(button);
  const std::size_t defaultIndex = static_cast<std::size_t>((style & 0xF00) >> 8);
  if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].first);
  box.exec();
  const auto pressed = box.standardButton(box.clickedButton());
  for (const auto& [button, code] : buttons) {
    if (button == pressed) return code;
  }
  // Closed without a button: Cancel where there is one, else the only button.
  for (const auto& [button, code] : buttons) {
    if (button == QMessageBox::Cancel) return code;
  }
  return buttons.front().second;
}

}  // namespace mireva
