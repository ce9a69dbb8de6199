// The program's connection to the desktop and its event loop.
#pragma once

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

  struct Native;

 private:
  explicit Application(std::unique_ptr<Native> native);
  std::unique_ptr<Native> native_;
};

}  // namespace mireva
