// The window as the in-memory window of headless_form.h.
#include <algorithm>

#include "window/form_window.h"
#include "window/headless/headless_form.h"

namespace mireva {

// The cast crosses from the peer interface to the in-memory control; a peer that is not one throws
// std::bad_cast.
void HeadlessFormWindow::SetTabOrder(const std::vector<ControlPeer*>& order) {
  tabOrder_.clear();
  for (ControlPeer* peer : order) tabOrder_.push_back(&dynamic_cast<HeadlessControl&>(*peer));
}

void HeadlessFormWindow::MoveFocus(HeadlessControl& to) {
  if (focused_ == &to) return;
  // Set before FocusIn runs, so the control already counts as focused there.
  focused_ = &to;
  to.FocusIn();
}

void HeadlessFormWindow::DropFocusIfShut() {
  if (focused_ && !focused_->TakesFocus()) focused_ = nullptr;
}

// Called from the control's destructor, so it only compares addresses.
void HeadlessFormWindow::Forget(const HeadlessControl& control) {
  std::erase(tabOrder_, &control);
  if (focused_ == &control) focused_ = nullptr;
}

void HeadlessFormWindow::Press(const Keystroke& keystroke) {
  // Tab never reaches a control, but Ctrl+Tab does.
  if (keystroke.key == KeyCode::Tab && !keystroke.control) return WalkTabOrder(!keystroke.shift);
  if (focused_) focused_->KeyDown(keystroke);
}

void HeadlessFormWindow::Type(char16_t character) {
  if (focused_) focused_->Typed(character);
}

// From the focused control, or from before the first when none has the focus, round to the
// next stop.
void HeadlessFormWindow::WalkTabOrder(bool forward) {
  const std::size_t count = tabOrder_.size();
  const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), focused_);
  // With three controls and no focus, forward starts at 2 and first tries (2 + 1) % 3 = 0;
  // backward starts at 0 and first tries (0 + 2) % 3 = 2. An empty order never enters the loop.
  const std::size_t from = at == tabOrder_.end() ? (forward ? count - 1 : 0)
                                                 : static_cast<std::size_t>(at - tabOrder_.begin());
  for (std::size_t step = 1; step <= count; ++step) {
    HeadlessControl* next = tabOrder_[(from + (forward ? step : count - step)) % count];
    if (next->IsTabStop()) return MoveFocus(*next);
  }
}

std::unique_ptr<FormWindowPeer> MakePeer(FormWindow&) {
  return std::make_unique<HeadlessFormWindow>();
}

}  // namespace mireva
