// The command button as a <button> that is never a default: Enter presses nothing.
#include "window/command_button.h"

#include "window/web/web_control.h"

namespace mireva {
namespace {

using emscripten::val;

enum Event { kClick, kKeyDown };

class WebCommandButton : public WebControl<CommandButtonPeer> {
 public:
  explicit WebCommandButton(CommandButton& owner)
      : WebControl(CreateElement("button")), owner_(owner) {
    Element().set("type", std::string("button"));
    Listen(Element(), "click", kClick);
    Listen(Element(), "keydown", kKeyDown);
  }

  void SetCaption(std::u16string_view caption) override {
    Element().set("textContent", JsText(caption));
  }

  void HandleEvent(int kind, val event) override {
    if (kind == kKeyDown) {
      // A focused button presses on Space only, as on the desktop.
      if (event["key"].as<std::string>() == "Enter") event.call<void>("preventDefault");
    } else if (owner_.Click) {
      owner_.Click();
    }
  }

 private:
  CommandButton& owner_;
};

}  // namespace

std::unique_ptr<CommandButtonPeer> MakePeer(CommandButton& owner) {
  return std::make_unique<WebCommandButton>(owner);
}

}  // namespace mireva
