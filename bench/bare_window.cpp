// The yardstick for Mireva's start-up and memory: the barest Qt Widgets window, one Japanese
// label.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QString::fromUtf8(u8"基準日"));
  label.show();
  return app.exec();
}
