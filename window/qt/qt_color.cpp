#include "window/qt/qt_color.h"

#include <QApplication>

namespace mireva {

QColor ToQColor(FieldColor color) {
  const QPalette palette = QApplication::palette();
  switch (color) {
    case FieldColor::ButtonFace:
      return palette.color(QPalette::Active, QPalette::Button);
    case FieldColor::Red:
      return QColor(255, 0, 0);
    case FieldColor::WindowBackground:
      break;
  }
  return palette.color(QPalette::Active, QPalette::Base);
}

void PaintBackground(QWidget& widget, FieldColor color,
                     std::initializer_list<QPalette::ColorRole> roles) {
  QPalette palette = widget.palette();
  for (const QPalette::ColorRole role : roles) palette.setColor(role, ToQColor(color));
  widget.setPalette(palette);
}

}  // namespace mireva
