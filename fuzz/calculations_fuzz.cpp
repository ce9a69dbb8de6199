// Any field texts, notation and list indices: a calculation answers 0 with a well-formed answer
// or -1 with a one-line description, and fields that pass the checks always give an answer.
#include <array>
#include <vector>

#include "calc/calc.h"
#include "calc/failure.h"
#include "check/mdlcom.h"
#include "fuzz/fuzz_input.h"

namespace {

using mireva::DateTimeFields;
using mireva::fuzz::FuzzInput;
using mireva::fuzz::IsAsciiDigit;
using mireva::fuzz::Require;

constexpr std::array<std::u16string_view, 6> kUnitItems = {u"年", u"月", u"日",
                                                           u"時", u"分", u"秒"};
constexpr std::array<std::u16string_view, 2> kDirectionItems = {u"前", u"後"};

// A drop-down list's Text: its item at the index, or empty when nothing is chosen.
template <std::size_t N>
std::u16string ListText(const std::array<std::u16string_view, N>& items, std::int16_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) return {};
  return std::u16string(items[index]);
}

DateTimeFields ReadFields(FuzzInput& input) {
  DateTimeFields fields;
  for (std::u16string* field :
       {&fields.year, &fields.month, &fields.day, &fields.hour, &fields.minute, &fields.second}) {
    *field = input.Field();
  }
  return fields;
}

bool PassesChecks(const DateTimeFields& fields) {
  return mireva::MdlCom::CheckDate(fields.year, fields.month, fields.day) == 0 &&
         mireva::MdlCom::CheckTime(fields.hour, fields.minute, fields.second) == 0;
}

// The lines of a text joined by CR LF; a CR or LF that is not part of a CR LF breaks it.
std::vector<std::u16string_view> Lines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(u"\r\n", start);
    lines.push_back(text.substr(start, end == text.npos ? text.npos : end - start));
    if (end == text.npos) break;
    start = end + 2;
  }
  for (const std::u16string_view line : lines) {
    Require(line.find_first_of(u"\r\n") == line.npos, "no lone CR or LF in an answer");
  }
  return lines;
}

// The unit that ends each quantity line of a span, in the answer's order.
constexpr std::array<std::u16string_view, 7> kSpanUnits = {u" 年",   u" 月", u" 週", u" 日",
                                                           u" 時間", u" 分", u" 秒"};

std::vector<std::u16string_view> CheckAnswer(std::int16_t status, std::u16string_view text,
                                             std::size_t lineCount) {
  Require(status == 0 || status == -1, "a calculation answers 0 or -1");
  if (status == -1) {
    Require(!text.empty(), "a failure has a description");
    Require(text.find_first_of(u"\r\n") == text.npos, "a failure's description is one line");
    return {};
  }
  const auto lines = Lines(text);
  Require(lines.size() == lineCount, "an answer has its number of lines");
  Require(lines[1].empty(), "an answer's second line is empty");
  Require(lines[2] == u"◇◇◇結果◇◇◇", "an answer's third line is the result heading");
  return lines;
}

void FuzzSpan(FuzzInput& input, mireva::Notation notation) {
  const DateTimeFields base = ReadFields(input), target = ReadFields(input);
  std::u16string text;
  const std::int16_t status = mireva::CalcSpan(base, target, notation, text);
  const auto lines = CheckAnswer(status, text, 10);
  for (std::size_t i = 0; status == 0 && i < kSpanUnits.size(); ++i) {
    const std::u16string_view line = lines[3 + i], unit = kSpanUnits[i];
    Require(line.size() > unit.size() && line.ends_with(unit),
            "each quantity has a text and a unit");
  }
  if (PassesChecks(base) && PassesChecks(target)) {
    Require(status == 0, "fields that pass the checks give a span");
  }
}

bool IsAmount(std::u16string_view amount) {
  if (amount.empty() || amount.size() > 6) return false;
  for (const char16_t c : amount) {
    if (!IsAsciiDigit(c)) return false;
  }
  return true;
}

void FuzzOffset(FuzzInput& input) {
  mireva::Period period;
  period.unitIndex = input.Int16();
  period.directionIndex = input.Int16();
  period.unitText = ListText(kUnitItems, period.unitIndex);
  period.directionText = ListText(kDirectionItems, period.directionIndex);
  const DateTimeFields base = ReadFields(input);
  period.amount = input.Field();

  std::u16string text;
  const std::int16_t status = mireva::CalcOffset(base, period, text);
  CheckAnswer(status, text, 4);
  const bool chosen = !period.unitText.empty() && !period.directionText.empty();
  if (chosen && PassesChecks(base) && IsAmount(period.amount) && status != 0) {
    Require(text == mireva::RuntimeFailure::DateOutOfRange().Description(),
            "checked fields fail only by leaving the years 100 to 9999");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::uint8_t choice = input.Byte() % 4;
  if (choice == 3) {
    FuzzOffset(input);
  } else {
    FuzzSpan(input, static_cast<mireva::Notation>(choice));
  }
  return 0;
}
