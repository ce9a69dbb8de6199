// The user as QTest gives one: key events to the focus widget, mouse clicks on a control's widget,
// offscreen.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "tests/window/driver.h"
#include "window/qt/qt_widget.h"

namespace mireva {
namespace {

struct QtKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

QtKey QtKeyOf(Key key) {
  switch (key) {
    case Key::Tab:
      return {Qt::Key_Tab, Qt::NoModifier};
    case Key::BackTab:
      return {Qt::Key_Backtab, Qt::ShiftModifier};
    case Key::Enter:
      return {Qt::Key_Return, Qt::NoModifier};
    case Key::Escape:
      return {Qt::Key_Escape, Qt::NoModifier};
    case Key::Space:
      return {Qt::Key_Space, Qt::NoModifier};
    case Key::Backspace:
      return {Qt::Key_Backspace, Qt::NoModifier};
    case Key::Delete:
      return {Qt::Key_Delete, Qt::NoModifier};
    case Key::Left:
      return {Qt::Key_Left, Qt::NoModifier};
    case Key::Right:
      return {Qt::Key_Right, Qt::NoModifier};
    case Key::Up:
      return {Qt::Key_Up, Qt::NoModifier};
    case Key::Down:
      return {Qt::Key_Down, Qt::NoModifier};
    case Key::Home:
      return {Qt::Key_Home, Qt::NoModifier};
    case Key::End:
      return {Qt::Key_End, Qt::NoModifier};
    case Key::ShiftLeft:
      return {Qt::Key_Left, Qt::ShiftModifier};
    case Key::ShiftEnd:
      return {Qt::Key_End, Qt::ShiftModifier};
    case Key::CtrlA:
      return {Qt::Key_A, Qt::ControlModifier};
    case Key::CtrlC:
      return {Qt::Key_C, Qt::ControlModifier};
    case Key::CtrlV:
      return {Qt::Key_V, Qt::ControlModifier};
    case Key::CtrlX:
      return {Qt::Key_X, Qt::ControlModifier};
    case Key::CtrlZ:
      return {Qt::Key_Z, Qt::ControlModifier};
    case Key::CtrlShiftZ:
      return {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier};
    case Key::CtrlY:
      return {Qt::Key_Y, Qt::ControlModifier};
  }
  return {Qt::Key_unknown, Qt::NoModifier};
}

class QtUserDriver : public UserDriver {
 public:
  explicit QtUserDriver(FrmTavik& form) : form_(form) {}

  bool WaitUntilActive() override { return QTest::qWaitForWindowActive(QtWidget(form_.Form)); }

  void Type(std::u16string_view text) override {
    for (const char16_t c : text) {
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                          QString(QChar(c)), Qt::NoModifier);
    }
  }
  void Press(Key key) override {
    const QtKey qtKey = QtKeyOf(key);
    QTest::keyClick(QApplication::focusWidget(), qtKey.key, qtKey.modifiers);
  }
  void Click(const Control& control) override {
    QTest::mouseClick(QtWidget(control), Qt::LeftButton);
  }
  bool HasFocus(const Control& control) const override {
    return QApplication::focusWidget() == QtWidget(control);
  }

  void SetClipboard(std::u16string_view text) override {
    QApplication::clipboard()->setText(ToQString(text));
  }
  std::u16string Clipboard() const override {
    return ToU16String(QApplication::clipboard()->text());
  }

  void CloseOpenList() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
  void Settle() override { QApplication::processEvents(); }

 private:
  FrmTavik& form_;
};

}  // namespace

std::unique_ptr<UserDriver> MakeUserDriver(FrmTavik& form) {
  return std::make_unique<QtUserDriver>(form);
}

}  // namespace mireva
