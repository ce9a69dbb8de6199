// The window's font families, narrowed to the system's: in the order asked, and all of them when
// the system has none.
#include <gtest/gtest.h>

#include "window/qt/font_families.h"

namespace mireva {
namespace {

TEST(FontFamiliesTest, KeepsTheInstalledFamiliesInTheOrderAsked) {
  const QStringList wanted = {"ＭＳ ゴシック", "MS Gothic", "IPAGothic"};
  struct Case {
    QStringList installed;
    QStringList used;
  };
  const Case cases[] = {
      {{"DejaVu Sans", "IPAGothic", "IPAPGothic"}, {"IPAGothic"}},
      {{"IPAGothic", "MS Gothic"}, {"MS Gothic", "IPAGothic"}},
      {{"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ ゴシック", "IPAGothic"}},
      {{"ipagothic"}, {"IPAGothic"}},  // fontconfig's names match without regard to case
      {{"DejaVu Sans"}, wanted},       // the toolkit's own fallback then picks one
      {{}, wanted},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FamiliesOnSystem(wanted, c.installed), c.used)
        << c.installed.join(", ").toStdString();
  }
}

}  // namespace
}  // namespace mireva
