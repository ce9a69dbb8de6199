// The frame as a <fieldset>: disabled, it shuts everything it holds. Its caption sits on the
// line at the top, as the desktop draws it, and its controls are placed from its outer corner.
#include "window/frame.h"

#include "window/web/web_control.h"

namespace mireva {
namespace {

class WebFrame : public WebControl<FramePeer>, public WebContainerSide {
 public:
  WebFrame() : WebControl("fieldset"), legend_("legend") {
    SetWebText(Element(), "className", u"mireva-frame");
    mireva_dom_append(Element(), legend_);
  }

  WebHandle ClientArea() const override { return Element(); }
  std::u16string GroupName() const override { return group_; }

  void SetCaption(std::u16string_view caption) override {
    SetWebText(legend_, "textContent", caption);
    SetWebStyle(legend_, "display", caption.empty() ? u"none" : u"");
  }

 private:
  WebNode legend_;
  std::u16string group_ = NewGroupName();
};

}  // namespace

std::unique_ptr<FramePeer> MakePeer(Frame&) {
  return std::make_unique<WebFrame>();
}

}  // namespace mireva
