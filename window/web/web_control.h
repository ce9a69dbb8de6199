// The DOM side of a control: one element, placed absolutely in its container's client area at
// 15 twips to the CSS pixel (the browser maps CSS pixels to the screen's), its border inside
// its size.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "window/peer.h"
#include "window/web/web_events.h"
#include "window/web/web_text.h"

namespace mireva {

// Every web peer's element and every web container's client area, for the binding and its
// tests.
class WebElementSide {
 public:
  // What takes the focus and the clicks.
  virtual emscripten::val Element() const = 0;
  // Its place in the Tab order, counted from 1.
  virtual void SetTabIndex(int index) { Element().set("tabIndex", index); }

 protected:
  ~WebElementSide() = default;
};

class WebContainerSide {
 public:
  virtual emscripten::val ClientArea() const = 0;
  // The name the option buttons placed in it share: one group per container.
  virtual std::string GroupName() const = 0;

 protected:
  ~WebContainerSide() = default;
};

inline WebContainerSide& WebContainerOf(ContainerPeer& container) {
  return dynamic_cast<WebContainerSide&>(container);
}

emscripten::val CreateElement(const char* tag);

// Places `box` at its twips in `container`, in `pointSize` unless that is 0, and appends it.
void PlaceElement(const emscripten::val& box, const emscripten::val& container, Twips place,
                  double pointSize);

inline std::string NewGroupName() {
  static int groups = 0;
  return "mireva-group-" + std::to_string(++groups);
}

inline double TwipsToCssPixels(int twips) {
  return twips / 15.0;
}

inline std::string CssPixels(int twips) {
  return std::to_string(TwipsToCssPixels(twips)) + "px";
}

template <class Interface>
class WebControl : public Interface, public WebElementSide, public WebEventTarget {
 public:
  // `box` is what is placed; `element` what takes the focus, the box itself or inside it.
  explicit WebControl(emscripten::val box) : box_(box), element_(box) {}
  WebControl(emscripten::val box, emscripten::val element) : box_(box), element_(element) {}
  ~WebControl() override { box_.call<void>("remove"); }

  emscripten::val Element() const override { return element_; }
  const emscripten::val& Box() const { return box_; }

  void PlaceIn(ContainerPeer& container, Twips place, double pointSize) override {
    PlaceElement(box_, WebContainerOf(container).ClientArea(), place, pointSize);
  }
  void SetAccessibleName(std::u16string_view name, std::u16string_view description) override {
    element_.call<void>("setAttribute", std::string("aria-label"), JsText(name));
    if (!description.empty()) {
      element_.call<void>("setAttribute", std::string("aria-description"), JsText(description));
    }
  }
  void SetEnabled(bool enabled) override { element_.set("disabled", !enabled); }
  void SetFocus() override { element_.call<void>("focus"); }

  void HandleEvent(int, emscripten::val) override {}

 private:
  emscripten::val box_;
  emscripten::val element_;
};

}  // namespace mireva
