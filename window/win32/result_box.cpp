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
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_GETDLGCODE:
        // Tab moves the focus on, as from any other control.
        return PassOn(message, wParam, lParam) & ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
      case WM_CHAR:
        if (SelectAllOnCtrlA(Handle(), wParam)) return 0;
        break;
    }
    return PassOn(message, wParam, lParam);
  }
};

}  // namespace

std::unique_ptr<ResultBoxPeer> MakePeer(ResultBox&) {
  return std::make_unique<Win32ResultBox>();
}

}  // namespace mireva
