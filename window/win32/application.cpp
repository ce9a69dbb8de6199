// The program's Win32 message loop. Windows always has a desktop to show the window on.
#include <windows.h>

#include <imm.h>

#include "window/application.h"
#include "window/win32/win32_form.h"

namespace mireva {

struct Application::Native {
  Native() {
    // No control of the window takes Japanese text: the entry boxes keep the input method off,
    // the answer box is read-only and the lists only choose. So the input method is shut for
    // the whole program before its first window, and no window pays for setting it up.
    ImmDisableIME(static_cast<DWORD>(-1));
  }
};

std::unique_ptr<Application> Application::Open(int&, char**, const AppIdentity&) {
  return std::unique_ptr<Application>(new Application(std::make_unique<Native>()));
}

Application::Application(std::unique_ptr<Native> native) : native_(std::move(native)) {}
Application::~Application() = default;

int Application::Run() {
  // Until the thread has once waited for its messages, Wine puts every paint on the screen by
  // itself. A wait that returns at once counts, and the first frame then goes out in fewer
  // drawings.
  MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DeliverMessage(message);
  return static_cast<int>(message.wParam);
}

}  // namespace mireva
