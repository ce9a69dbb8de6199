// The drop-down list as a <select> that a lock keeps shut.
#include "window/combo_box.h"

#include "window/web/web_color.h"
#include "window/web/web_control.h"

namespace mireva {
namespace {

using emscripten::val;

enum Event { kKeyDown, kMouseDown };

class WebComboBox : public WebControl<ComboBoxPeer> {
 public:
  WebComboBox() : WebControl(CreateElement("select")) {
    Listen(Element(), "keydown", kKeyDown);
    Listen(Element(), "mousedown", kMouseDown);
  }

  void AddItem(std::u16string_view item) override {
    val option = CreateElement("option");
    option.set("textContent", JsText(item));
    Element().call<void>("append", option);
  }
  std::int16_t ListIndex() const override {
    return static_cast<std::int16_t>(Element()["selectedIndex"].as<int>());
  }
  void SetListIndex(std::int16_t index) override { Element().set("selectedIndex", index); }
  void SetBackColor(FieldColor color) override {
    Element()["style"].set("backgroundColor", CssColor(color));
  }
  void SetLocked(bool locked) override { locked_ = locked; }

  void HandleEvent(int kind, val event) override {
    if (!locked_) return;
    if (kind == kKeyDown) {
      // Tab still moves the focus on; every other key would open the list or change the choice.
      if (event["key"].as<std::string>() != "Tab") event.call<void>("preventDefault");
    } else if (kind == kMouseDown) {
      // The list stays shut, but the click still brings the focus.
      event.call<void>("preventDefault");
      SetFocus();
    }
  }

 private:
  bool locked_ = false;
};

}  // namespace

std::unique_ptr<ComboBoxPeer> MakePeer(ComboBox&) {
  return std::make_unique<WebComboBox>();
}

}  // namespace mireva
