// The message box as MessageBoxW, owned by the window so that it is modal to it. The style codes
// are Windows' own.
#include <windows.h>

#include "window/peer.h"
#include "window/win32/win32_form.h"

namespace mireva {
namespace {

UINT ButtonsStyle(const std::vector<std::int16_t>& buttons) {
  const std::pair<std::vector<std::int16_t>, UINT> styles[] = {
      {{IDOK, IDCANCEL}, MB_OKCANCEL},
      {{IDABORT, IDRETRY, IDIGNORE}, MB_ABORTRETRYIGNORE},
      {{IDYES, IDNO, IDCANCEL}, MB_YESNOCANCEL},
      {{IDYES, IDNO}, MB_YESNO},
      {{IDRETRY, IDCANCEL}, MB_RETRYCANCEL},
  };
  for (const auto& [list, style] : styles) {
    if (list == buttons) return style;
  }
  return MB_OK;
}

}  // namespace

std::int16_t ShowNativeMessageBox(const NativeMessage& message) {
  const Win32FormWindow* form = Win32FormWindow::Current();
  HWND owner = form && form->Shown() ? form->ClientArea() : nullptr;
  const UINT style = static_cast<UINT>(message.icon) | ButtonsStyle(message.buttons) |
                     static_cast<UINT>(message.defaultButton) * MB_DEFBUTTON2;
  return static_cast<std::int16_t>(
      MessageBoxW(owner, Wide(message.prompt).c_str(), Wide(message.title).c_str(), style));
}

}  // namespace mireva
