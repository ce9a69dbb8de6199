// The Win32 side of a control: one child window, placed in its container's client area by twips
// at the window's DPI, in the window's font or a size of its own.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <string_view>
#include <vector>

#include "window/peer.h"
#include "window/win32/accessible.h"

namespace mireva {

class Win32FormWindow;
class Win32Label;

inline std::wstring Wide(std::u16string_view text) {
  return std::wstring(text.begin(), text.end());
}

// The text of a window, read in its own UTF-16.
inline std::u16string WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), text.size())));
  return std::u16string(text.begin(), text.end());
}

// A child window of ours: what its container's procedure hands on to it (a notification, a
// paint), and its own messages, which come here before its class's procedure sees them.
class Win32Side {
 public:
  HWND Handle() const { return handle_; }
  // A WM_COMMAND notification of this control (EN_CHANGE, BN_CLICKED, ...).
  virtual void Notify(WORD) {}
  // The brush for WM_CTLCOLOR*: null keeps the system's colours.
  virtual HBRUSH Paint(HDC) { return nullptr; }

  // The side behind a child window of ours, or null.
  static Win32Side* Of(HWND window) {
    return reinterpret_cast<Win32Side*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  }

 protected:
  // role: what a screen reader calls the window, a ROLE_SYSTEM_* of oleacc.h; 0 leaves it to the
  // system's standard object.
  explicit Win32Side(long role) : facts_{role, L"", L""} {}
  ~Win32Side() = default;
  // The window's procedure becomes this side's: a comctl32 subclass would look the side up in
  // the window's properties for every message, which under Wine is a round trip to its server
  // each time.
  void Attach(HWND handle);
  // Notifications stop before the window goes, so none reaches a control being taken down.
  void Detach();
  // One of the window's own messages, WM_GETOBJECT aside; what the control does not handle
  // itself goes on to its class (PassOn).
  virtual LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    return PassOn(message, wParam, lParam);
  }
  LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam) const {
    return CallWindowProcW(classProcedure_, handle_, message, wParam, lParam);
  }
  AccessibleFacts& Facts() { return facts_; }
  // The texts drawn on the window, which a screen reader hears among its children.
  virtual std::vector<AccessibleText> DrawnTexts() const { return {}; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND handle_ = nullptr;
  WNDPROC classProcedure_ = nullptr;
  AccessibleFacts facts_;
};

// The form or a frame: where controls are placed, the window they belong to, and the labels
// drawn on its client area.
class Win32Container {
 public:
  virtual HWND ClientArea() const = 0;
  virtual Win32FormWindow& Form() const = 0;
  // The window the labels are drawn on: the client area itself, or what lies beneath the
  // controls placed there.
  virtual HWND Canvas() const = 0;

  static Win32Container& Of(ContainerPeer& peer) { return dynamic_cast<Win32Container&>(peer); }

  void AddLabel(Win32Label& label) { labels_.push_back(&label); }
  void RemoveLabel(Win32Label& label);
  void DrawLabels(HDC dc) const;
  // The labels as a screen reader hears them, in the order they were placed.
  std::vector<AccessibleText> HeardLabels() const;

 protected:
  ~Win32Container() = default;

 private:
  std::vector<Win32Label*> labels_;
};

// Registers the window class of a container: the button face behind its controls.
void RegisterContainerClass(const wchar_t* name, WNDPROC procedure);

// Routes a container's WM_COMMAND and WM_CTLCOLOR* to the control they come from; answers
// whether it handled the message.
bool RouteToControl(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// A control of a window class, created when it is placed.
class Win32ControlBase : public Win32Side {
 public:
  // role: as Win32Side's.
  Win32ControlBase(const wchar_t* windowClass, long role, DWORD style, DWORD exStyle = 0)
      : Win32Side(role), class_(windowClass), style_(style), exStyle_(exStyle) {}

  void Place(ContainerPeer& container, Twips place, double pointSize);
  // Puts the control where its twips fall at the window's DPI now.
  void Relayout();
  void Enable(bool enabled) { EnableWindow(Handle(), enabled); }
  void Focus() { ::SetFocus(Handle()); }
  Win32FormWindow& Form() const { return *form_; }

 protected:
  ~Win32ControlBase();
  // Called once the window exists, to fill it.
  virtual void Created() {}
  // What follows from the control's place at the window's DPI: its font, and what its size
  // decides. redraw: false until the control has been drawn.
  virtual void Fit(bool redraw);
  Twips Place() const { return place_; }
  HFONT OwnFont() const;
  void ChangeStyle(DWORD remove, DWORD add);
  // The name a screen reader says, and the description it reads after it; empty texts leave
  // the system's (a button's caption, a label's text).
  void Describe(std::u16string_view name, std::u16string_view description);

 private:
  const wchar_t* class_;
  DWORD style_, exStyle_;
  Win32Container* container_ = nullptr;
  Win32FormWindow* form_ = nullptr;
  Twips place_{};
  double pointSize_ = 0;
};

template <class Interface>
class Win32Control : public Interface, public Win32ControlBase {
 public:
  using Win32ControlBase::Win32ControlBase;

  void PlaceIn(ContainerPeer& container, Twips place, double pointSize) override {
    Place(container, place, pointSize);
  }
  void SetAccessibleName(std::u16string_view name, std::u16string_view description) override {
    Describe(name, description);
  }
  void SetEnabled(bool enabled) override { Enable(enabled); }
  void SetFocus() override { Focus(); }
};

}  // namespace mireva
