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

EM_JS(void, PlaceBox, (EM_VAL box, EM_VAL container, double left, double top, double width,
                       double height, double pointSize), {
  const element = Emval.toValue(box);
  const style = element.style;
  style.left = left + 'px';
  style.top = top + 'px';
  style.width = width + 'px';
  style.height = height + 'px';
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
  PlaceBox(box.as_handle(), container.as_handle(), TwipsToCssPixels(place.left),
           TwipsToCssPixels(place.top), TwipsToCssPixels(place.width),
           TwipsToCssPixels(place.height), pointSize);
}

}  // namespace mireva
