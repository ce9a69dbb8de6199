// The message box as a modal QMessageBox.
#include <QApplication>
#include <QMessageBox>

#include "window/peer.h"
#include "window/qt/qt_text.h"

namespace mireva {
namespace {

QMessageBox::StandardButton StandardButtonOf(std::int16_t code) {
  switch (code) {
    case 2:
      return QMessageBox::Cancel;
    case 3:
      return QMessageBox::Abort;
    case 4:
      return QMessageBox::Retry;
    case 5:
      return QMessageBox::Ignore;
    case 6:
      return QMessageBox::Yes;
    case 7:
      return QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon IconOf(std::int32_t icon) {
  switch (icon) {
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

std::int16_t ShowNativeMessageBox(const NativeMessage& message) {
  QMessageBox box(IconOf(message.icon), ToQString(message.title), ToQString(message.prompt),
                  QMessageBox::NoButton, QApplication::activeWindow());
  for (const std::int16_t code : message.buttons) box.addButton(StandardButtonOf(code));
  box.setDefaultButton(StandardButtonOf(message.buttons.at(message.defaultButton)));
  box.exec();
  const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
  for (const std::int16_t code : message.buttons) {
    if (StandardButtonOf(code) == pressed) return code;
  }
  return 0;
}

}  // namespace mireva
