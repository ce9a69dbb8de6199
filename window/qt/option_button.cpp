// The option button as a QRadioButton; only the chosen one of a group takes the Tab key.
#include <QRadioButton>

#include "window/option_button.h"
#include "window/qt/qt_control.h"

namespace mireva {
namespace {

class QtOptionButton : public QtControl<OptionButtonPeer, QRadioButton> {
 public:
  explicit QtOptionButton(OptionButton& owner) : QtControl(new QRadioButton) {
    QRadioButton& radio = Native();
    radio.setFocusPolicy(Qt::ClickFocus);
    QObject::connect(&radio, &QRadioButton::toggled, [&radio](bool chosen) {
      radio.setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus);
    });
    QObject::connect(&radio, &QRadioButton::clicked, [&owner] {
      if (owner.Click) owner.Click();
    });
  }

  void SetCaption(std::u16string_view caption) override { Native().setText(ToQString(caption)); }
  bool Chosen() const override { return Native().isChecked(); }
  void SetChosen(bool chosen) override { Native().setChecked(chosen); }
};

}  // namespace

std::unique_ptr<OptionButtonPeer> MakePeer(OptionButton& owner) {
  return std::make_unique<QtOptionButton>(owner);
}

}  // namespace mireva
