// The label as a <div> of text.
#include "window/label.h"

#include "window/web/web_control.h"

namespace mireva {
namespace {

class WebLabel : public WebControl<LabelPeer> {
 public:
  WebLabel() : WebControl(CreateElement("div")) {
    Element().set("className", std::string("mireva-label"));
  }

  void SetCaption(std::u16string_view caption) override {
    Element().set("textContent", JsText(caption));
  }
  void AlignRight() override { Element()["style"].set("textAlign", std::string("right")); }
  // A label takes no focus; disabled, it only greys.
  void SetEnabled(bool enabled) override {
    Element()["style"].set("color", std::string(enabled ? "" : "GrayText"));
  }
};

}  // namespace

std::unique_ptr<LabelPeer> MakePeer(Label&) {
  return std::make_unique<WebLabel>();
}

}  // namespace mireva
