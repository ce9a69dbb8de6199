// The window as a <div> of fixed size, centred in the page; its caption is the page's title.
#include "window/form_window.h"

#include <vector>

#include "window/web/web_control.h"

namespace mireva {
namespace {

// The families as CSS quotes them, then the Japanese gothic fonts that each platform brings, so a
// system without the first ones still draws with a font of the same kind.
std::u16string FontFamilies(const std::vector<std::u16string_view>& families) {
  std::u16string list;
  for (const std::u16string_view family : families) {
    list += u"\"" + std::u16string(family) + u"\", ";
  }
  return list +
         u"\"Hiragino Kaku Gothic ProN\", \"Hiragino Sans\", \"Yu Gothic\", Meiryo, "
         u"\"Noto Sans CJK JP\", \"Noto Sans JP\", sans-serif";
}

enum Event { kKeyDown };

class WebFormWindow : public FormWindowPeer, public WebContainerSide, public WebEventTarget {
 public:
  WebFormWindow() : window_("div") {
    SetWebText(window_, "className", u"mireva-window");
    SetWebAttribute(window_, "role", u"application");
    Listen(window_, "keydown", kKeyDown);
  }
  ~WebFormWindow() override { mireva_dom_remove(window_); }

  WebHandle ClientArea() const override { return window_; }
  std::u16string GroupName() const override { return group_; }

  void SetCaption(std::u16string_view caption) override {
    mireva_dom_set_title(caption.data(), static_cast<int>(caption.size()));
    SetWebAttribute(window_, "aria-label", caption);
  }
  void SetClientSize(int widthTwips, int heightTwips) override {
    mireva_dom_set_length(window_, "width", TwipsToCssPixels(widthTwips), "px");
    mireva_dom_set_length(window_, "height", TwipsToCssPixels(heightTwips), "px");
  }
  void SetFont(const std::vector<std::u16string_view>& families, double pointSize) override {
    SetWebStyle(window_, "fontFamily", FontFamilies(families));
    mireva_dom_set_length(window_, "fontSize", pointSize, "pt");
  }
  // Only the fields and buttons are stops.
  void SetTabOrder(const std::vector<ControlPeer*>& order) override {
    stops_.clear();
    for (ControlPeer* peer : order) {
      auto& side = dynamic_cast<WebElementSide&>(*peer);
      if (!mireva_dom_takes_keys(side.Element())) continue;
      stops_.push_back(side.Element());
      side.SetTabIndex(static_cast<int>(stops_.size()));
    }
  }

  void Show() override {
    mireva_dom_show(window_);
    shown_ = true;
  }
  // The page stays, empty: a page cannot close the tab it was opened in.
  void Close() override {
    mireva_dom_remove(window_);
    shown_ = false;
  }
  bool Shown() const override { return shown_; }

  void HandleEvent(int) override {
    if (mireva_event_key_is("Tab")) {
      mireva_dom_wrap_tab(stops_.data(), static_cast<int>(stops_.size()));
    }
  }

 private:
  WebNode window_;
  std::u16string group_ = NewGroupName();
  std::vector<WebHandle> stops_;
  bool shown_ = false;
};

}  // namespace

std::unique_ptr<FormWindowPeer> MakePeer(FormWindow&) {
  return std::make_unique<WebFormWindow>();
}

}  // namespace mireva
