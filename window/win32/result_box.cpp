// The answer box as a multi-line EDIT with a vertical scroll bar, wrapping a line wider than
// the box; locked, it is read-only, and its text can still be selected (Ctrl+A, the mouse) and
// copied.
#include <windows.h>

#include <commctrl.h>

#include "window/result_box.h"
#include "window/win32/win32_edit.h"
#include "window/win32/win32_form.h"

namespace mireva {
namespace {

class Win32ResultBox : public Win32Edit<ResultBoxPeer> {
 public:
  Win32ResultBox() : Win32Edit(WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL) {}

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
};

}  // namespace

std::unique_ptr<ResultBoxPeer> MakePeer(ResultBox&) {
  return std::make_unique<Win32ResultBox>();
}

}  // namespace mireva
