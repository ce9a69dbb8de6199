// The entry box as a QLineEdit.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <memory>
#include <utility>

#include "window/qt/qt_color.h"
#include "window/qt/qt_control.h"
#include "window/text_box.h"

namespace mireva {
namespace {

// Tells its box when it receives the focus, however the focus came; keeps the selection that
// entering made when a click brought the focus; and lets a paste reach the box's change handling
// whole, cutting it to the box's length only after that handling has filtered it.
class EntryLineEdit : public QLineEdit {
 public:
  EntryLineEdit(TextBox& box, QWidget* parent) : QLineEdit(parent), box_(box) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
  }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    clickBroughtFocus_ = event->reason() == Qt::MouseFocusReason;
    if (box_.GotFocus) box_.GotFocus();
  }

  // The press that brought the focus leaves the whole text selected, as the Tab key does, so
  // the next digit replaces it; a press in a box that has the focus places the caret.
  void mousePressEvent(QMouseEvent* event) override {
    const bool entering = std::exchange(clickBroughtFocus_, false);
    if (entering && event->button() == Qt::LeftButton) return;
    QLineEdit::mousePressEvent(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event != QKeySequence::Paste) return QLineEdit::keyPressEvent(event);
    PasteUncut(QGuiApplication::clipboard()->text(), [&] { QLineEdit::keyPressEvent(event); });
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::MiddleButton) return QLineEdit::mouseReleaseEvent(event);
    PasteUncut(QGuiApplication::clipboard()->text(QClipboard::Selection),
               [&] { QLineEdit::mouseReleaseEvent(event); });
  }
  void dropEvent(QDropEvent* event) override {
    PasteUncut(event->mimeData()->text(), [&] { QLineEdit::dropEvent(event); });
  }
  void contextMenuEvent(QContextMenuEvent* event) override {
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
      paste->disconnect();
      QObject::connect(paste, &QAction::triggered, this, [this] {
        PasteUncut(QGuiApplication::clipboard()->text(), [this] { QLineEdit::paste(); });
      });
    }
    menu->exec(event->globalPos());
  }

 private:
  // Runs a paste of `text` that would not fit with the length lifted, then cuts what the change
  // handling kept. Lifting and cutting forget the undo steps, so a paste that fits goes as usual.
  template <class Paste>
  void PasteUncut(const QString& text, Paste paste) {
    const int length = maxLength();
    if (this->text().size() + text.size() <= length) return paste();
    setMaxLength(kNoLimit);
    paste();
    setMaxLength(length);
  }

  static constexpr int kNoLimit = 32767;
  TextBox& box_;
  bool clickBroughtFocus_ = false;
};

class QtTextBox : public QtControl<TextBoxPeer, QLineEdit> {
 public:
  explicit QtTextBox(TextBox& owner) : owner_(owner) {}

  std::u16string Text() const override { return ToU16String(Native().text()); }
  void SetText(const std::u16string& text) override { Native().setText(ToQString(text)); }
  void SetBackColor(FieldColor color) override {
    PaintBackground(Native(), color, {QPalette::Base});
  }
  void SetLocked(bool locked) override { Native().setReadOnly(locked); }
  void SetMaxLength(int length) override { Native().setMaxLength(length); }

  int SelStart() const override {
    const QLineEdit& edit = Native();
    return edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
  }
  void SetSelStart(int start) override { Native().setCursorPosition(start); }
  int SelLength() const override { return static_cast<int>(Native().selectedText().size()); }
  void SetSelLength(int length) override { Native().setSelection(SelStart(), length); }

 protected:
  QLineEdit* Make(QWidget& area) override {
    auto* edit = new EntryLineEdit(owner_, &area);
    QObject::connect(edit, &QLineEdit::textChanged, [&owner = owner_] {
      if (owner.Change) owner.Change();
    });
    return edit;
  }

 private:
  TextBox& owner_;
};

}  // namespace

std::unique_ptr<TextBoxPeer> MakePeer(TextBox& owner) {
  return std::make_unique<QtTextBox>(owner);
}

}  // namespace mireva
