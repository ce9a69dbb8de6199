// The shape of an answer, as the fuzz targets and the monkey test check it: ten lines for a span,
// four for an offset, joined by CR LF with none after the last, or a single line that describes a
// failure; and of what 計算 leaves in the result box, an answer with its reference section.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "calc/calc.h"
#include "tests/lines.h"

namespace mireva {

enum class AnswerShape { Empty, Span, Offset, Description, Malformed };

inline AnswerShape ShapeOf(std::u16string_view text) {
  if (text.empty()) return AnswerShape::Empty;
  const std::vector<std::u16string_view> lines = Lines(text);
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
    for (std::size_t i = 0; i < kSpanUnits.size(); ++i) {
      const std::u16string_view line = lines[3 + i];
      if (line.size() <= kSpanUnits[i].size() || !line.ends_with(kSpanUnits[i])) {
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

// Where the reference section begins in what 計算 leaves in the result box: the blank line
// under the answer, then its heading.
inline constexpr std::u16string_view kReferenceSection = u"\r\n\r\n◇◇◇参考◇◇◇";

// The answer in what 計算 leaves in the result box, without the reference section under it.
inline std::u16string_view AnswerPart(std::u16string_view text) {
  return text.substr(0, text.find(kReferenceSection));
}

// What 計算 leaves in the result box: an answer, a blank line and its reference section, whose
// heading and lines are never empty; or a failure's description alone.
inline AnswerShape ShapeOfResult(std::u16string_view text) {
  const std::size_t at = text.find(kReferenceSection);
  const AnswerShape answer = ShapeOf(text.substr(0, at));
  const bool isAnswer = answer == AnswerShape::Span || answer == AnswerShape::Offset;
  if (at == text.npos) return isAnswer ? AnswerShape::Malformed : answer;
  const std::vector<std::u16string_view> lines = Lines(text.substr(at + 4));
  if (!isAnswer || lines.size() < 2) return AnswerShape::Malformed;
  for (const std::u16string_view line : lines) {
    if (line.empty() || line.find_first_of(u"\r\n") != line.npos) return AnswerShape::Malformed;
  }
  return answer;
}

}  // namespace mireva
