/*
 * Ties an in-memory control to its container and leaves the focus to the container's window, which
 * alone records who has it. Until it is placed, a control has no window and takes no focus.
 */
#include "window/headless/headless_control.h"

#include <algorithm>

#include "window/headless/headless_form.h"

namespace mireva {

void HeadlessContainer::Release(HeadlessControl& child) {
  std::erase(children_, &child);
}

HeadlessControl::~HeadlessControl() {
  if (!container_) return;
  container_->Release(*this);
  container_->Form().Forget(*this);
}

void HeadlessControl::Place(HeadlessContainer& container) {
  container_ = &container;
  container.Adopt(*this);
}

void HeadlessControl::Enable(bool enabled) {
  enabled_ = enabled;
  // Disabling a frame can shut a focused control inside it, so the window checks whichever control
  // has the focus.
  if (container_) container_->Form().DropFocusIfShut();
}

bool HeadlessControl::TakesFocus() const {
  return Focusable() && enabled_ && container_ && container_->Open();
}

bool HeadlessControl::HasFocus() const {
  return container_ && container_->Form().Focused() == this;
}

void HeadlessControl::TakeFocus() {
  if (TakesFocus()) container_->Form().MoveFocus(*this);
}

void HeadlessControl::Clicked() {
  TakeFocus();
}

}  // namespace mireva
