// Typing into the entry boxes: only digits stay, a full box hands the focus on, entering a box
// selects its text, and red goes at the first change.
#include "tests/utf8.h"
#include "tests/window/window_fixture.h"

namespace mireva {
namespace {

using EntryAidsTest = WindowTest;

TEST_F(EntryAidsTest, FullBoxesHandTheFocusAlongTheRowToTheNowButton) {
  form->TxtYMD[0].SetFocus();
  // Each step pairs the keys with the control that has the focus after them. "202" leaves the year
  // one digit short and the focus in place; "4" fills it and moves on to the month.
  const std::pair<std::u16string_view, const Control*> steps[] = {
      {u"202", &form->TxtYMD[0]}, {u"4", &form->TxtYMD[1]},  {u"01", &form->TxtYMD[2]},
      {u"15", &form->TxtHNS[0]},  {u"10", &form->TxtHNS[1]}, {u"30", &form->TxtHNS[2]},
      {u"00", &form->CmdNow[0]},
  };
  for (const auto& [keys, focusAfter] : steps) {
    Type(keys);
    EXPECT_TRUE(HasFocus(*focusAfter)) << Utf8(keys);
  }
  EXPECT_EQ(form->TxtYMD[0].Text(), u"2024");
  EXPECT_EQ(form->TxtHNS[2].Text(), u"00");
}

TEST_F(EntryAidsTest, TargetRowEndsOnItsOwnNowButtonAndTheAmountOnTheUnitList) {
  TypeDateTime(3, u"20240320081530");
  EXPECT_TRUE(HasFocus(form->CmdNow[1]));

  Click(form->OptTo[1]);
  form->TxtToTime.SetFocus();
  // The amount takes six digits, so five leave the focus where it is and the sixth passes it on.
  Type(u"12345");
  EXPECT_TRUE(HasFocus(form->TxtToTime));
  Type(u"6");
  EXPECT_TRUE(HasFocus(form->CmbToTime));
}

TEST_F(EntryAidsTest, OnlyDigitsStayWhateverIsTyped) {
  struct Case {
    std::u16string_view keys;
    std::u16string text;
  };
  const Case cases[] = {
      {u"1a", u"1"}, {u"a", u""},    {u"１２", u""}, {u"-5", u"5"},
      {u"1.", u"1"}, {u"年9", u"9"}, {u"/", u""},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty box, since digits left from the one before would fill it and
    // move the focus away.
    form->TxtYMD[1].SetText(u"");
    form->TxtYMD[1].SetFocus();
    Type(c.keys);
    EXPECT_EQ(form->TxtYMD[1].Text(), c.text) << Utf8(c.keys);
    EXPECT_TRUE(HasFocus(form->TxtYMD[1])) << "a box that is not full keeps the focus";
  }
}

TEST_F(EntryAidsTest, BoxesRefuseKeysPastTheirLength) {
  form->TxtYMD[0].SetFocus();
  Type(u"2024");
  // The fourth digit moved the focus to the month, so it has to be brought back. End then drops
  // the selection made on entry; without it the 5 would replace the year instead of being refused.
  form->TxtYMD[0].SetFocus();
  Press(Key::End);
  Type(u"5");
  EXPECT_EQ(form->TxtYMD[0].Text(), u"2024");
  EXPECT_EQ(form->TxtToTime.MaxLength(), 6);
  EXPECT_EQ(form->TxtHNS[5].MaxLength(), 2);
  for (const TextBox* box : {&form->TxtYMD[0], &form->TxtHNS[5], &form->TxtToTime}) {
    EXPECT_TRUE(ShownAsRead(*box));
  }
}

// A click that brings the focus selects as Tab does, so the next digit replaces a full box; a
// click in the box that has the focus places the caret.
TEST_F(EntryAidsTest, AClickThatEntersABoxKeepsItsWholeTextSelected) {
  form->TxtYMD[2].SetText(u"17");
  // The click has to be what brings the focus, or it would merely place the caret.
  ASSERT_FALSE(HasFocus(form->TxtYMD[2]));
  Click(form->TxtYMD[2]);
  ASSERT_TRUE(HasFocus(form->TxtYMD[2]));
  EXPECT_EQ(form->TxtYMD[2].SelLength(), 2);
  // One digit does not fill the day box, so it keeps the focus and the next click lands in a box
  // already entered.
  Type(u"4");
  EXPECT_EQ(form->TxtYMD[2].Text(), u"4");

  Click(form->TxtYMD[2]);
  EXPECT_EQ(form->TxtYMD[2].SelLength(), 0);
  EXPECT_TRUE(HasFocus(form->TxtYMD[2]));
}

TEST_F(EntryAidsTest, EnteringABoxSelectsItsTextSoTheNextKeyReplacesIt) {
  form->TxtYMD[1].SetText(u"12");
  form->TxtYMD[2].SetFocus();
  // Going backwards enters the month by the keyboard, and its whole text must be selected just as
  // after a click.
  Press(Key::BackTab);
  ASSERT_TRUE(HasFocus(form->TxtYMD[1]));
  EXPECT_EQ(form->TxtYMD[1].SelStart(), 0);
  EXPECT_EQ(form->TxtYMD[1].SelLength(), 2);
  Type(u"3");
  EXPECT_EQ(form->TxtYMD[1].Text(), u"3");
}

TEST_F(EntryAidsTest, AnAdvanceSelectsTheWholeTextOfTheNextBox) {
  form->TxtYMD[1].SetText(u"1");
  // Typing the year alone is enough: its last digit advances into the month, where the selection
  // covers the single character there.
  TypeDateTime(0, u"2024");
  ASSERT_TRUE(HasFocus(form->TxtYMD[1]));
  EXPECT_EQ(form->TxtYMD[1].SelLength(), 1);
}

TEST_F(EntryAidsTest, RedGoesAtTheFirstChangeEvenWhenTheFilterRemovesIt) {
  form->TxtYMD[2].SetBackColor(kRed);
  form->TxtYMD[2].SetFocus();
  // The letter goes in and is filtered out again, so the text ends as it began, but the change in
  // between still clears the red.
  Type(u"x");
  EXPECT_EQ(form->TxtYMD[2].BackColor(), kWindowBackground);
  EXPECT_TRUE(ShownAsRead(form->TxtYMD[2]));
}

// The window's change handling runs once for each change, whether the program or the user made it.
TEST_F(EntryAidsTest, EachWriteAndEachEditRaisesOneChange) {
  Click(form->OptTo[1]);
  TextBox& box = form->TxtToTime;
  int changes = 0;
  // This replaces the window's handler, so what the filter might write does not enter the count.
  box.Change = [&changes] { ++changes; };
  const auto changesOf = [&changes](auto step) {
    // Starting from 0 measures each step by itself, whatever the earlier ones raised.
    changes = 0;
    step();
    return changes;
  };
  EXPECT_EQ(changesOf([&] { box.SetText(u"12"); }), 1);
  EXPECT_EQ(changesOf([&] { box.SetText(u"12"); }), 0);
  box.SetFocus();
  // Moving the caret is no change, but it drops the selection, so the next keys append: "12"
  // becomes "123", then "12" after Backspace, and "124" after the paste.
  EXPECT_EQ(changesOf([&] { Press(Key::End); }), 0);
  EXPECT_EQ(changesOf([&] { Type(u"3"); }), 1);
  EXPECT_EQ(changesOf([&] { Press(Key::Backspace); }), 1);
  user->SetClipboard(u"4");
  EXPECT_EQ(changesOf([&] { Press(Key::CtrlV); }), 1);
  EXPECT_EQ(box.Text(), u"124");
}

}  // namespace
}  // namespace mireva
