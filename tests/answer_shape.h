// The shape of what 計算 leaves in the result box, as the fuzz targets and the monkey test check
// it: ten lines for a span, four for an offset, joined by CR LF with none after the last, or a
// single line that describes a failure.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace mireva {

enum class AnswerShape { Empty, Span, Offset, Description, Malformed };

inline AnswerShape ShapeOf(std::u16string_view text) {
  if (text.empty()) return AnswerShape::Empty;
  std::vector<std::u16string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(u"\r\n", start);
    lines.push_back(text.substr(start, end == text.npos ? text.npos : end - start));
    if (end == text.npos) break;
    start = end + 2;
  }
  // A CR or LF that is not part of a CR LF breaks the shape.
  for (const std::u16string_view line : lines) {
    if (line.find_first_of(u"\r\n") != line.npos) return AnswerShape::Malformed;
  }
  if (lines.size() == 1) return AnswerShape::Description;
  if (lines.size() != 10 && lines.size() != 4) return AnswerShape::Malformed;
  if (lines[0].empty() || !lines[1].empty() || lines[2] != u"◇◇◇結果◇◇◇") {
    return AnswerShape::Malformed;
  }

  if (lines.size() == 10) {
    // Each quantity line: a text, then its unit.
    constexpr std::array<std::u16string_view, 7> kUnits = {u" 年",   u" 月", u" 週", u" 日",
                                                           u" 時間", u" 分", u" 秒"};
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
      const std::u16string_view line = lines[3 + i];
      if (line.size() <= kUnits[i].size() || !line.ends_with(kUnits[i])) {
        return AnswerShape::Malformed;
      }
    }
    return AnswerShape::Span;
  }

  constexpr std::u16string_view kDateTime = u"0000/00/00 00:00:00";  // 0 stands for any digit
  const std::u16string_view line = lines[3];
  if (line.size() != kDateTime.size()) return AnswerShape::Malformed;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool digit = line[i] >= u'0' && line[i] <= u'9';
    if (kDateTime[i] == u'0' ? !digit : line[i] != kDateTime[i]) return AnswerShape::Malformed;
  }
  return AnswerShape::Offset;
}

}  // namespace mireva
