// UTF-16 texts between the system's strings and the toolkit's.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace mireva {

inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string ToU16String(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace mireva
