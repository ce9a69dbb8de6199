// The option button as a radio <input> in a <label> with its caption. The radios of one container
// share a name so that a screen reader counts them as one group; the choice, the Tab stop and the
// arrow keys are the owner's, and the browser's own moves by arrow key are held back.
#include "window/option_button.h"

#include "window/web/web_control.h"

namespace mireva {
namespace {

using emscripten::val;

enum Event { kClick, kKeyDown };

class WebOptionButton : public WebControl<OptionButtonPeer> {
 public:
  explicit WebOptionButton(OptionButton& owner)
      : WebControl(CreateElement("label"), CreateElement("input")),
        caption_(CreateElement("span")),
        owner_(owner) {
    Element().set("type", std::string("radio"));
    Box().call<void>("append", Element(), caption_);
    // A click or Space: the browser raises click for each, and none for a choice made in code.
    Listen(Element(), "click", kClick);
    Listen(Element(), "keydown", kKeyDown);
  }

  void PlaceIn(ContainerPeer& container, Twips place, double pointSize) override {
    Element().set("name", WebContainerOf(container).GroupName());
    WebControl::PlaceIn(container, place, pointSize);
  }
  void SetCaption(std::u16string_view caption) override {
    caption_.set("textContent", JsText(caption));
  }
  void SetChosen(bool chosen) override { Element().set("checked", chosen); }
  void SetTabStop(bool stop) override {
    stop_ = stop;
    ShowTabIndex();
  }
  void SetTabIndex(int index) override {
    index_ = index;
    ShowTabIndex();
  }

  void HandleEvent(int kind, val event) override {
    if (kind == kClick) return owner_.UserClicked();
    const std::string key = event["key"].as<std::string>();
    const bool back = key == "ArrowLeft" || key == "ArrowUp";
    if (!back && key != "ArrowRight" && key != "ArrowDown") return;
    event.call<void>("preventDefault");
    owner_.UserPressedArrow(!back);
  }

 private:
  void ShowTabIndex() { Element().set("tabIndex", stop_ ? index_ : -1); }

  val caption_;
  OptionButton& owner_;
  bool stop_ = false;
  int index_ = 0;
};

}  // namespace

std::unique_ptr<OptionButtonPeer> MakePeer(OptionButton& owner) {
  return std::make_unique<WebOptionButton>(owner);
}

}  // namespace mireva
