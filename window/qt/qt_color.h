// The binding's 32-bit colours in toolkit terms: 0x80000005 is the palette's base (window
// background), 0x8000000F its button face, and any other value 0x00BBGGRR.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <cstdint>

namespace mireva {

QColor ToQColor(std::uint32_t color);

// Paints the roles a control fills its face with, in every colour group, disabled included.
void PaintBackground(QWidget& widget, std::uint32_t color,
                     std::initializer_list<QPalette::ColorRole> roles);

}  // namespace mireva
