#include "window/command_button.h"

namespace mireva {

CommandButton::CommandButton() : Control(MakePeer(*this)) {}

}  // namespace mireva
