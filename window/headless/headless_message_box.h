// The in-memory message box: no one sees it, so the tests answer it, standing in for the user.
#pragma once

#include <functional>
#include <optional>

#include "window/peer.h"

namespace mireva {

// Given the box as the window asks for it; answers the button pressed, or nothing for a box
// closed without one.
using MessageBoxAnswer = std::function<std::optional<MessageButton>(const NativeMessage& message)>;

// Every box from now on is answered by `answer`; with none, each is closed without a button.
void AnswerMessageBoxesWith(MessageBoxAnswer answer);

}  // namespace mireva
