#include "window/option_button.h"

#include <QRadioButton>

namespace mireva {
namespace {

QRadioButton& Radio(const Control& control) {
  return *static_cast<QRadioButton*>(control.Widget());
}

}  // namespace

OptionButton::OptionButton() : Control(new QRadioButton) {
  QRadioButton& radio = Radio(*this);
  radio.setFocusPolicy(Qt::ClickFocus);
  QObject::connect(&radio, &QRadioButton::toggled, [&radio](bool chosen) {
    radio.setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus);
  });
  QObject::connect(&radio, &QRadioButton::clicked, [this] {
    if (Click) Click();
  });
}

void OptionButton::ShowCaption(const QString& caption) {
  Radio(*this).setText(caption);
}

std::int16_t OptionButton::Value() const {
  return Radio(*this).isChecked() ? -1 : 0;
}
void OptionButton::SetValue(std::int16_t value) {
  Radio(*this).setChecked(value != 0);
}

}  // namespace mireva
