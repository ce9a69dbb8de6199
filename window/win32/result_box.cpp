// The answer box as a multi-line EDIT with a vertical scroll bar; locked, it is read-only, and
// its text can still be selected (Ctrl+A, the mouse) and copied.
#include <windows.h>

#include <commctrl.h>

#include "window/result_box.h"
#include "window/win32/win32_edit.h"
#include "window/win32/win32_form.h"

namespace mireva {
namespace {

class Win32ResultBox : public Win32Control<ResultBoxPeer> {
 public:
  Win32ResultBox()
      : Win32Control(WC_EDITW,
                     WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                     WS_EX_CLIENTEDGE) {}

  // The EDIT control's own line break is CR LF.
  std::u16string Text() const override { return WindowText(Handle()); }
  void SetText(const std::u16string& text) override {
    SetWindowTextW(Handle(), Wide(text).c_str());
  }
  void SetBackColor(std::uint32_t color) override {
    color_ = color;
    InvalidateRect(Handle(), nullptr, TRUE);
  }
  void SetLocked(bool locked) override { SendMessageW(Handle(), EM_SETREADONLY, locked, 0); }

  HBRUSH Paint(HDC dc) override { return PaintEdit(dc, Form(), color_); }

 private:
  void Created() override { SetWindowSubclass(Handle(), Subclass, 0, 0); }

  static LRESULT CALLBACK Subclass(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR) {
    switch (message) {
      case WM_GETDLGCODE:
        // Tab moves the focus on, as from any other control.
        return DefSubclassProc(edit, message, wParam, lParam) & ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
      case WM_CHAR:
        if (SelectAllOnCtrlA(edit, wParam)) return 0;
        break;
      case WM_NCDESTROY:
        RemoveWindowSubclass(edit, Subclass, 0);
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
  }

  std::uint32_t color_ = kWindowBackground;
};

}  // namespace

std::unique_ptr<ResultBoxPeer> MakePeer(ResultBox&) {
  return std::make_unique<Win32ResultBox>();
}

}  // namespace mireva
