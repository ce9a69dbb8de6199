// The program's connection to the desktop and its event loop.
#pragma once

#include <functional>
#include <memory>

namespace mireva {

// How the desktop knows the program: its name, version and desktop entry.
struct AppIdentity {
  const char* name;
  const char* version;
  const char* desktopEntry;
};

class Application {
 public:
  // Connects to the display; without one it says so in one line on stderr and answers null.
  static std::unique_ptr<Application> Open(int& argc, char** argv, const AppIdentity& identity);
  ~Application();

  // Delivers events until the last window closes; answers the exit status.
  int Run();

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
  // Runs `ready` on this thread, between other events, whenever `descriptor` can be read.
  void Watch(int descriptor, std::function<void()> ready);
  // Brings the program's window forward, as a second start of it asks: restored if minimised,
  // raised and given the focus, where the desktop lets a program do that.
  void BringForward();
#elif defined(_WIN32)
  // From a second start: restores the window of this user's running copy, raises it and gives it
  // the focus. Windows lets the program the user has just started hand the foreground on.
  static void BringRunningCopyForward();
#endif

  struct Native;

 private:
  explicit Application(std::unique_ptr<Native> native);
  std::unique_ptr<Native> native_;
};

}  // namespace mireva
