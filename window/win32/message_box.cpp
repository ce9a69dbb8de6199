// The message box as MessageBoxW, owned by the window so that it is modal to it.
#include <windows.h>

#include "window/peer.h"
#include "window/win32/win32_form.h"

namespace mireva {
namespace {

UINT IconStyle(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Critical:
      return MB_ICONHAND;
    case MessageIcon::Question:
      return MB_ICONQUESTION;
    case MessageIcon::Exclamation:
      return MB_ICONEXCLAMATION;
    case MessageIcon::Information:
      return MB_ICONASTERISK;
    case MessageIcon::None:
      break;
  }
  return 0;
}

UINT ButtonsStyle(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel:
      return MB_OKCANCEL;
    case MessageButtons::AbortRetryIgnore:
      return MB_ABORTRETRYIGNORE;
    case MessageButtons::YesNoCancel:
      return MB_YESNOCANCEL;
    case MessageButtons::YesNo:
      return MB_YESNO;
    case MessageButtons::RetryCancel:
      return MB_RETRYCANCEL;
    case MessageButtons::Ok:
      break;
  }
  return MB_OK;
}

}  // namespace

// MessageBoxW answers with the buttons' own codes, IDOK to IDNO, which are MessageButton's.
std::optional<MessageButton> ShowNativeMessageBox(const NativeMessage& message) {
  const Win32FormWindow* form = Win32FormWindow::Current();
  HWND owner = form && form->Shown() ? form->ClientArea() : nullptr;
  const UINT style = IconStyle(message.icon) | ButtonsStyle(message.buttons) |
                     static_cast<UINT>(message.defaultButton) * MB_DEFBUTTON2;
  const int pressed =
      MessageBoxW(owner, Wide(message.prompt).c_str(), Wide(message.title).c_str(), style);
  if (pressed < IDOK || pressed > IDNO) return std::nullopt;
  return static_cast<MessageButton>(pressed);
}

}  // namespace mireva
