// Texts between the window's UTF-16 and JavaScript's strings, which are UTF-16 too.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace mireva {

inline emscripten::val JsText(std::u16string_view text) {
  return emscripten::val(std::u16string(text));
}

inline std::u16string FromJs(const emscripten::val& text) {
  return text.as<std::u16string>();
}

}  // namespace mireva
