// The frame as a <fieldset>: disabled, it shuts everything it holds. Its caption sits on the
// line at the top, as the desktop draws it, and its controls are placed from its outer corner.
#include "window/frame.h"

#include "window/web/web_control.h"

namespace mireva {
namespace {

class WebFrame : public WebControl<FramePeer>, public WebContainerSide {
 public:
  WebFrame() : WebControl(CreateElement("fieldset")), legend_(CreateElement("legend")) {
    Element().set("className", std::string("mireva-frame"));
    Element().call<void>("append", legend_);
  }

  emscripten::val ClientArea() const override { return Element(); }
  std::string GroupName() const override { return group_; }

  void SetCaption(std::u16string_view caption) override {
    legend_.set("textContent", JsText(caption));
    legend_["style"].set("display", std::string(caption.empty() ? "none" : ""));
  }

 private:
  emscripten::val legend_;
  std::string group_ = NewGroupName();
};

}  // namespace

std::unique_ptr<FramePeer> MakePeer(Frame&) {
  return std::make_unique<WebFrame>();
}

}  // namespace mireva
