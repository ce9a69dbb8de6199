// The message box as the window hands it to the binding: the style taken apart into an icon, the
// buttons in their order and the default, and the answer of a box closed without a button.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "window/headless/headless_message_box.h"
#include "window/message_box.h"

namespace mireva {
namespace {

class HeadlessMessageBoxTest : public testing::Test {
 protected:
  void TearDown() override { AnswerMessageBoxesWith(nullptr); }
};

TEST_F(HeadlessMessageBoxTest, IsGivenTheStyleTakenApartAndAnswersTheButtonPressed) {
  using enum MessageButton;
  struct Case {
    std::int32_t style;
    MessageIcon icon;
    std::vector<MessageButton> buttons;
    std::size_t defaultButton;
  };
  const Case cases[] = {
      {48, MessageIcon::Exclamation, {Ok}, 0},                 // the input warning
      {1 + 32 + 256, MessageIcon::Question, {Ok, Cancel}, 1},  // the second the default
      {2 + 16, MessageIcon::Critical, {Abort, Retry, Ignore}, 0},
      {3 + 64 + 512, MessageIcon::Information, {Yes, No, Cancel}, 2},  // the third the default
      {4, MessageIcon::None, {Yes, No}, 0},
      {5 + 512, MessageIcon::None, {Retry, Cancel}, 0},  // a default past the buttons is the first
      {6 + 0x70, MessageIcon::None, {Ok}, 0},            // codes of neither part add nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    struct {
      std::u16string prompt, title;
      MessageIcon icon = MessageIcon::None;
      std::vector<MessageButton> buttons;
      std::size_t defaultButton = 99;
    } seen;
    AnswerMessageBoxesWith([&seen](const NativeMessage& message) {
      seen = {std::u16string(message.prompt), std::u16string(message.title), message.icon,
              ButtonsOf(message.buttons), message.defaultButton};
      return std::optional(seen.buttons.back());
    });
    EXPECT_EQ(ShowModalMessageBox(u"日付の入力が不正です", c.style, u"入力エラー"),
              static_cast<std::int16_t>(c.buttons.back()));
    EXPECT_EQ(seen.prompt, u"日付の入力が不正です");
    EXPECT_EQ(seen.title, u"入力エラー");
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_EQ(seen.defaultButton, c.defaultButton);
  }
}

TEST_F(HeadlessMessageBoxTest, ClosedWithoutAButtonAnswersCancelWhereThereIsOneElseTheFirst) {
  AnswerMessageBoxesWith([](const NativeMessage&) { return std::optional<MessageButton>(); });
  for (const auto& [style, answer] :
       {std::pair{1, 2}, std::pair{3, 2}, std::pair{0, 1}, std::pair{4, 6}, std::pair{2, 3}}) {
    EXPECT_EQ(ShowModalMessageBox(u"?", style, u"t"), answer) << style;
  }
}

}  // namespace
}  // namespace mireva
