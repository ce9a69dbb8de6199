// The command button as a QPushButton that is never a default.
#include <QPushButton>

#include "window/command_button.h"
#include "window/qt/qt_control.h"

namespace mireva {
namespace {

class QtCommandButton : public QtControl<CommandButtonPeer, QPushButton> {
 public:
  explicit QtCommandButton(CommandButton& owner) : QtControl(new QPushButton) {
    QPushButton& button = Native();
    button.setAutoDefault(false);
    button.setDefault(false);
    QObject::connect(&button, &QPushButton::clicked, [&owner] {
      if (owner.Click) owner.Click();
    });
  }

  void SetCaption(std::u16string_view caption) override { Native().setText(ToQString(caption)); }
};

}  // namespace

std::unique_ptr<CommandButtonPeer> MakePeer(CommandButton& owner) {
  return std::make_unique<QtCommandButton>(owner);
}

}  // namespace mireva
