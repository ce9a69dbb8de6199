// The window as a <div> of fixed size, centred in the page; its caption is the page's title.
#include "window/form_window.h"

#include <vector>

#include "window/web/web_control.h"

namespace mireva {
namespace {

using emscripten::val;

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

bool CanTakeFocus(const val& element) {
  if (element.call<bool>("matches", std::string(":disabled"))) return false;
  return element["tabIndex"].as<int>() >= 0 && element["isConnected"].as<bool>();
}

enum Event { kKeyDown };

class WebFormWindow : public FormWindowPeer, public WebContainerSide, public WebEventTarget {
 public:
  WebFormWindow() : window_(CreateElement("div")) {
    window_.set("className", std::string("mireva-window"));
    window_.call<void>("setAttribute", std::string("role"), std::string("application"));
    Listen(window_, "keydown", kKeyDown);
  }
  ~WebFormWindow() override { window_.call<void>("remove"); }

  val ClientArea() const override { return window_; }
  std::string GroupName() const override { return group_; }

  void SetCaption(std::u16string_view caption) override {
    val::global("document").set("title", JsText(caption));
    window_.call<void>("setAttribute", std::string("aria-label"), JsText(caption));
  }
  void SetClientSize(int widthTwips, int heightTwips) override {
    window_["style"].set("width", CssPixels(widthTwips));
    window_["style"].set("height", CssPixels(heightTwips));
  }
  void SetFont(const std::vector<std::u16string_view>& families, double pointSize) override {
    window_["style"].set("fontFamily", JsText(FontFamilies(families)));
    window_["style"].set("fontSize", std::to_string(pointSize) + "pt");
  }
  void SetTabOrder(const std::vector<ControlPeer*>& order) override {
    stops_.clear();
    for (ControlPeer* peer : order) {
      auto& side = dynamic_cast<WebElementSide&>(*peer);
      val element = side.Element();
      const std::string tag = element["tagName"].as<std::string>();
      if (tag != "INPUT" && tag != "SELECT" && tag != "TEXTAREA" && tag != "BUTTON") continue;
      stops_.push_back(element);
      side.SetTabIndex(static_cast<int>(stops_.size()));
    }
  }

  void Show() override {
    val::global("document")["body"].call<void>("append", window_);
    shown_ = true;
  }
  // The page stays, empty: a page cannot close the tab it was opened in.
  void Close() override {
    window_.call<void>("remove");
    shown_ = false;
  }
  bool Shown() const override { return shown_; }

  // The Tab key goes round within the window, as in a desktop window, instead of leaving the
  // page after the last control.
  void HandleEvent(int, val event) override {
    if (event["key"].as<std::string>() != "Tab") return;
    std::vector<val> stops;
    for (const val& stop : stops_) {
      if (CanTakeFocus(stop)) stops.push_back(stop);
    }
    if (stops.empty()) return;
    const val active = val::global("document")["activeElement"];
    const bool backward = event["shiftKey"].as<bool>();
    const val& edge = backward ? stops.front() : stops.back();
    if (!(active == edge)) return;
    event.call<void>("preventDefault");
    (backward ? stops.back() : stops.front()).call<void>("focus");
  }

 private:
  val window_;
  std::string group_ = NewGroupName();
  std::vector<val> stops_;
  bool shown_ = false;
};

}  // namespace

std::unique_ptr<FormWindowPeer> MakePeer(FormWindow&) {
  return std::make_unique<WebFormWindow>();
}

}  // namespace mireva
