// The label as a <div> of text.
#include "window/label.h"

#include "window/web/web_control.h"

namespace mireva {
namespace {

class WebLabel : public WebControl<LabelPeer> {
 public:
  WebLabel() : WebControl("div") { SetWebText(Element(), "className", u"mireva-label"); }

  void SetCaption(std::u16string_view caption) override {
    SetWebText(Element(), "textContent", caption);
  }
  void AlignRight() override { SetWebStyle(Element(), "textAlign", u"right"); }
  // A label takes no focus; disabled, it only greys.
  void SetEnabled(bool enabled) override {
    SetWebStyle(Element(), "color", enabled ? u"" : u"GrayText");
  }
};

}  // namespace

std::unique_ptr<LabelPeer> MakePeer(Label&) {
  return std::make_unique<WebLabel>();
}

}  // namespace mireva
