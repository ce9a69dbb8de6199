#include "check/mdlcom.h"

namespace mireva::MdlCom {

std::u16string FilterNumeric(std::u16string_view text, std::int16_t mode) {
  // Below 0 a mode acts as 0, above 2 as 1.
  const bool signAllowed = mode != 2;
  bool pointAllowed = mode <= 0;

  std::u16string kept;
  kept.reserve(text.size());
  for (const char16_t c : text) {
    if (c == u'-') {
      // Only as the first character of the result.
      if (signAllowed && kept.empty()) kept.push_back(c);
    } else if ((c >= u' ' && c < u'-') || c > u'9' || c == u'/') {
      // Spaces, signs, letters, full-width digits and surrogate halves go; control characters
      // below the space stay.
    } else if (c == u'.') {
      if (pointAllowed && !kept.empty()) {
        kept.push_back(c);
        pointAllowed = false;
      }
    } else {
      kept.push_back(c);
    }
  }
  return kept;
}

}  // namespace mireva::MdlCom
