// What only the page shows: the colours as drawn.
#include <emscripten/val.h>

#include "tests/window/window_fixture.h"
#include "window/web/web_element.h"

namespace mireva {
namespace {

using WebControlsTest = WindowTest;

std::string ShownBackground(const Control& control) {
  return emscripten::val::global("window")
      .call<emscripten::val>("getComputedStyle", WebElement(control))["backgroundColor"]
      .as<std::string>();
}

TEST_F(WebControlsTest, ColoursAreDrawnAsSet) {
  form->TxtYMD[0].SetBackColor(kRed);
  EXPECT_EQ(ShownBackground(form->TxtYMD[0]), "rgb(255, 0, 0)");
  form->TxtYMD[0].SetBackColor(kWindowBackground);
  EXPECT_NE(ShownBackground(form->TxtYMD[0]), "rgb(255, 0, 0)");
  EXPECT_EQ(ShownBackground(form->TxtToTime), ShownBackground(form->TxtRslt))
      << "the shut amount and the answer box both in the button face";
}

}  // namespace
}  // namespace mireva
