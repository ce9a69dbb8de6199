/*
 * Texts from the page cross in one shared buffer: mireva_text_buffer sizes it, the page writes,
 * and TakeWebText copies out before the next answer overwrites it.
 */
#include "window/web/web_dom.h"

#include <emscripten.h>

namespace mireva {
namespace {

// Where the page writes a text it answers with.
std::u16string& TextBuffer() {
  static std::u16string buffer;
  return buffer;
}

}  // namespace

std::u16string TakeWebText(int length) {
  return TextBuffer().substr(0, static_cast<std::size_t>(length));
}

void SetWebStyle(WebHandle node, const char* name, std::string_view ascii) {
  const std::u16string text(ascii.begin(), ascii.end());
  SetWebStyle(node, name, text);
}

}  // namespace mireva

extern "C" EMSCRIPTEN_KEEPALIVE char16_t* mireva_text_buffer(int length) {
  // Resizing may move the storage, so pointers from earlier calls go stale.
  mireva::TextBuffer().resize(static_cast<std::size_t>(length));
  return mireva::TextBuffer().data();
}
