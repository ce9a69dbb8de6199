// The drop-down list as a <select> that a lock keeps shut.
#include "window/combo_box.h"

#include "window/web/web_color.h"
#include "window/web/web_control.h"

namespace mireva {
namespace {

enum Event { kKeyDown, kMouseDown };

class WebComboBox : public WebControl<ComboBoxPeer> {
 public:
  WebComboBox() : WebControl("select") {
    Listen(Element(), "keydown", kKeyDown);
    Listen(Element(), "mousedown", kMouseDown);
  }

  void AddItem(std::u16string_view item) override {
    mireva_dom_add_option(Element(), item.data(), static_cast<int>(item.size()));
  }
  std::int16_t ListIndex() const override {
    return static_cast<std::int16_t>(mireva_dom_number(Element(), "selectedIndex"));
  }
  void SetListIndex(std::int16_t index) override {
    mireva_dom_set_number(Element(), "selectedIndex", index);
  }
  void SetBackColor(FieldColor color) override {
    SetWebStyle(Element(), "backgroundColor", CssColor(color));
  }
  void SetLocked(bool locked) override { locked_ = locked; }

  void HandleEvent(int kind) override {
    if (!locked_) return;
    if (kind == kKeyDown) {
      // Tab still moves the focus on; every other key would open the list or change the choice.
      if (!mireva_event_key_is("Tab")) mireva_event_prevent_default();
    } else if (kind == kMouseDown) {
      // The list stays shut, but the click still brings the focus.
      mireva_event_prevent_default();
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
