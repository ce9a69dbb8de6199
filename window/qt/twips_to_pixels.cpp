/*
 * Scales twips by the primary screen's vertical DPI, or 96 with no screen.
 */
#include "window/qt/twips_to_pixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace mireva {

int TwipsToPixels(int twips) {
  constexpr double kTwipsPerInch = 1440.0;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  // Rounds to the nearest pixel: at 96 DPI, 100 twips make 6.67, so 7.
  return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

}  // namespace mireva
