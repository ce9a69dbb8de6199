// The window as a top-level QWidget of fixed size.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <utility>

#include "window/form_window.h"
#include "window/qt/font_families.h"
#include "window/qt/qt_control.h"
#include "window/qt/window_icon.h"

namespace mireva {
namespace {

// Centred on the screen as a whole frame, title bar and borders included. Until it is shown the
// window manager has not framed it, so it is centred again when its frame is first known.
class CentredWindow : public QWidget {
 public:
  using QWidget::QWidget;

  void Centre() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }

 protected:
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    if (framed_ || frameGeometry().size() == size()) return;
    framed_ = true;
    Centre();
  }

 private:
  bool framed_ = false;
};

// The window is exposed twice as it maps, in one batch with its activation and the pointer's
// entry, and the toolkit paints each expose before it reads what follows: the focused box and a
// control under the pointer were drawn again a moment later, a second frame a round trip behind
// the first. Held back and handed on as one posted event, the exposes are painted once those have
// been taken in, and the first frame is drawn once, as it stays.
class FirstFrameAfterPendingEvents : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose) return false;
    auto* window = static_cast<QWindow*>(watched);
    if (!event->spontaneous()) {  // the one posted here: the first frame is drawn now
      window->removeEventFilter(this);
      return false;
    }
    if (!window->isExposed()) return false;
    if (!posted_) {
      posted_ = true;
      QCoreApplication::postEvent(window, new QExposeEvent(QRect(QPoint(), window->size())));
    }
    return true;
  }

 private:
  bool posted_ = false;
};

class QtFormWindow : public FormWindowPeer, public QtWidgetSide {
 public:
  QtFormWindow()
      : window_(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint) {
    window_.setWindowIcon(WindowIcon());
  }

  QWidget* Widget() const override { return const_cast<CentredWindow*>(&window_); }

  void SetCaption(std::u16string_view caption) override {
    window_.setWindowTitle(ToQString(caption));
  }
  void SetClientSize(int widthTwips, int heightTwips) override {
    window_.setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
  }
  void SetFont(const std::vector<std::u16string_view>& families, double pointSize) override {
    QStringList wanted;
    for (const std::u16string_view family : families) wanted << ToQString(family);
    // A family the system lacks sends Qt to fontconfig for a stand-in, script by script, and the
    // stand-in is a font that nothing draws with: ask once which of them the system has.
    QFont font;
    font.setFamilies(FamiliesOnSystem(wanted, QFontDatabase::families()));
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    window_.setFont(font);
    // A line edit lays out its first, empty text in the application's font before it takes its
    // own. While the controls are made that font is the window's, so no other font is loaded;
    // the toolkit's own comes back when the window shows, for the message boxes.
    if (!toolkitFont_) toolkitFont_ = QApplication::font();
    QApplication::setFont(font);
  }
  void SetTabOrder(const std::vector<ControlPeer*>& order) override {
    for (std::size_t i = 1; i < order.size(); ++i) {
      QWidget::setTabOrder(dynamic_cast<QtWidgetSide&>(*order[i - 1]).Widget(),
                           dynamic_cast<QtWidgetSide&>(*order[i]).Widget());
    }
  }

  void Show() override {
    if (toolkitFont_) QApplication::setFont(*std::exchange(toolkitFont_, std::nullopt));
    window_.Centre();
    window_.show();
    window_.windowHandle()->installEventFilter(&firstFrame_);
    window_.activateWindow();
  }
  void Close() override { window_.close(); }
  bool Shown() const override { return window_.isVisible(); }

 private:
  FirstFrameAfterPendingEvents firstFrame_;
  CentredWindow window_;
  std::optional<QFont> toolkitFont_;
};

}  // namespace

std::unique_ptr<FormWindowPeer> MakePeer(FormWindow&) {
  return std::make_unique<QtFormWindow>();
}

}  // namespace mireva
