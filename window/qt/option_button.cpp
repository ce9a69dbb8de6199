// The option button as a QRadioButton; only the chosen one of a group takes the Tab key.
#include <QRadioButton>

#include "window/option_button.h"
#include "window/qt/qt_control.h"

namespace mireva {
namespace {

class QtOptionButton : public QtControl<OptionButtonPeer, QRadioButton> {
 public:
  explicit QtOptionButton(OptionButton& owner) : owner_(owner) {}

  void SetCaption(std::u16string_view caption) override { Native().setText(ToQString(caption)); }
  bool Chosen() const override { return Native().isChecked(); }
  void SetChosen(bool chosen) override { Native().setChecked(chosen); }

 protected:
  QRadioButton* Make(QWidget& area) override {
    auto* radio = new QRadioButton(&area);
    radio->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(radio, &QRadioButton::toggled, [radio](bool chosen) {
      radio->setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus);
    });
    QObject::connect(radio, &QRadioButton::clicked, [&owner = owner_] {
      if (owner.Click) owner.Click();
    });
    return radio;
  }

 private:
  OptionButton& owner_;
};

}  // namespace

std::unique_ptr<OptionButtonPeer> MakePeer(OptionButton& owner) {
  return std::make_unique<QtOptionButton>(owner);
}

}  // namespace mireva
