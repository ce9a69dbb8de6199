#include "window/command_button.h"

#include <QPushButton>

namespace mireva {

CommandButton::CommandButton() : Control(new QPushButton) {
  auto* button = static_cast<QPushButton*>(Widget());
  button->setAutoDefault(false);
  button->setDefault(false);
  QObject::connect(button, &QPushButton::clicked, [this] {
    if (Click) Click();
  });
}

void CommandButton::ShowCaption(const QString& caption) {
  static_cast<QPushButton*>(Widget())->setText(caption);
}

}  // namespace mireva
