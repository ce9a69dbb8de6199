// 計算 with bad fields: one warning, then the field at fault turns red and takes the focus.
#include "tests/window/window_fixture.h"

namespace mireva {
namespace {

class ValidationTest : public WindowTest {
 protected:
  void ExpectWarning(const std::u16string& prompt, const TextBox& field) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, prompt);
    EXPECT_EQ(messages[0].title, u"入力エラー");
    EXPECT_EQ(messages[0].style, 48) << "exclamation, OK only, first button the default";
    EXPECT_EQ(messages[0].redFieldsWhileOpen, 0) << "the field turns red once the box is closed";
    EXPECT_EQ(field.BackColor(), kRed);
    EXPECT_TRUE(ShownAsRead(field));
    EXPECT_EQ(RedFields(), 1);
    EXPECT_TRUE(HasFocus(field));
  }
};

TEST_F(ValidationTest, EmptyWindowWarnsOfTheBaseYearAndFillsNoTime) {
  form->TxtRslt.SetText(u"earlier answer");
  Click(form->CmdCal);
  ExpectWarning(u"日付の入力が不正です", form->TxtYMD[0]);
  EXPECT_EQ(form->TxtHNS[0].Text(), u"");
  EXPECT_EQ(form->TxtRslt.Text(), u"earlier answer");
}

TEST_F(ValidationTest, ValidBaseDateGetsItsEmptyTimesFilledBeforeTheTargetIsWarnedOf) {
  form->TxtYMD[0].SetText(u"2024");
  form->TxtYMD[1].SetText(u"1");
  form->TxtYMD[2].SetText(u"15");
  Click(form->CmdCal);
  ExpectWarning(u"日付の入力が不正です", form->TxtYMD[3]);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(form->TxtHNS[i].Text(), u"00");
}

TEST_F(ValidationTest, EachBadFieldIsNamed) {
  struct Case {
    const char* name;
    std::u16string_view base, target;
    std::u16string prompt;
    int hnsIndexAtFault;  // or -1 for the date box below
    int ymdIndexAtFault;
  };
  const Case cases[] = {
      {"leap day of a common year", u"20230229", u"20240101000000", u"日付の入力が不正です", -1, 2},
      {"hour 24", u"20240115240000", u"", u"時間の入力が不正です", 0, -1},
      {"target second 60", u"20240115000000", u"20240115000060", u"時間の入力が不正です", 5, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    Click(form->CmdClear);
    TypeDateTime(0, c.base);
    if (!c.target.empty()) TypeDateTime(3, c.target);
    Click(form->CmdCal);
    const TextBox& field =
        c.hnsIndexAtFault >= 0 ? form->TxtHNS[c.hnsIndexAtFault] : form->TxtYMD[c.ymdIndexAtFault];
    ExpectWarning(c.prompt, field);
  }
}

TEST_F(ValidationTest, PeriodModeWantsAnAmountAndLooksAtNoTarget) {
  TypeDateTime(0, u"20240115103000");
  form->TxtYMD[3].SetText(u"99");
  Click(form->OptTo[1]);
  Click(form->CmdCal);
  ExpectWarning(u"期間が未入力です", form->TxtToTime);
  EXPECT_EQ(form->TxtYMD[3].BackColor(), kButtonFace);
  EXPECT_TRUE(ShownAsRead(form->TxtYMD[3]));
}

TEST_F(ValidationTest, RedGoesAtTheNextPressAndComesBackOnlyWhereTheFaultStays) {
  TypeDateTime(0, u"20241301");
  Click(form->CmdCal);
  ASSERT_EQ(form->TxtYMD[1].BackColor(), kRed);

  form->TxtYMD[2].SetText(u"40");  // month still bad; the day is bad too but comes later
  Click(form->CmdCal);
  EXPECT_EQ(form->TxtYMD[1].BackColor(), kRed);
  EXPECT_EQ(RedFields(), 1);

  form->TxtYMD[1].SetFocus();
  Type(u"12");
  EXPECT_EQ(form->TxtYMD[1].BackColor(), kWindowBackground) << "a change takes the red away";
  EXPECT_TRUE(ShownAsRead(form->TxtYMD[1]));
  Click(form->CmdCal);
  EXPECT_EQ(form->TxtYMD[1].BackColor(), kWindowBackground);
  EXPECT_EQ(form->TxtYMD[2].BackColor(), kRed);
  EXPECT_TRUE(ShownAsRead(form->TxtYMD[1]));
  EXPECT_TRUE(ShownAsRead(form->TxtYMD[2]));
}

TEST_F(ValidationTest, EmptyTimesOfValidDatesAreFilledAndTheFocusEndsOnTheTargetNowButton) {
  TypeDateTime(0, u"20240115");
  TypeDateTime(3, u"20240320");
  Click(form->CmdCal);
  EXPECT_TRUE(messages.empty());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(form->TxtHNS[i].Text(), u"00");
  EXPECT_TRUE(HasFocus(form->CmdNow[1]));
  EXPECT_NE(form->TxtRslt.Text(), u"");
}

}  // namespace
}  // namespace mireva
