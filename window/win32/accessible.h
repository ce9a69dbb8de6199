// What a screen reader hears of a control: its role and name, served as the control's own
// Active Accessibility object and annotated through the system's property service as well.
#pragma once

#include <windows.h>

#include <string>

namespace mireva {

struct AccessibleFacts {
  long role;                       // a ROLE_SYSTEM_* of oleacc.h
  std::wstring name, description;  // empty leaves the standard object's
};

// Answers WM_GETOBJECT for the control's client area with the standard object of its window,
// told the facts: the role, and the name and description once they are filled in. A list's
// value is its choice, and a radio button's state says whether it is chosen, read from the window
// when asked. The window holds the facts until it goes.
AccessibleFacts& ServeAccessibleObject(HWND control, long role);

// Annotates the name and description through IAccPropServices, where the system has it, for
// clients that look there rather than at the control's own object.
void AnnotateAccessibleText(HWND control, const AccessibleFacts& facts);

}  // namespace mireva
