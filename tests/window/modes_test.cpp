// The window as it first shows, its two target modes, the reset behind クリア, and the Tab order.
#include "tests/window/window_fixture.h"

namespace mireva {
namespace {

// The tests drive the window with clicks, keys and direct setters, then compare its controls with
// the state the chosen target mode calls for. The helpers nest: the check of a fresh window ends
// with the check of span mode, and each mode check ends with the option buttons. Most expectations
// are absolute, so the order of steps before a check matters. Walking the Tab order moves the
// focus to the first box, so a focus set earlier does not survive it.
class ModesTest : public WindowTest {
 protected:
  // Enabled, Locked and the colour of the target boxes and of the period controls.
  void ExpectMode(int mode) {
    // The mode is the index of the chosen OptTo button: 0 opens the target boxes and shuts the
    // period controls, and any other number expects the reverse.
    const bool span = mode == 0;
    // Only the target's boxes, 3 to 5, follow the mode. The base boxes, 0 to 2, are left out, so
    // this check passes even while one of them is red.
    for (int i = 3; i < 6; ++i) {
      for (const TextBox* box : {&form->TxtYMD[i], &form->TxtHNS[i]}) {
        EXPECT_EQ(box->Enabled(), span);
        EXPECT_EQ(box->Locked(), !span);
        EXPECT_EQ(box->BackColor(), span ? kWindowBackground : kButtonFace);
        EXPECT_TRUE(ShownAsRead(*box));
      }
    }
    // The period controls run opposite to the target boxes. The button face holds in span mode
    // only until a calculation there, which gives TxtToTime the window background, so check the
    // mode before clicking CmdCal.
    EXPECT_EQ(form->TxtToTime.Enabled(), !span);
    EXPECT_EQ(form->TxtToTime.Locked(), span);
    EXPECT_EQ(form->TxtToTime.BackColor(), span ? kButtonFace : kWindowBackground);
    EXPECT_TRUE(ShownAsRead(form->TxtToTime));
    for (const ComboBox* combo : {&form->CmbToTime, &form->CmbToFB}) {
      EXPECT_EQ(combo->Enabled(), !span);
      EXPECT_EQ(combo->Locked(), span);
      EXPECT_EQ(combo->BackColor(), span ? kButtonFace : kWindowBackground);
      EXPECT_TRUE(ShownAsRead(*combo));
    }
    EXPECT_EQ(form->CmdNow[1].Enabled(), span);
    EXPECT_EQ(form->FraDec.Enabled(), span);
    for (const OptionButton& option : form->OptDec) EXPECT_EQ(option.Enabled(), span);
    EXPECT_TRUE(form->CmdNow[0].Enabled());
    // A braced list in a range-for needs one element type, hence the casts to the common base.
    for (const Control* button : {static_cast<const Control*>(&form->CmdNow[0]),
                                  static_cast<const Control*>(&form->CmdNow[1]),
                                  static_cast<const Control*>(&form->FraDec)}) {
      EXPECT_TRUE(ShownAsRead(*button));
    }
    ExpectOptionsShownAsRead();
  }

  // This does not say which option is chosen, so it also holds for a group with none chosen.
  void ExpectOptionsShownAsRead() {
    for (const OptionButton* option :
         {&form->OptTo[0], &form->OptTo[1], &form->OptDec[0], &form->OptDec[1], &form->OptDec[2]}) {
      EXPECT_TRUE(ShownAsRead(*option));
    }
  }

  // The focus is part of the fresh state, so call this before anything that moves it.
  void ExpectFreshState() {
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(form->TxtYMD[i].Text(), u"");
      EXPECT_EQ(form->TxtHNS[i].Text(), u"");
    }
    EXPECT_EQ(form->TxtToTime.Text(), u"");
    EXPECT_EQ(form->TxtRslt.Text(), u"");
    EXPECT_EQ(form->CmbToTime.Text(), u"日");
    EXPECT_EQ(form->CmbToTime.ListIndex(), 2);
    EXPECT_EQ(form->CmbToFB.Text(), u"後");
    // A chosen option reads -1 and an unchosen one 0.
    EXPECT_EQ(form->OptTo[0].Value(), -1);
    EXPECT_EQ(form->OptTo[1].Value(), 0);
    EXPECT_EQ(form->OptDec[0].Value(), -1);
    EXPECT_EQ(RedFields(), 0);
    ExpectMode(0);
    EXPECT_TRUE(HasFocus(form->TxtYMD[0]));
  }

