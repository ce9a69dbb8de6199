/*
 * Checks how three small codes for icon, buttons and default button become one message box style,
 * and how ShowMessage passes it on. The style is the sum of the parts, so each is tested alone
 * first and then together. A fake box stands in for the real one and records the call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "check/mdlcom.h"

namespace mireva::MdlCom {
namespace {

TEST(MessageStyleTest, EachPartByItself) {
  struct Part {
    std::int16_t code;
    std::int32_t icon, buttons, defaultButton;
  };
  const Part parts[] = {
      {0, 64, 0, 0}, {1, 32, 1, 256}, {2, 48, 2, 512}, {3, 16, 3, 0},
      {4, 0, 4, 0},  {5, 0, 5, 0},    {6, 0, 0, 0},    {-1, 0, 0, 0},
  };
  // Button code 0 and default code 0 add nothing, so each part shows alone.
  for (const Part& p : parts) {
    SCOPED_TRACE(testing::Message() << "code " << p.code);
    EXPECT_EQ(MessageStyle(p.code, 0, 0), p.icon);
    // Icon code 4 adds nothing, whereas 0 would add 64 and hide the part under test.
    EXPECT_EQ(MessageStyle(4, p.code, 0), p.buttons);
    EXPECT_EQ(MessageStyle(4, 0, p.code), p.defaultButton);
  }
}

TEST(MessageStyleTest, PartsAdd) {
  EXPECT_EQ(MessageStyle(2, 0, 0), 48);  // the input warning: exclamation, OK
  EXPECT_EQ(MessageStyle(1, 3, 2), 32 + 3 + 512);
  EXPECT_EQ(MessageStyle(3, 5, 1), 16 + 5 + 256);
  // Unknown codes add nothing, in all three places.
  EXPECT_EQ(MessageStyle(9, 9, 9), 0);
}

TEST(ShowMessageTest, OpensTheBoxWithTheStyleAndAnswersItsButton) {
  int opened = 0;
  const MessageBox box = [&](std::u16string_view prompt, std::int32_t style,
                             std::u16string_view title) -> std::int16_t {
    ++opened;
    EXPECT_EQ(prompt, u"期間が未入力です");
    EXPECT_EQ(style, 32 + 4 + 256);
    EXPECT_EQ(title, u"入力エラー");
    return 7;  // No
  };
  // The default button comes last, after the title: icon 1, buttons 4 and default 1 give 32 + 4 +
  // 256.
  EXPECT_EQ(ShowMessage(box, u"期間が未入力です", 1, 4, u"入力エラー", 1), 7);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace mireva::MdlCom
