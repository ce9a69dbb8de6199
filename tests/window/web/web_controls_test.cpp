// What only the page shows: the mouse and the clipboard as a user expects them in an entry box,
// the option groups' arrow keys, and the colours as drawn.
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

TEST_F(WebControlsTest, AClickThatBringsTheFocusKeepsTheWholeTextSelected) {
  form->TxtYMD[2].SetText(u"17");
  form->TxtYMD[0].SetFocus();
  Click(form->TxtYMD[2]);
  ASSERT_TRUE(HasFocus(form->TxtYMD[2]));
  EXPECT_EQ(form->TxtYMD[2].SelLength(), 2);
  Type(u"4");
  EXPECT_EQ(form->TxtYMD[2].Text(), u"4");

  // A click in the box that already has the focus places the caret.
  Click(form->TxtYMD[2]);
  EXPECT_EQ(form->TxtYMD[2].SelLength(), 0);
}

TEST_F(WebControlsTest, APasteIsFilteredBeforeTheBoxLengthCutsIt) {
  user->SetClipboard(u"ab12cd34");
  form->TxtYMD[0].SetFocus();
  Press(Key::CtrlV);
  EXPECT_EQ(form->TxtYMD[0].Text(), u"1234");
  EXPECT_TRUE(HasFocus(form->TxtYMD[1])) << "the full box hands the focus on";

  user->SetClipboard(u"123456");
  form->TxtYMD[1].SetFocus();
  Press(Key::CtrlV);
  EXPECT_EQ(form->TxtYMD[1].Text(), u"12");
}

// The arrow keys move the choice along a group and raise its Click, as a user's choice does.
TEST_F(WebControlsTest, ArrowKeysMoveTheChoiceWithinAnOptionGroup) {
  Click(form->OptDec[0]);
  Press(Key::Right);
  EXPECT_EQ(form->OptDec[1].Value(), -1);
  EXPECT_TRUE(HasFocus(form->OptDec[1]));

  Click(form->OptTo[0]);
  Press(Key::Down);
  EXPECT_EQ(form->OptTo[1].Value(), -1);
  EXPECT_TRUE(form->TxtToTime.Enabled()) << "the choice clicked: period mode";
  EXPECT_EQ(form->OptDec[1].Value(), -1) << "the other group keeps its choice";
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
