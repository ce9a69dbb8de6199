// Reading the clipboard's text, for the entry boxes' paste and the tests' user.
#pragma once

#include <windows.h>

#include <string>

namespace mireva {

// The clipboard's text; empty when it holds none or another program has it open.
inline std::u16string ClipboardText(HWND owner) {
  std::u16string text;
  if (!OpenClipboard(owner)) return text;
  if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const char16_t*>(GlobalLock(memory))) {
      text = wide;
      GlobalUnlock(memory);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace mireva
