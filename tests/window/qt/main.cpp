#include <gtest/gtest.h>
#include <QApplication>

namespace {

// Lists opened offscreen make the platform say, each time, what it cannot do; that is no news.
void QuietOffscreenPlatform(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
  if (!message.startsWith("This plugin does not support"))
    qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  // The widgets are real; only the screen is offscreen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietOffscreenPlatform);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
