// The frame as a QGroupBox drawn by hand.
#include <QGroupBox>
#include <QPainter>
#include <QStyle>

#include "window/frame.h"
#include "window/qt/qt_control.h"

namespace mireva {
namespace {

// A thin line with the caption sitting on its top edge, so that the controls placed below the
// caption stay inside. Drawn by hand: a style sheet would cost every start a style of its own.
class FrameBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height() / 2;
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRoundedRect(QRectF(0.5, line + 0.5, width() - 1, height() - line - 1), 2, 2);
    if (title().isEmpty()) return;
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignCenter, palette(), isEnabled(), title(),
                          QPalette::WindowText);
  }
};

class QtFrame : public QtControl<FramePeer, FrameBox> {
 public:
  void SetCaption(std::u16string_view caption) override { Native().setTitle(ToQString(caption)); }

 protected:
  FrameBox* Make(QWidget& area) override { return new FrameBox(&area); }
};

}  // namespace

std::unique_ptr<FramePeer> MakePeer(Frame&) {
  return std::make_unique<QtFrame>();
}

}  // namespace mireva
