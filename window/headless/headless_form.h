// The in-memory window: it keeps the Tab order and which control has the focus, and hands the
// user's keys and characters to that control.
#pragma once

#include <vector>

#include "window/headless/headless_control.h"

namespace mireva {

class HeadlessFormWindow : public FormWindowPeer, public HeadlessContainer {
 public:
  HeadlessFormWindow& Form() override { return *this; }
  bool Open() const override { return true; }

  void SetCaption(std::u16string_view) override {}
  void SetClientSize(int, int) override {}
  void SetFont(const std::vector<std::u16string_view>&, double) override {}
  void SetTabOrder(const std::vector<ControlPeer*>& order) override;
  void Show() override { shown_ = true; }
  void Close() override { shown_ = false; }
  bool Shown() const override { return shown_; }

  // Null when no control has the focus.
  HeadlessControl* Focused() const { return focused_; }
  // Raises FocusIn of a control that did not have the focus already.
  void MoveFocus(HeadlessControl& to);
  // A control shut while it had the focus keeps none, and nothing has it until the next move.
  void DropFocusIfShut();
  void Forget(const HeadlessControl& control);

  // Tab and Shift+Tab walk the Tab order; every other key goes to the focused control.
  void Press(const Keystroke& keystroke);
  void Type(char16_t character);

 private:
  void WalkTabOrder(bool forward);

  std::vector<HeadlessControl*> tabOrder_;
  HeadlessControl* focused_ = nullptr;
  bool shown_ = false;
};

}  // namespace mireva
