// The window as a top-level QWidget of fixed size.
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include "window/form_window.h"
#include "window/qt/mireva_icon.xpm"
#include "window/qt/qt_control.h"

namespace mireva {
namespace {

class QtFormWindow : public FormWindowPeer, public QtWidgetSide {
 public:
  QtFormWindow()
      : window_(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint) {
    window_.setWindowIcon(QIcon(QPixmap(mireva_icon_xpm)));
  }

  QWidget* Widget() const override { return const_cast<QWidget*>(&window_); }

  void SetCaption(std::u16string_view caption) override {
    window_.setWindowTitle(ToQString(caption));
  }
  void SetClientSize(int widthTwips, int heightTwips) override {
    window_.setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
  }
  void SetFont(const std::vector<std::u16string_view>& families, double pointSize) override {
    QStringList list;
    for (const std::u16string_view family : families) list << ToQString(family);
    QFont font;
    font.setFamilies(list);
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    window_.setFont(font);
  }
  void SetTabOrder(const std::vector<ControlPeer*>& order) override {
    for (std::size_t i = 1; i < order.size(); ++i) {
      QWidget::setTabOrder(dynamic_cast<QtWidgetSide&>(*order[i - 1]).Widget(),
                           dynamic_cast<QtWidgetSide&>(*order[i]).Widget());
    }
  }

  void Show() override {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame = window_.frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      window_.move(frame.topLeft());
    }
    window_.show();
    window_.activateWindow();
  }
  void Close() override { window_.close(); }
  bool Shown() const override { return window_.isVisible(); }

 private:
  QWidget window_;
};

}  // namespace

std::unique_ptr<FormWindowPeer> MakePeer(FormWindow&) {
  return std::make_unique<QtFormWindow>();
}

}  // namespace mireva
