// A user at the real window, in whatever toolkit the window stands on: keys go to the control
// that has the focus at that moment, clicks to a control as the mouse gives them. Each binding
// has its own driver; the behaviour suites use only this face.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "window/frm_tavik.h"

namespace mireva {

enum class Key {
  Tab,
  BackTab,
  Enter,
  Escape,
  Space,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  ShiftLeft,
  ShiftEnd,
  CtrlA,
  CtrlC,
  CtrlV,
  CtrlX,
  CtrlZ,
  CtrlShiftZ,
  CtrlY,
};

class UserDriver {
 public:
  virtual ~UserDriver() = default;

  // Waits until the shown window is the active one, taking keys; false when it never is.
  virtual bool WaitUntilActive() = 0;
  // Types each character, one key at a time, into whichever control has the focus.
  virtual void Type(std::u16string_view text) = 0;
  virtual void Press(Key key) = 0;
  virtual void Click(const Control& control) = 0;
  virtual bool HasFocus(const Control& control) const = 0;
  virtual void SetClipboard(std::u16string_view text) = 0;
  virtual std::u16string Clipboard() const = 0;
  // Closes a drop-down list that is open, as a click elsewhere does.
  virtual void CloseOpenList() = 0;
  // Lets the events that wait be delivered.
  virtual void Settle() = 0;
};

std::unique_ptr<UserDriver> MakeUserDriver(FrmTavik& form);

}  // namespace mireva
