// Typing into the entry boxes: only digits stay, a full box hands the focus on, entering a box
// selects its text, and red goes at the first change.
#include <QClipboard>
#include <QLineEdit>

#include "tests/window/window_fixture.h"

namespace mireva {
namespace {

using EntryAidsTest = WindowTest;

TEST_F(EntryAidsTest, FullBoxesHandTheFocusAlongTheRowToTheNowButton) {
  form->TxtYMD[0].SetFocus();
  const std::pair<QString, const Control*> steps[] = {
      {"202", &form->TxtYMD[0]}, {"4", &form->TxtYMD[1]},  {"01", &form->TxtYMD[2]},
      {"15", &form->TxtHNS[0]},  {"10", &form->TxtHNS[1]}, {"30", &form->TxtHNS[2]},
      {"00", &form->CmdNow[0]},
  };
  for (const auto& [keys, focusAfter] : steps) {
    Type(keys);
    EXPECT_TRUE(HasFocus(*focusAfter)) << keys.toStdString();
  }
  EXPECT_EQ(form->TxtYMD[0].Text(), u"2024");
  EXPECT_EQ(form->TxtHNS[2].Text(), u"00");
}

TEST_F(EntryAidsTest, TargetRowEndsOnItsOwnNowButtonAndTheAmountOnTheUnitList) {
  TypeDateTime(3, "20240320081530");
  EXPECT_TRUE(HasFocus(form->CmdNow[1]));

  Click(form->OptTo[1]);
  form->TxtToTime.SetFocus();
  Type("12345");
  EXPECT_TRUE(HasFocus(form->TxtToTime));
  Type("6");
  EXPECT_TRUE(HasFocus(form->CmbToTime));
}

TEST_F(EntryAidsTest, OnlyDigitsStayWhateverIsTyped) {
  struct Case {
    QString keys;
    std::u16string text;
  };
  const Case cases[] = {
      {"1a", u"1"}, {"a", u""},   {QString::fromUtf16(u"１２"), u""},
      {"-5", u"5"}, {"1.", u"1"}, {QString::fromUtf16(u"年9"), u"9"},
      {"/", u""},
  };
  for (const Case& c : cases) {
    form->TxtYMD[1].SetText(u"");
    form->TxtYMD[1].SetFocus();
    Type(c.keys);
    EXPECT_EQ(form->TxtYMD[1].Text(), c.text) << c.keys.toStdString();
    EXPECT_TRUE(HasFocus(form->TxtYMD[1])) << "a box that is not full keeps the focus";
  }
}

TEST_F(EntryAidsTest, BoxesRefuseKeysPastTheirLength) {
  form->TxtYMD[0].SetFocus();
  Type("2024");
  form->TxtYMD[0].SetFocus();
  QTest::keyClick(Focused(), Qt::Key_End);
  Type("5");
  EXPECT_EQ(form->TxtYMD[0].Text(), u"2024");
  EXPECT_EQ(form->TxtToTime.MaxLength(), 6);
  EXPECT_EQ(form->TxtHNS[5].MaxLength(), 2);
}

TEST_F(EntryAidsTest, PasteKeepsOnlyTheDigits) {
  Click(form->OptTo[1]);
  QApplication::clipboard()->setText(QString::fromUtf16(u"a1２b\t2"));
  form->TxtToTime.SetFocus();
  Press(Qt::Key_V, Qt::ControlModifier);
  // A tab is a control character and stays, though no key of the box's own brings one.
  EXPECT_EQ(form->TxtToTime.Text(), u"1\t2");
  EXPECT_TRUE(HasFocus(form->TxtToTime));
}

TEST_F(EntryAidsTest, EnteringABoxSelectsItsTextSoTheNextKeyReplacesIt) {
  form->TxtYMD[1].SetText(u"12");
  form->TxtYMD[2].SetFocus();
  Press(Qt::Key_Backtab);
  ASSERT_TRUE(HasFocus(form->TxtYMD[1]));
  EXPECT_EQ(form->TxtYMD[1].SelStart(), 0);
  EXPECT_EQ(form->TxtYMD[1].SelLength(), 2);
  Type("3");
  EXPECT_EQ(form->TxtYMD[1].Text(), u"3");
}

TEST_F(EntryAidsTest, AnAdvanceSelectsTheWholeTextOfTheNextBox) {
  form->TxtYMD[1].SetText(u"1");
  TypeDateTime(0, "2024");
  ASSERT_TRUE(HasFocus(form->TxtYMD[1]));
  EXPECT_EQ(form->TxtYMD[1].SelLength(), 1);
}

TEST_F(EntryAidsTest, RedGoesAtTheFirstChangeEvenWhenTheFilterRemovesIt) {
  form->TxtYMD[2].SetBackColor(kRed);
  form->TxtYMD[2].SetFocus();
  Type("x");
  EXPECT_EQ(form->TxtYMD[2].BackColor(), kWindowBackground);
  EXPECT_EQ(form->TxtYMD[2].Widget()->palette().color(QPalette::Base),
            QApplication::palette().color(QPalette::Base));
}

TEST_F(EntryAidsTest, TheInputMethodIsOffInEveryEntryBox) {
  for (const TextBox* box : {&form->TxtYMD[0], &form->TxtHNS[5], &form->TxtToTime}) {
    EXPECT_FALSE(box->Widget()->testAttribute(Qt::WA_InputMethodEnabled));
  }
}

}  // namespace
}  // namespace mireva
