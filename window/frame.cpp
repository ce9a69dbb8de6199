#include "window/frame.h"

#include <QGroupBox>

namespace mireva {

// The caption sits on the frame's top line, so that the controls placed below it stay inside.
Frame::Frame() : Control(new QGroupBox) {
  Widget()->setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
}

void Frame::ShowCaption(const QString& caption) {
  static_cast<QGroupBox*>(Widget())->setTitle(caption);
}

}  // namespace mireva
