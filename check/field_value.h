// Reading an entry field's text as a number, shared by the date and the time check.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/number_text.h"

namespace mireva::MdlCom {

// The value of a field whose text has from `minLength` to `maxLength` characters, all of them
// ASCII digits; nothing when the length is wrong or the text is not a plain run of digits.
// A signed, spaced or full-width text is a bad field, never a failure: four digits always fit
// in 16 bits, so TextToInteger cannot fail here.
inline std::optional<std::int16_t> FieldValue(std::u16string_view text, std::size_t minLength,
                                              std::size_t maxLength) {
  if (text.size() < minLength || text.size() > maxLength) return std::nullopt;
  const bool digitsOnly =
      std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
  if (!digitsOnly) return std::nullopt;
  return TextToInteger(text);
}

// True when the field has a value from `low` to `high`.
inline bool FieldWithin(const std::optional<std::int16_t>& value, int low, int high) {
  return value && *value >= low && *value <= high;
}

}  // namespace mireva::MdlCom
