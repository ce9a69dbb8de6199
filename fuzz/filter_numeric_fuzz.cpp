// Any text in any mode: what stays is a subsequence of the text that the mode allows, every digit
// and control character stays, and filtering again changes nothing (the nested Change of an
// entry box relies on that).
#include "check/mdlcom.h"
#include "fuzz/fuzz_input.h"

namespace {

using mireva::fuzz::FuzzInput;
using mireva::fuzz::IsAsciiDigit;
using mireva::fuzz::Require;

bool AlwaysKept(char16_t c) {
  return c < u' ' || IsAsciiDigit(c);
}

bool IsSubsequence(std::u16string_view part, std::u16string_view whole) {
  std::size_t next = 0;
  for (const char16_t c : whole) {
    if (next < part.size() && part[next] == c) ++next;
  }
  return next == part.size();
}

void CheckKept(std::u16string_view kept, std::int16_t mode) {
  const bool signAllowed = mode != 2;  // above 2 acts as 1, below 0 as 0
  const bool pointAllowed = mode <= 0;
  int points = 0;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const char16_t c = kept[i];
    if (AlwaysKept(c)) continue;
    if (c == u'-') {
      Require(signAllowed && i == 0, "a '-' stays only first, and never in mode 2");
    } else if (c == u'.') {
      Require(pointAllowed && i > 0, "a '.' stays only in mode 0 and below, never first");
      Require(++points == 1, "at most one '.' stays");
    } else {
      Require(false, "only digits, control characters, '-' and '.' stay");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::int16_t mode = input.Int16();
  const std::u16string text = input.Rest();

  const std::u16string kept = mireva::MdlCom::FilterNumeric(text, mode);
  Require(IsSubsequence(kept, text), "what stays keeps the text's order");
  CheckKept(kept, mode);

  std::u16string alwaysKept, keptOfThem;
  for (const char16_t c : text) {
    if (AlwaysKept(c)) alwaysKept.push_back(c);
  }
  for (const char16_t c : kept) {
    if (AlwaysKept(c)) keptOfThem.push_back(c);
  }
  Require(keptOfThem == alwaysKept, "every digit and control character stays");
  Require(mireva::MdlCom::FilterNumeric(kept, mode) == kept, "filtering twice changes nothing");
  return 0;
}
