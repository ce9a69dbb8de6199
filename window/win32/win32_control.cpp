/*
 * Ties child windows to their C++ objects and keeps them placed, by twips, inside a container.
 * Place creates the window and Attach stores the object in the window's user data; from then on
 * the window's own messages go through Procedure to Receive, while commands and colour requests
 * sent to the container find the same object through RouteToControl. Place has to come before
 * Relayout, Fit and OwnFont, which use the form it records. Containers keep plain pointers to
 * their labels, for drawing and for screen readers.
 */
#include "window/win32/win32_control.h"

#include <algorithm>

#include "window/win32/win32_form.h"
#include "window/win32/win32_label.h"

namespace mireva {

void Win32Side::Attach(HWND handle) {
  handle_ = handle;
  // The pointer goes in before the procedure is swapped, because Procedure dereferences it
  // unchecked on the first message it gets.
  SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  classProcedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure)));
}

void Win32Side::Detach() {
  if (!handle_) return;
  // Destroying a parent window destroys its children too, so the handle may already be dead here.
  if (IsWindow(handle_)) {
    // With the class's procedure back first, the messages DestroyWindow sends no longer reach this
    // object, whose derived parts may be gone.
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure_));
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
  }
  handle_ = nullptr;
}

// Only attached windows have this procedure, and they keep their side until it is detached.
LRESULT CALLBACK Win32Side::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32Side& side = *Of(window);
  LRESULT served = 0;
  if (message == WM_GETOBJECT &&
      ServeAccessibleObject(window, wParam, lParam, side.facts_, side.DrawnTexts(), served)) {
    return served;
  }
  return side.Receive(message, wParam, lParam);
}

void Win32ControlBase::Place(ContainerPeer& container, Twips place, double pointSize) {
  container_ = &Win32Container::Of(container);
  form_ = &container_->Form();
  place_ = place;
  pointSize_ = pointSize;
  const int id = form_->NextControlId();
  // Created in its place: each move afterwards costs Wine a round of server calls.
  HWND handle = CreateWindowExW(
      exStyle_, class_, L"", style_ | WS_CHILD | WS_VISIBLE, form_->Pixels(place.left),
      form_->Pixels(place.top), form_->Pixels(place.width), form_->Pixels(place.height),
      container_->ClientArea(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      GetModuleHandleW(nullptr), nullptr);
  Attach(handle);
  form_->Adopt(*this);
  Created();
  Fit(false);
}

// At 96 DPI a left of 1500 twips falls at pixel 100; at 144 DPI the same twips fall at 150.
void Win32ControlBase::Relayout() {
  SetWindowPos(Handle(), nullptr, form_->Pixels(place_.left), form_->Pixels(place_.top),
               form_->Pixels(place_.width), form_->Pixels(place_.height),
               SWP_NOZORDER | SWP_NOACTIVATE);
  Fit(true);
}

void Win32ControlBase::Fit(bool redraw) {
  SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(OwnFont()), redraw);
}

HFONT Win32ControlBase::OwnFont() const {
  return form_->Font(pointSize_);
}

void Win32ControlBase::ChangeStyle(DWORD remove, DWORD add) {
  const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  // Bits are removed before others are added, so a bit named in both ends up set.
  SetWindowLongPtrW(Handle(), GWL_STYLE, (style & ~static_cast<LONG_PTR>(remove)) | add);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void Win32ControlBase::Describe(std::u16string_view name, std::u16string_view description) {
  AccessibleFacts& facts = Facts();
  if (!facts.role) return;
  facts.name = Wide(name);
  facts.description = Wide(description);
  form_->Annotation().Annotate(Handle(), facts);
}

Win32ControlBase::~Win32ControlBase() {
  // The form is null if the control was never placed; Detach then returns at once too.
  if (form_) form_->Forsake(*this);
  Detach();
}

void Win32Container::RemoveLabel(Win32Label& label) {
  labels_.erase(std::remove(labels_.begin(), labels_.end(), &label), labels_.end());
}

void Win32Container::DrawLabels(HDC dc) const {
  for (const Win32Label* label : labels_) label->Draw(dc);
}

std::vector<AccessibleText> Win32Container::HeardLabels() const {
  std::vector<AccessibleText> heard;
  for (const Win32Label* label : labels_) heard.push_back(label->Heard());
  return heard;
}

void RegisterContainerClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW container{};
  container.cbSize = sizeof container;
  container.lpfnWndProc = procedure;
  container.hInstance = GetModuleHandleW(nullptr);
  container.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A class brush may be a system colour index plus one, which keeps index 0 distinct from a null
  // brush.
  container.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  container.lpszClassName = name;
  RegisterClassExW(&container);
}

bool RouteToControl(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      // Menus and accelerators send WM_COMMAND with a zero lParam, so there is no control to look
      // up.
      if (Win32Side* control = lParam ? Win32Side::Of(reinterpret_cast<HWND>(lParam)) : nullptr) {
        control->Notify(HIWORD(wParam));
        result = 0;
        return true;
      }
      return false;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      if (Win32Side* control = Win32Side::Of(reinterpret_cast<HWND>(lParam))) {
        // A null brush leaves the message unhandled, and result untouched.
        if (HBRUSH brush = control->Paint(reinterpret_cast<HDC>(wParam))) {
          result = reinterpret_cast<LRESULT>(brush);
          return true;
        }
      }
      return false;
    default:
      return false;
  }
}

}  // namespace mireva
