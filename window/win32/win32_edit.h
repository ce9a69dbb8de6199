// What the entry boxes and the answer box share as EDIT controls.
#pragma once

#include <windows.h>

#include <cstdint>

#include "window/win32/win32_form.h"

namespace mireva {

struct EditSelection {
  int start, end;
};

inline EditSelection Selection(HWND edit) {
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {static_cast<int>(start), static_cast<int>(end)};
}

// Ctrl+A arrives as the character 1; the EDIT control itself does nothing with it.
inline bool SelectAllOnCtrlA(HWND edit, WPARAM character) {
  if (character != 1) return false;
  SendMessageW(edit, EM_SETSEL, 0, -1);
  return true;
}

// An edit paints in its own colour; read-only and disabled ones ask through WM_CTLCOLORSTATIC.
inline HBRUSH PaintEdit(HDC dc, Win32FormWindow& form, std::uint32_t color) {
  SetBkColor(dc, Win32FormWindow::ColorOf(color));
  return form.Brush(color);
}

}  // namespace mireva
