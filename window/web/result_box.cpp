// The answer box as a read-only <textarea> with its vertical scroll bar always shown; a line
// wider than the box wraps.
#include "window/result_box.h"

#include "window/web/web_color.h"
#include "window/web/web_control.h"

namespace mireva {
namespace {

std::u16string ReplaceAll(std::u16string text, std::u16string_view from, std::u16string_view to) {
  for (std::size_t at = text.find(from); at != std::u16string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

class WebResultBox : public WebControl<ResultBoxPeer> {
 public:
  WebResultBox() : WebControl(CreateElement("textarea")) { Element().set("spellcheck", false); }

  // A textarea keeps its lines apart by LF alone.
  std::u16string Text() const override {
    return ReplaceAll(FromJs(Element()["value"]), u"\n", u"\r\n");
  }
  void SetText(const std::u16string& text) override {
    Element().set("value", JsText(ReplaceAll(text, u"\r\n", u"\n")));
  }
  void SetBackColor(FieldColor color) override {
    Element()["style"].set("backgroundColor", CssColor(color));
  }
  void SetLocked(bool locked) override { Element().set("readOnly", locked); }
};

}  // namespace

std::unique_ptr<ResultBoxPeer> MakePeer(ResultBox&) {
  return std::make_unique<WebResultBox>();
}

}  // namespace mireva
