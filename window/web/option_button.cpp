// The option button as a radio <input> in a <label> with its caption. The radios of one container
// share a name, so the browser keeps one chosen, makes only that one a stop of the Tab key, and
// moves the choice between them with the arrow keys.
#include "window/option_button.h"

#include "window/web/web_control.h"

namespace mireva {
namespace {

using emscripten::val;

enum Event { kClick };

class WebOptionButton : public WebControl<OptionButtonPeer> {
 public:
  explicit WebOptionButton(OptionButton& owner)
      : WebControl(CreateElement("label"), CreateElement("input")),
        caption_(CreateElement("span")),
        owner_(owner) {
    Element().set("type", std::string("radio"));
    Box().call<void>("append", Element(), caption_);
    // A click, Space or an arrow key: the browser raises click for each choice the user makes,
    // and none for a choice made in code.
    Listen(Element(), "click", kClick);
  }

  void PlaceIn(ContainerPeer& container, Twips place, double pointSize) override {
    Element().set("name", WebContainerOf(container).GroupName());
    WebControl::PlaceIn(container, place, pointSize);
  }
  void SetCaption(std::u16string_view caption) override {
    caption_.set("textContent", JsText(caption));
  }
  bool Chosen() const override { return Element()["checked"].as<bool>(); }
  void SetChosen(bool chosen) override { Element().set("checked", chosen); }

  void HandleEvent(int, val) override {
    if (owner_.Click) owner_.Click();
  }

 private:
  val caption_;
  OptionButton& owner_;
};

}  // namespace

std::unique_ptr<OptionButtonPeer> MakePeer(OptionButton& owner) {
  return std::make_unique<WebOptionButton>(owner);
}

}  // namespace mireva
