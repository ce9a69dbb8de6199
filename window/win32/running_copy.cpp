// A second start hands the foreground on to the running copy's window, and only to a copy run
// by the same user: another user's window on the same desktop is left alone.
#include <windows.h>

#include <vector>

#include "window/application.h"
#include "window/win32/win32_form.h"

namespace mireva {
namespace {

// The TOKEN_USER of a process, empty when it cannot be read.
std::vector<BYTE> UserOf(HANDLE process) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return {};
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<BYTE> user(size);
  if (size == 0 || !GetTokenInformation(token, TokenUser, user.data(), size, &size)) user.clear();
  CloseHandle(token);
  return user;
}

bool OfThisUser(HWND window) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
  if (!process) return false;
  const std::vector<BYTE> theirs = UserOf(process);
  const std::vector<BYTE> ours = UserOf(GetCurrentProcess());
  CloseHandle(process);
  return !theirs.empty() && !ours.empty() &&
         EqualSid(reinterpret_cast<const TOKEN_USER*>(theirs.data())->User.Sid,
                  reinterpret_cast<const TOKEN_USER*>(ours.data())->User.Sid);
}

}  // namespace

void Application::BringRunningCopyForward() {
  HWND form = nullptr;
  do {
    form = FindWindowExW(nullptr, form, kFormClass, nullptr);
  } while (form && !OfThisUser(form));
  if (!form) return;
  if (IsIconic(form)) ShowWindow(form, SW_RESTORE);
  // An open message box waits for an answer, so it takes the foreground before its window.
  SetForegroundWindow(GetLastActivePopup(form));
}

}  // namespace mireva
