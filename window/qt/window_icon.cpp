// The icon's picture is kept as XPM text, and the compiler decodes it: at start the toolkit is
// handed finished pixels, and no image reader or scanf is loaded to parse them.
#include "window/qt/window_icon.h"

#include <QImage>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <string_view>

#include "window/qt/mireva_icon.xpm"

namespace mireva {
namespace {

// The XPM's first line: width, height, number of colours, characters a pixel.
constexpr int HeaderField(int index) {
  std::string_view header = mireva_icon_xpm[0];
  for (; index > 0; --index) header.remove_prefix(header.find(' ') + 1);
  int value = 0;
  for (char c : header.substr(0, header.find(' '))) value = value * 10 + (c - '0');
  return value;
}

constexpr int kWidth = HeaderField(0);
constexpr int kHeight = HeaderField(1);
constexpr int kColours = HeaderField(2);
constexpr int kArea = kWidth * kHeight;
static_assert(HeaderField(3) == 1, "one character a pixel");

constexpr int HexDigit(char c) {
  return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// "c #RRGGBB" as opaque ARGB, "c None" as clear.
constexpr std::uint32_t Argb(std::string_view colour) {
  colour.remove_prefix(colour.find('c') + 2);
  if (colour == "None") return 0;
  std::uint32_t rgb = 0;
  for (char c : colour.substr(1)) rgb = rgb * 16 + HexDigit(c);
  return 0xFF000000u | rgb;
}

constexpr std::array<std::uint32_t, kArea> kPixels = [] {
  std::array<std::uint32_t, 128> byKey{};
  for (int i = 1; i <= kColours; ++i) {
    const std::string_view line = mireva_icon_xpm[i];
    byKey[static_cast<unsigned char>(line[0])] = Argb(line.substr(1));
  }
  std::array<std::uint32_t, kArea> pixels{};
  for (int y = 0; y < kHeight; ++y) {
    const std::string_view row = mireva_icon_xpm[1 + kColours + y];
    for (int x = 0; x < kWidth; ++x)
      pixels[y * kWidth + x] = byKey[static_cast<unsigned char>(row[x])];
  }
  return pixels;
}();

}  // namespace

QIcon WindowIcon() {
  const QImage image(reinterpret_cast<const uchar*>(kPixels.data()), kWidth, kHeight,
                     QImage::Format_ARGB32);
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace mireva
