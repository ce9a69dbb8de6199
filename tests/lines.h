// The lines of an answer, as the tests read them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace mireva {

// The lines of a text joined by CR LF; a text with no CR LF is one line.
inline std::vector<std::u16string_view> Lines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(u"\r\n", start);
    lines.push_back(text.substr(start, end == text.npos ? text.npos : end - start));
    if (end == text.npos) return lines;
    start = end + 2;
  }
}

}  // namespace mireva
