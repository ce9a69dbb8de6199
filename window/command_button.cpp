#include "window/command_button.h"

namespace mireva {

std::unique_ptr<ControlPeer> CommandButton::MakeSide() {
  return MakePeer(*this);
}

void CommandButton::HandOver(Container&, std::u16string_view caption) {
  static_cast<CommandButtonPeer&>(Peer()).SetCaption(caption);
}

}  // namespace mireva
