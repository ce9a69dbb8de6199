/*
 * Starts the Qt application, or gives up with one line on stderr when no display can be reached.
 * Open returns null if the environment names no display, but a connection that then fails ends the
 * process inside the message handler. Run blocks in the event loop.
 */
#include "window/application.h"

#include <unistd.h>
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "window/first_frame.h"

namespace mireva {
namespace {

constexpr const char* kNoDisplay =
    "mireva: ディスプレイに接続できません (no display to open the window on)\n";

bool HasEnv(const char* name) {
  // Set but empty, as in DISPLAY=, counts as unset.
  const char* value = std::getenv(name);
  return value && *value;
}

// While connecting, the toolkit's own complaints about a missing display give way to one line.
void QuietConnect(QtMsgType type, const QMessageLogContext&, const QString&) {
  // Qt aborts once the handler of a fatal message returns, so the process exits here first, with a
  // plain failure status.
  if (type == QtFatalMsg) {
    std::fputs(kNoDisplay, stderr);
    _exit(EXIT_FAILURE);
  }
}

}  // namespace

// QApplication keeps the reference to argc, so argc and argv must outlive the result.
std::unique_ptr<Application> Application::Open(int& argc, char** argv,
                                               const AppIdentity& identity) {
  if (!HasEnv("QT_QPA_PLATFORM") && !HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY")) {
    std::fputs(kNoDisplay, stderr);
    return nullptr;
  }
  const QtMessageHandler previous = qInstallMessageHandler(QuietConnect);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  QApplication::setApplicationName(QString::fromUtf8(identity.name));
  QApplication::setApplicationVersion(QString::fromUtf8(identity.version));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(identity.desktopEntry));
  return std::unique_ptr<Application>(new Application(std::move(app)));
}

Application::Application(std::unique_ptr<QApplication> app) : app_(std::move(app)) {}
Application::~Application() = default;

int Application::Run() {
  EndAfterFirstFrameWhenAsked(*app_);
  return app_->exec();
}

}  // namespace mireva
