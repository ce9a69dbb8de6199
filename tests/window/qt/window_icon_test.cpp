// The icon decoded while compiling shows the same pixels as Qt's own reader makes of its XPM.
#include <gtest/gtest.h>

#include <QImage>

#include "window/qt/mireva_icon.xpm"
#include "window/qt/window_icon.h"

namespace mireva {
namespace {

TEST(WindowIconTest, MatchesTheXpmReadByTheToolkit) {
  const QImage read = QImage(mireva_icon_xpm).convertToFormat(QImage::Format_ARGB32);
  const QImage decoded =
      WindowIcon().pixmap(read.size()).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(decoded.size(), read.size());
  for (int y = 0; y < read.height(); ++y) {
    for (int x = 0; x < read.width(); ++x) {
      // A clear pixel's colour does not matter.
      const QRgb want = qAlpha(read.pixel(x, y)) ? read.pixel(x, y) : 0;
      const QRgb got = qAlpha(decoded.pixel(x, y)) ? decoded.pixel(x, y) : 0;
      ASSERT_EQ(got, want) << "at " << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace mireva
