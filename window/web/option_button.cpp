// The option button as a radio <input> in a <label> with its caption. The radios of one container
// share a name, so the browser keeps one chosen, makes only that one a stop of the Tab key, and
// moves the choice between them with the arrow keys.
#include "window/option_button.h"

#include "window/web/web_control.h"

namespace mireva {
namespace {

enum Event { kClick };

class WebOptionButton : public WebControl<OptionButtonPeer> {
 public:
  explicit WebOptionButton(OptionButton& owner)
      : WebControl("label", "input"), caption_("span"), owner_(owner) {
    SetWebText(Element(), "type", u"radio");
    mireva_dom_append(Box(), caption_);
    // A click, Space or an arrow key: the browser raises click for each choice the user makes,
    // and none for a choice made in code.
    Listen(Element(), "click", kClick);
  }

  void PlaceIn(ContainerPeer& container, Twips place, double pointSize) override {
    SetWebText(Element(), "name", WebContainerOf(container).GroupName());
    WebControl::PlaceIn(container, place, pointSize);
  }
  void SetCaption(std::u16string_view caption) override {
    SetWebText(caption_, "textContent", caption);
  }
  bool Chosen() const override { return mireva_dom_number(Element(), "checked") != 0; }
  void SetChosen(bool chosen) override { mireva_dom_set_flag(Element(), "checked", chosen); }

  void HandleEvent(int) override {
    if (owner_.Click) owner_.Click();
  }

 private:
  WebNode caption_;
  OptionButton& owner_;
};

}  // namespace

std::unique_ptr<OptionButtonPeer> MakePeer(OptionButton& owner) {
  return std::make_unique<WebOptionButton>(owner);
}

}  // namespace mireva
