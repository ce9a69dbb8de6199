/*
 * Passes the window's calls on to its peer, which exists from construction, so controls can be
 * placed before the window is shown.
 */
#include "window/form_window.h"

namespace mireva {

FormWindow::FormWindow() : peer_(MakePeer(*this)) {}
FormWindow::~FormWindow() = default;

void FormWindow::SetCaption(std::u16string_view caption) {
  peer_->SetCaption(caption);
}

void FormWindow::SetClientSize(int widthTwips, int heightTwips) {
  peer_->SetClientSize(widthTwips, heightTwips);
}

void FormWindow::SetFont(const std::vector<std::u16string_view>& families, double pointSize) {
  peer_->SetFont(families, pointSize);
}

void FormWindow::SetTabOrder(const std::vector<Control*>& order) {
  std::vector<ControlPeer*> peers;
  for (Control* control : order) {
    // Peer() dereferences the peer, so a control that is not placed must be left out of the order
    // here.
    if (control->Placed()) peers.push_back(&control->Peer());
  }
  peer_->SetTabOrder(peers);
}

void FormWindow::Show() {
  peer_->Show();
}
void FormWindow::Close() {
  peer_->Close();
}
bool FormWindow::Shown() const {
  return peer_->Shown();
}

}  // namespace mireva
