// What only the page shows: the colours as drawn.
#include <emscripten.h>

#include "tests/window/window_fixture.h"
#include "window/web/web_element.h"

namespace mireva {
namespace {

using WebControlsTest = WindowTest;

// clang-format off
EM_JS(int, ComputedBackground, (WebHandle element), {
  return mirevaAnswerText(getComputedStyle(mirevaNodes[element]).backgroundColor);
});
// clang-format on

std::u16string ShownBackground(const Control& control) {
  return TakeWebText(ComputedBackground(WebElement(control)));
}

// The page reports a computed colour as text, so red must read back as exactly "rgb(255, 0, 0)",
// while the window background need only differ from it.
TEST_F(WebControlsTest, ColoursAreDrawnAsSet) {
  form->TxtYMD[0].SetBackColor(kRed);
  EXPECT_EQ(ShownBackground(form->TxtYMD[0]), u"rgb(255, 0, 0)");
  form->TxtYMD[0].SetBackColor(kWindowBackground);
  EXPECT_NE(ShownBackground(form->TxtYMD[0]), u"rgb(255, 0, 0)");
  // The two boxes are compared with each other, so no rgb value is fixed for a colour that the
  // browser may choose.
  EXPECT_EQ(ShownBackground(form->TxtToTime), ShownBackground(form->TxtRslt))
      << "the shut amount and the answer box both in the button face";
}

}  // namespace
}  // namespace mireva
