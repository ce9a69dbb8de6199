// The message box as a modal QMessageBox.
#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <map>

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

// Each new box's buttons get new icons from the style, and the pixmap cache keeps what is drawn of
// an icon under that icon's own key: about 2 KB for every box ever shown, until the cache is full.
// The first box's icons are kept, on the application, for every later box to draw from the same
// cache entries.
class ButtonIcons : public QObject {
 public:
  static ButtonIcons& Shared() {
    static QPointer<ButtonIcons> icons;
    if (!icons) icons = new ButtonIcons(QCoreApplication::instance());
    return *icons;
  }

  // Gives `button` the icon that the first button of its kind had, in the style now in use.
  void Share(QMessageBox::StandardButton kind, QAbstractButton& button) {
    if (button.icon().isNull()) return;
    if (style_ != button.style()) {
      icons_.clear();
      style_ = button.style();
    }
    button.setIcon(icons_.try_emplace(kind, button.icon()).first->second);
  }

 private:
  explicit ButtonIcons(QObject* application) : QObject(application) {}
  QPointer<QStyle> style_;
  std::map<QMessageBox::StandardButton, QIcon> icons_;
};

}  // namespace

std::int16_t ShowNativeMessageBox(const NativeMessage& message) {
  QMessageBox box(IconOf(message.icon), ToQString(message.title), ToQString(message.prompt),
                  QMessageBox::NoButton, QApplication::activeWindow());
  for (const std::int16_t code : message.buttons) {
    const QMessageBox::StandardButton kind = StandardButtonOf(code);
    ButtonIcons::Shared().Share(kind, *box.addButton(kind));
  }
  box.setDefaultButton(StandardButtonOf(message.buttons.at(message.defaultButton)));
  box.exec();
  const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
  for (const std::int16_t code : message.buttons) {
    if (StandardButtonOf(code) == pressed) return code;
  }
  return 0;
}

}  // namespace mireva
