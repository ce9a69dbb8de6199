#include "window/label.h"

#include <QLabel>

namespace mireva {

Label::Label(Align align) : Control(new QLabel) {
  static_cast<QLabel*>(Widget())->setAlignment(
      (align == Align::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
}

void Label::ShowCaption(const QString& caption) {
  static_cast<QLabel*>(Widget())->setText(caption);
}

}  // namespace mireva
