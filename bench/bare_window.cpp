// The yardstick for Mireva's start-up and memory: the barest Qt Widgets window, one label.
#include <QApplication>
#include <QLabel>

#include "window/qt/first_frame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label("Mireva");
  label.show();
  mireva::EndAfterFirstFrameWhenAsked(app);
  return app.exec();
}
