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

QMessageBox::StandardButton StandardButtonOf(MessageButton button) {
  switch (button) {
    case MessageButton::Cancel:
      return QMessageBox::Cancel;
    case MessageButton::Abort:
      return QMessageBox::Abort;
    case MessageButton::Retry:
      return QMessageBox::Retry;
    case MessageButton::Ignore:
      return QMessageBox::Ignore;
    case MessageButton::Yes:
      return QMessageBox::Yes;
    case MessageButton::No:
      return QMessageBox::No;
    case MessageButton::Ok:
      break;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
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

std::optional<MessageButton> ShowNativeMessageBox(const NativeMessage& message) {
  QMessageBox box(IconOf(message.icon), ToQString(message.title), ToQString(message.prompt),
                  QMessageBox::NoButton, QApplication::activeWindow());
  const std::vector<MessageButton> buttons = ButtonsOf(message.buttons);
  for (const MessageButton button : buttons) {
    const QMessageBox::StandardButton kind = StandardButtonOf(button);
    ButtonIcons::Shared().Share(kind, *box.addButton(kind));
  }
  box.setDefaultButton(StandardButtonOf(buttons.at(message.defaultButton)));
  box.exec();
  const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
  for (const MessageButton button : buttons) {
    if (StandardButtonOf(button) == pressed) return button;
  }
  return std::nullopt;
}

}  // namespace mireva
