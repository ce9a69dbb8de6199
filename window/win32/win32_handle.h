// The Win32 window behind a control, for tests that drive it as a user would.
#pragma once

#include <windows.h>

#include "window/control.h"
#include "window/form_window.h"
#include "window/win32/win32_form.h"

namespace mireva {

inline HWND Win32Handle(const Control& control) {
  return dynamic_cast<const Win32Side&>(control.Peer()).Handle();
}

inline HWND Win32Handle(const FormWindow& form) {
  return dynamic_cast<const Win32FormWindow&>(form.Peer()).ClientArea();
}

}  // namespace mireva
