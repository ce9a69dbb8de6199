#include "window/form_window.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include "window/qt_text.h"
#include "window/twips.h"

namespace mireva {

FormWindow::FormWindow()
    : window_(std::make_unique<QWidget>(nullptr,
                                        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                            Qt::MSWindowsFixedSizeDialogHint)) {}

FormWindow::~FormWindow() = default;

QWidget* FormWindow::ClientArea() const {
  return window_.get();
}

void FormWindow::SetCaption(std::u16string_view caption) {
  window_->setWindowTitle(ToQString(caption));
}

void FormWindow::SetClientSize(int widthTwips, int heightTwips) {
  window_->setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

void FormWindow::SetFont(std::initializer_list<std::u16string_view> families, double pointSize) {
  QStringList list;
  for (const std::u16string_view family : families) list << ToQString(family);
  QFont font;
  font.setFamilies(list);
  font.setPointSizeF(pointSize);
  font.setWeight(QFont::Normal);
  window_->setFont(font);
}

void FormWindow::SetIcon(const char* const* xpm) {
  window_->setWindowIcon(QIcon(QPixmap(xpm)));
}

void FormWindow::SetTabOrder(const std::vector<Control*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
  }
}

void FormWindow::Show() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = window_->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window_->move(frame.topLeft());
  }
  window_->show();
  window_->activateWindow();
}

void FormWindow::Close() {
  window_->close();
}

}  // namespace mireva
