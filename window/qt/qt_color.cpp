#include "window/qt/qt_color.h"

#include <QApplication>

#include "check/field_colors.h"

namespace mireva {

QColor ToQColor(std::uint32_t color) {
  const QPalette palette = QApplication::palette();
  if (color == kWindowBackground) return palette.color(QPalette::Active, QPalette::Base);
  if (color == kButtonFace) return palette.color(QPalette::Active, QPalette::Button);
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void PaintBackground(QWidget& widget, std::uint32_t color,
                     std::initializer_list<QPalette::ColorRole> roles) {
  QPalette palette = widget.palette();
  for (const QPalette::ColorRole role : roles) palette.setColor(role, ToQColor(color));
  widget.setPalette(palette);
}

}  // namespace mireva
