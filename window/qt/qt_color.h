// The field colours in toolkit terms: the window background is the palette's base, the button
// face its button colour.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "window/field_color.h"

namespace mireva {

QColor ToQColor(FieldColor color);

// Paints the roles a control fills its face with, in every colour group, disabled included.
void PaintBackground(QWidget& widget, FieldColor color,
                     std::initializer_list<QPalette::ColorRole> roles);

}  // namespace mireva
