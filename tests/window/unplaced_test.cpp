// A control that is not placed yet keeps what it is set to, and reaches no toolkit: its peer is
// made when it is placed, and handed the settings then.
#include <gtest/gtest.h>

#include "window/combo_box.h"
#include "window/option_button.h"
#include "window/result_box.h"
#include "window/text_box.h"

namespace mireva {
namespace {

TEST(UnplacedControlTest, KeepsEverySettingAndRaisesChangeForARealChangeOnly) {
  TextBox box;
  int changes = 0;
  box.Change = [&] { ++changes; };
  box.SetText(u"12");
  box.SetText(u"12");
  box.SetBackColor(kRed);
  box.SetLocked(true);
  box.SetMaxLength(4);
  box.SetEnabled(false);
  box.SetSelStart(1);
  box.SetFocus();
  EXPECT_FALSE(box.Placed());
  EXPECT_EQ(box.Text(), u"12");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(box.BackColor(), kRed);
  EXPECT_TRUE(box.Locked());
  EXPECT_EQ(box.MaxLength(), 4);
  EXPECT_FALSE(box.Enabled());
  EXPECT_EQ(box.SelStart(), 0) << "no selection before it is placed";

  ComboBox list;
  list.AddItem(u"前");
  list.AddItem(u"後");
  list.SetListIndex(1);
  list.SetBackColor(kButtonFace);
  EXPECT_EQ(list.Text(), u"後");
  EXPECT_EQ(list.BackColor(), kButtonFace);

  ResultBox answer;
  answer.SetText(u"a\r\nb");
  answer.SetLocked(true);
  EXPECT_EQ(answer.Text(), u"a\r\nb");

  OptionButton option;
  option.SetValue(-1);
  EXPECT_EQ(option.Value(), -1);
}

}  // namespace
}  // namespace mireva
