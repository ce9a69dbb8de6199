// The frame: a container window that holds its controls, with a BS_GROUPBOX drawing its line and
// caption behind them, as dialogs draw theirs, and the frame's labels. Disabled, the container
// shuts what it holds.
#include <windows.h>

#include <commctrl.h>

#include <mutex>

#include "window/frame.h"
#include "window/win32/win32_form.h"

namespace mireva {
namespace {

constexpr wchar_t kFrameClass[] = L"MirevaFrame";

// Controls tell their frame what they do; the frame tells the control itself.
LRESULT CALLBACK FrameProcedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT routed = 0;
  if (RouteToControl(message, wParam, lParam, routed)) return routed;
  return DefWindowProcW(frame, message, wParam, lParam);
}

const wchar_t* FrameClass() {
  static std::once_flag once;
  std::call_once(once, [] { RegisterContainerClass(kFrameClass, FrameProcedure); });
  return kFrameClass;
}

// The line and caption drawn behind a frame's controls, and its labels on top of them; what a
// screen reader hears of the frame: a grouping named by its caption. Below every control, it
// leaves their places to them (WS_CLIPSIBLINGS), as the labels' windows would.
class GroupBox final : public Win32Side {
 public:
  explicit GroupBox(const Win32Container& frame) : Win32Side(ROLE_SYSTEM_GROUPING), frame_(frame) {}
  GroupBox(const GroupBox&) = delete;
  GroupBox& operator=(const GroupBox&) = delete;
  ~GroupBox() { Detach(); }

  // Made over the whole of the frame's client area, and kept there: each move costs Wine a
  // round of server calls.
  void Create(HWND frame) {
    const RECT area = AreaOf(frame);
    Attach(CreateWindowExW(0, WC_BUTTONW, L"",
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_GROUPBOX, 0, 0, area.right,
                           area.bottom, frame, nullptr, GetModuleHandleW(nullptr), nullptr));
  }
  void Fill(HWND frame) {
    const RECT area = AreaOf(frame), box = AreaOf(Handle());
    if (EqualRect(&area, &box)) return;
    SetWindowPos(Handle(), nullptr, 0, 0, area.right, area.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
  }

 private:
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_PAINT || wParam) return PassOn(message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    const int saved = SaveDC(dc);
    PassOn(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    RestoreDC(dc, saved);
    frame_.DrawLabels(dc);
    EndPaint(Handle(), &paint);
    return 0;
  }

  static RECT AreaOf(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    return area;
  }

  const Win32Container& frame_;
};

class Win32Frame : public Win32Control<FramePeer>, public Win32Container {
 public:
  // The dialog manager's Tab walks into a WS_EX_CONTROLPARENT window's controls.
  Win32Frame() : Win32Control(FrameClass(), ROLE_SYSTEM_CLIENT, 0, WS_EX_CONTROLPARENT) {}

  HWND ClientArea() const override { return Handle(); }
  Win32FormWindow& Form() const override { return Win32ControlBase::Form(); }
  HWND Canvas() const override { return box_.Handle(); }

  void SetCaption(std::u16string_view caption) override {
    SetWindowTextW(box_.Handle(), Wide(caption).c_str());
  }
  void SetEnabled(bool enabled) override {
    Enable(enabled);
    EnableWindow(box_.Handle(), enabled);
  }

 private:
  void Created() override { box_.Create(Handle()); }
  std::vector<AccessibleText> DrawnTexts() const override { return HeardLabels(); }

  void Fit(bool redraw) override {
    Win32ControlBase::Fit(redraw);
    box_.Fill(Handle());
    SendMessageW(box_.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(OwnFont()), redraw);
  }

  GroupBox box_{*this};
};

}  // namespace

std::unique_ptr<FramePeer> MakePeer(Frame&) {
  return std::make_unique<Win32Frame>();
}

}  // namespace mireva
