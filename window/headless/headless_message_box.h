// The in-memory message box: no one sees it, so the tests answer it, standing in for the user.
#pragma once

#include <cstdint>
#include <functional>

#include "window/peer.h"

namespace mireva {

// Given the box as the window asks for it; answers the code of the button pressed, or 0 for a
// box closed without one.
using MessageBoxAnswer = std::function<std::int16_t(const NativeMessage& message)>;

// Every box from now on is answered by `answer`; with none, each is closed without a button.
void AnswerMessageBoxesWith(MessageBoxAnswer answer);

}  // namespace mireva
