/*
 * Holds one shared text, empty at first, which callers read and replace through the reference.
 */
#include "window/headless/clipboard.h"

namespace mireva {

std::u16string& HeadlessClipboard() {
  static std::u16string text;
  return text;
}

}  // namespace mireva
