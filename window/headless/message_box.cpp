/*
 * Keeps one answering function for the whole program and puts each box to it.
 */
#include <utility>

#include "window/headless/headless_message_box.h"

namespace mireva {
namespace {

MessageBoxAnswer& Answer() {
  static MessageBoxAnswer answer;
  return answer;
}

}  // namespace

void AnswerMessageBoxesWith(MessageBoxAnswer answer) {
  Answer() = std::move(answer);
}

std::optional<MessageButton> ShowNativeMessageBox(const NativeMessage& message) {
  // Tested first, since calling an empty std::function throws.
  return Answer() ? Answer()(message) : std::nullopt;
}

}  // namespace mireva
