// Making and placing an element are one call into the page each, not one for every property:
// each call between the wasm and JavaScript costs, and the window makes hundreds of them before
// its first frame.
#include "window/web/web_control.h"

#include <emscripten.h>

namespace mireva {
namespace {

using emscripten::EM_VAL;

// clang-format off
EM_JS(EM_VAL, MakeElement, (const char* tag), {
  return Emval.toHandle(document.createElement(UTF8ToString(tag)));
});

EM_JS(void, PlaceBox, (EM_VAL box, EM_VAL container, int left, int top, int width, int height,
                       double pointSize), {
  const element = Emval.toValue(box);
  const style = element.style;
  style.left = left / 15 + 'px';
  style.top = top / 15 + 'px';
  style.width = width / 15 + 'px';
  style.height = height / 15 + 'px';
  if (pointSize > 0) style.fontSize = pointSize + 'pt';
  Emval.toValue(container).append(element);
});
// clang-format on

}  // namespace

emscripten::val CreateElement(const char* tag) {
  return emscripten::val::take_ownership(MakeElement(tag));
}

void PlaceElement(const emscripten::val& box, const emscripten::val& container, Twips place,
                  double pointSize) {
  PlaceBox(box.as_handle(), container.as_handle(), place.left, place.top, place.width, place.height,
           pointSize);
}

}  // namespace mireva
