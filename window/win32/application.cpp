// The program's Win32 message loop. Windows always has a desktop to show the window on.
#include <objbase.h>

#include "window/application.h"
#include "window/win32/win32_form.h"

namespace mireva {

struct Application::Native {
  // Active Accessibility's names for the controls live in a COM apartment of this thread.
  Native() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~Native() { CoUninitialize(); }
};

std::unique_ptr<Application> Application::Open(int&, char**, const AppIdentity&) {
  return std::unique_ptr<Application>(new Application(std::make_unique<Native>()));
}

Application::Application(std::unique_ptr<Native> native) : native_(std::move(native)) {}
Application::~Application() = default;

int Application::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DeliverMessage(message);
  return static_cast<int>(message.wParam);
}

}  // namespace mireva