  // The control that has the focus, of those that can take it; null for none.
  const Control* Focused() {
    // A focusable control missing from this list would read as null and appear as a null stop in
    // the Tab walk.
    std::vector<const Control*> focusable = {
        &form->CmdNow[0], &form->CmdNow[1], &form->OptTo[0],  &form->OptTo[1],  &form->TxtToTime,
        &form->CmbToTime, &form->CmbToFB,   &form->OptDec[0], &form->OptDec[1], &form->OptDec[2],
        &form->CmdCal,    &form->TxtRslt,   &form->CmdClear,  &form->CmdEnd};
    for (int i = 0; i < 6; ++i) {
      focusable.push_back(&form->TxtYMD[i]);
      focusable.push_back(&form->TxtHNS[i]);
    }
    for (const Control* control : focusable) {
      if (HasFocus(*control)) return control;
    }
    return nullptr;
  }

  // The controls that Tab stops at, from the first box round to it again.
  std::vector<const Control*> TabStops() {
    form->TxtYMD[0].SetFocus();
    std::vector<const Control*> stops{Focused()};
    // The bound ends a walk that never returns to the first box. It then yields up to 61 stops,
    // against the 20 expected at most, and the comparison fails.
    for (int i = 0; i < 60; ++i) {
      Press(Key::Tab);
      // Leaving before the push keeps the first box from being listed twice.
      if (Focused() == stops.front()) break;
      stops.push_back(Focused());
    }
    return stops;
  }
};

TEST_F(ModesTest, FreshWindowIsResetIntoSpanMode) {
  ExpectFreshState();
  EXPECT_TRUE(form->TxtRslt.Locked());
  EXPECT_EQ(form->TxtRslt.BackColor(), kButtonFace);
  EXPECT_TRUE(ShownAsRead(form->TxtRslt));
  EXPECT_TRUE(form->Form.Shown());
}

TEST_F(ModesTest, PeriodModeShutsTheTargetAndNotationAndKeepsEveryText) {
  // The digits fill the boxes from index 3 on: 2024, 03, 20, then 08 in TxtHNS[3].
  TypeDateTime(3, u"2024032008");
  form->OptDec[2].SetValue(-1);
  Click(form->OptTo[1]);
  ExpectMode(1);
  EXPECT_EQ(form->TxtYMD[3].Text(), u"2024");
  EXPECT_EQ(form->OptDec[2].Value(), -1) << "the notation is shut, not reset";

  Click(form->OptTo[0]);
  ExpectMode(0);
  EXPECT_EQ(form->TxtHNS[3].Text(), u"08");
  EXPECT_EQ(form->OptDec[2].Value(), -1);
}

TEST_F(ModesTest, RedTargetFieldTurnsButtonFaceThenWindowBackgroundNotRed) {
  // Red is set directly, on one target box and one base box, so a single round of modes shows both
  // outcomes.
  form->TxtYMD[4].SetBackColor(kRed);
  form->TxtYMD[0].SetBackColor(kRed);
  Click(form->OptTo[1]);
  EXPECT_EQ(form->TxtYMD[4].BackColor(), kButtonFace);
  Click(form->OptTo[0]);
  EXPECT_EQ(form->TxtYMD[4].BackColor(), kWindowBackground);
  EXPECT_EQ(form->TxtYMD[0].BackColor(), kRed) << "a base field keeps its red across modes";
  EXPECT_TRUE(ShownAsRead(form->TxtYMD[4]));
  EXPECT_TRUE(ShownAsRead(form->TxtYMD[0]));
}

TEST_F(ModesTest, ClearInPeriodModeResetsEverything) {
  TypeDateTime(0, u"20240115103000");
  Click(form->OptTo[1]);
  form->TxtToTime.SetText(u"100");
  form->CmbToTime.SetListIndex(5);
  form->CmbToFB.SetListIndex(0);
  // Period mode disables the notation options, so this choice goes through the setter, not a
  // click.
  form->OptDec[1].SetValue(-1);
  form->TxtRslt.SetText(u"answer");
  form->TxtYMD[1].SetBackColor(kRed);
  Click(form->CmdClear);
  ExpectFreshState();
  EXPECT_EQ(form->TxtYMD[0].SelLength(), 0);
}

TEST_F(ModesTest, TabStopsFollowTheLayoutAndPassOverWhatTheModeShuts) {
  // A group counts as one stop, at its chosen button. Period mode drops six target boxes,
  // CmdNow[1] and OptDec[0] and adds three period controls: 20 - 8 + 3 = 15 stops.
  const std::vector<const Control*> span = {
      &form->TxtYMD[0], &form->TxtYMD[1], &form->TxtYMD[2], &form->TxtHNS[0], &form->TxtHNS[1],
      &form->TxtHNS[2], &form->CmdNow[0], &form->OptTo[0],  &form->TxtYMD[3], &form->TxtYMD[4],
      &form->TxtYMD[5], &form->TxtHNS[3], &form->TxtHNS[4], &form->TxtHNS[5], &form->CmdNow[1],
      &form->OptDec[0], &form->CmdCal,    &form->TxtRslt,   &form->CmdClear,  &form->CmdEnd};
  EXPECT_EQ(TabStops(), span);

  Click(form->OptTo[1]);
  const std::vector<const Control*> period = {
      &form->TxtYMD[0], &form->TxtYMD[1], &form->TxtYMD[2], &form->TxtHNS[0], &form->TxtHNS[1],
      &form->TxtHNS[2], &form->CmdNow[0], &form->OptTo[1],  &form->TxtToTime, &form->CmbToTime,
      &form->CmbToFB,   &form->CmdCal,    &form->TxtRslt,   &form->CmdClear,  &form->CmdEnd};
  EXPECT_EQ(TabStops(), period);
}

// The arrow keys move the choice along a group and raise its Click, as a user's choice does.
TEST_F(ModesTest, ArrowKeysMoveTheChoiceWithinAnOptionGroup) {
  Click(form->OptDec[0]);
  Press(Key::Right);
  EXPECT_EQ(form->OptDec[1].Value(), -1);
  EXPECT_TRUE(HasFocus(form->OptDec[1]));

  // OptTo[0] is already chosen; the click puts the focus there, where the arrow key starts.
  Click(form->OptTo[0]);
  Press(Key::Down);
  EXPECT_EQ(form->OptTo[1].Value(), -1);
  EXPECT_TRUE(form->TxtToTime.Enabled()) << "the choice clicked: period mode";
  EXPECT_EQ(form->OptDec[1].Value(), -1) << "the other group keeps its choice";
  ExpectOptionsShownAsRead();
}

// Clearing the chosen option leaves none chosen, as the layout starts. The group is still one
// stop, its first button, and taking the focus there chooses nothing; the arrow keys choose.
TEST_F(ModesTest, ClearingTheChosenOptionLeavesTheGroupWithNoneAndOneStop) {
  form->OptDec[0].SetValue(0);
  for (const OptionButton& option : form->OptDec) EXPECT_EQ(option.Value(), 0);
  ExpectOptionsShownAsRead();

  // CmdNow[1] is the stop just before the notation group in span mode, so one Tab enters it.
  form->CmdNow[1].SetFocus();
  Press(Key::Tab);
  EXPECT_TRUE(HasFocus(form->OptDec[0]));
  EXPECT_EQ(form->OptDec[0].Value(), 0);
  Press(Key::Tab);
  EXPECT_TRUE(HasFocus(form->CmdCal)) << "the other buttons of the group are no stops";

  form->OptDec[0].SetFocus();
  Press(Key::Left);
  EXPECT_EQ(form->OptDec[2].Value(), -1) << "round from the start to the end";
  EXPECT_TRUE(HasFocus(form->OptDec[2]));
  EXPECT_EQ(form->OptDec[0].Value(), 0);
  ExpectOptionsShownAsRead();
}

TEST_F(ModesTest, LockedListsOpenNothingAndTakeNoKey) {
  // Period mode enables the list, so the lock alone can account for the refused key.
  Click(form->OptTo[1]);
  form->CmbToTime.SetLocked(true);
  form->CmbToTime.SetFocus();
  Press(Key::Down);
  EXPECT_EQ(form->CmbToTime.ListIndex(), 2);
  form->CmbToTime.SetLocked(false);
  // The same key on the same focused list now moves the choice on from 日, which shows that the key
  // does reach the list.
  Press(Key::Down);
  EXPECT_EQ(form->CmbToTime.Text(), u"時");
}

}  // namespace
}  // namespace mireva
