// What a screen reader hears of a control: its role and name, served as the control's own
// Active Accessibility object and annotated through the system's property service as well.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// oleacc.h's, declared here so that accessible.cpp can define the interface identifiers.
struct IAccPropServices;

namespace mireva {

class AccessibleAnnotation;

struct AccessibleFacts {
  long role;                                   // a ROLE_SYSTEM_* of oleacc.h; 0 serves none
  std::wstring name, description;              // empty leaves the standard object's
  AccessibleAnnotation* annotation = nullptr;  // told when a client asks, once named
};

// A text drawn on a window's client area rather than shown by a window of its own (a label): a
// child element of the window's object, heard as static text.
struct AccessibleText {
  std::wstring name;
  RECT place;  // in the client area
  bool enabled;
};

// Answers a control's WM_GETOBJECT for its client area with the standard object of its window,
// from Active Accessibility's library, loaded when the first client asks, told the facts: the
// role, and the name and description once they are filled in. A list's value is its choice, and
// a radio button's state says whether it is chosen, read from the window when asked. False
// leaves the message to the window's class: another object than the client area, or no role.
// The texts follow the child windows among the object's children.
bool ServeAccessibleObject(HWND control, WPARAM wParam, LPARAM lParam, const AccessibleFacts& facts,
                           std::vector<AccessibleText> texts, LRESULT& result);

// The system's annotation service (IAccPropServices), asked for once for all the controls of a
// window, for clients that look there rather than at a control's own object; where the system
// has none, annotating does nothing. Every client asks one of the window's objects first, so the
// service is asked for then, and a start that no client reads never loads it.
class AccessibleAnnotation {
 public:
  AccessibleAnnotation() = default;
  AccessibleAnnotation(const AccessibleAnnotation&) = delete;
  AccessibleAnnotation& operator=(const AccessibleAnnotation&) = delete;
  ~AccessibleAnnotation();

  // Annotates the control's name and description, those that are not empty: at once after the
  // first client, before it they wait for it.
  void Annotate(HWND control, AccessibleFacts& facts);
  // A client asks for an object of the window: what waits is annotated.
  void Publish();

 private:
  struct Names {
    HWND control;
    std::wstring name, description;
  };
  void Write(const Names& names);

  bool published_ = false;
  std::vector<Names> waiting_;
  IAccPropServices* services_ = nullptr;
};

}  // namespace mireva
