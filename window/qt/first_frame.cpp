#include "window/qt/first_frame.h"

#include <unistd.h>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace mireva {
namespace {

// Sees the first paint of a top-level window and, once that paint has been flushed, ends the
// process outright: what is measured is the road to the first frame, not the teardown.
class FirstFrameWatch : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, [] {
        QGuiApplication::sync();
        _exit(EXIT_SUCCESS);
      });
    }
    return false;
  }
};

}  // namespace

void EndAfterFirstFrameWhenAsked(QApplication& app) {
  const char* asked = std::getenv("MIREVA_EXIT_AFTER_FIRST_FRAME");
  if (!asked || !*asked) return;
  app.installEventFilter(new FirstFrameWatch(&app));
}

}  // namespace mireva
