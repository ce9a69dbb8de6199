#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "check/check_input.h"
#include "tests/utf8.h"

namespace mireva {
namespace {

// What the window does around the check, reduced to what the check can see: the events in the
// order they happen and where the focus is.
struct FakeWindow {
  std::vector<std::string> events;
  std::string focus;

  void MoveFocus(const std::string& to) {
    focus = to;
    events.push_back("focus " + to);
  }
};

// An entry box whose change handling clears red and, once the box is full, moves the focus to
// `next` as typing would.
class FakeField final : public EntryField {
 public:
  FakeField(FakeWindow& window, std::string name, std::size_t maxLength, std::string next)
      : window_(window), name_(std::move(name)), maxLength_(maxLength), next_(std::move(next)) {}

  std::u16string Text() const override {
    ++reads;
    return text_;
  }
  void SetText(const std::u16string& text) override {
    if (text == text_) return;
    text_ = text;
    window_.events.push_back("write " + name_ + " " + Utf8(text));
    if (color_ == kRed) color_ = kWindowBackground;
    if (text_.size() == maxLength_) window_.MoveFocus(next_);
  }
  std::uint32_t BackColor() const override { return color_; }
  void SetBackColor(std::uint32_t color) override {
    color_ = color;
    if (color == kRed) window_.events.push_back("red " + name_);
  }
  void SetFocus() override { window_.MoveFocus(name_); }

  const std::string& Name() const { return name_; }
  // Puts a text in place without the change handling, as the user left it.
  void Type(std::u16string text) { text_ = std::move(text); }

  mutable int reads = 0;

 private:
  FakeWindow& window_;
  std::string name_;
  std::size_t maxLength_;
  std::string next_;
  std::u16string text_;
  std::uint32_t color_ = kWindowBackground;
};

std::string Indexed(const char* array, int i) {
  return std::string(array) + "(" + std::to_string(i) + ")";
}

// The thirteen entry boxes with their lengths and the advance table, filled with a valid span
// request: 2024/01/15 10:20:30 to 2024/12/31 23:59:59, and a period amount of 5.
class FakeForm {
 public:
  FakeForm() {
    const std::size_t ymdLength[] = {4, 2, 2, 4, 2, 2};
    const char* const ymdNext[] = {"TxtYMD(1)", "TxtYMD(2)", "TxtHNS(0)",
                                   "TxtYMD(4)", "TxtYMD(5)", "TxtHNS(3)"};
    const char* const hnsNext[] = {"TxtHNS(1)", "TxtHNS(2)", "CmdNow(0)",
                                   "TxtHNS(4)", "TxtHNS(5)", "CmdNow(1)"};
    const char16_t* const ymdText[] = {u"2024", u"01", u"15", u"2024", u"12", u"31"};
    const char16_t* const hnsText[] = {u"10", u"20", u"30", u"23", u"59", u"59"};
    for (int i = 0; i < 6; ++i) {
      ymd[i] = &fields.emplace_back(window, Indexed("TxtYMD", i), ymdLength[i], ymdNext[i]);
      ymd[i]->Type(ymdText[i]);
      hns[i] = &fields.emplace_back(window, Indexed("TxtHNS", i), 2, hnsNext[i]);
      hns[i]->Type(hnsText[i]);
    }
    toTime = &fields.emplace_back(window, "TxtToTime", 6, "CmbToTime");
    toTime->Type(u"5");
  }

  InputForm Form(bool spanMode) {
    InputForm form{{}, {}, toTime, spanMode, {}};
    for (int i = 0; i < 6; ++i) {
      form.ymd[i] = ymd[i];
      form.hns[i] = hns[i];
    }
    form.messageBox = [this](std::u16string_view prompt, std::int32_t style,
                             std::u16string_view title) -> std::int16_t {
      window.events.push_back("warning " + Utf8(prompt) + " | " + Utf8(title) + " | " +
                              std::to_string(style));
      return 1;  // OK
    };
    return form;
  }

  FakeField& Field(const std::string& name) {
    for (FakeField& field : fields) {
      if (field.Name() == name) return field;
    }
    ADD_FAILURE() << "no field " << name;
    return fields.front();
  }

  // The target boxes as period mode leaves them: shut, button face, and here also nonsense.
  void ShutTarget() {
    for (int i = 3; i < 6; ++i) {
      ymd[i]->Type(u"x");
      ymd[i]->SetBackColor(kButtonFace);
      hns[i]->Type(u"");
      hns[i]->SetBackColor(kButtonFace);
    }
  }

  FakeWindow window;
  std::deque<FakeField> fields;
  FakeField* ymd[6];
  FakeField* hns[6];
  FakeField* toTime;
};

constexpr const char* kDateWarning = "warning 日付の入力が不正です | 入力エラー | 48";
constexpr const char* kTimeWarning = "warning 時間の入力が不正です | 入力エラー | 48";
constexpr const char* kPeriodWarning = "warning 期間が未入力です | 入力エラー | 48";

struct RequestCase {
  const char* what;
  bool spanMode;
  std::vector<std::pair<std::string, std::u16string>> texts;  // over the valid request
  std::int16_t answer;
  std::vector<std::string> events;
};

TEST(CheckInputTest, ReportsTheFirstProblemOnly) {
  std::vector<std::pair<std::string, std::u16string>> everyFieldEmpty;
  for (int i = 0; i < 6; ++i) {
    everyFieldEmpty.emplace_back(Indexed("TxtYMD", i), u"");
    everyFieldEmpty.emplace_back(Indexed("TxtHNS", i), u"");
  }
  everyFieldEmpty.emplace_back("TxtToTime", u"");

  const RequestCase cases[] = {
      {"valid span request", true, {}, 0, {}},
      {"valid period request", false, {}, 0, {}},
      {"every field empty: no 00 anywhere",
       true,
       everyFieldEmpty,
       -1,
       {kDateWarning, "red TxtYMD(0)", "focus TxtYMD(0)"}},
      {"base times filled before the empty target year is found",
       true,
       {{"TxtHNS(0)", u""}, {"TxtHNS(1)", u""}, {"TxtHNS(2)", u""}, {"TxtYMD(3)", u""}},
       -1,
       {"write TxtHNS(0) 00", "focus TxtHNS(1)", "write TxtHNS(1) 00", "focus TxtHNS(2)",
        "write TxtHNS(2) 00", "focus CmdNow(0)", kDateWarning, "red TxtYMD(3)", "focus TxtYMD(3)"}},
      {"base hour 24: the bad target is not looked at",
       true,
       {{"TxtHNS(0)", u"24"}, {"TxtYMD(3)", u""}},
       -1,
       {kTimeWarning, "red TxtHNS(0)", "focus TxtHNS(0)"}},
      {"target second 60",
       true,
       {{"TxtHNS(5)", u"60"}},
       -1,
       {kTimeWarning, "red TxtHNS(5)", "focus TxtHNS(5)"}},
      {"2023/2/29 names the day",
       true,
       {{"TxtYMD(0)", u"2023"}, {"TxtYMD(1)", u"2"}, {"TxtYMD(2)", u"29"}},
       -1,
       {kDateWarning, "red TxtYMD(2)", "focus TxtYMD(2)"}},
      {"bad target month",
       true,
       {{"TxtYMD(4)", u"13"}},
       -1,
       {kDateWarning, "red TxtYMD(4)", "focus TxtYMD(4)"}},
      {"bad date wins over the bad time of its triple",
       true,
       {{"TxtYMD(1)", u"0"}, {"TxtHNS(1)", u"99"}},
       -1,
       {kDateWarning, "red TxtYMD(1)", "focus TxtYMD(1)"}},
      {"only the empty minute is filled; a bad second is found after it",
       true,
       {{"TxtHNS(1)", u""}, {"TxtHNS(2)", u"60"}},
       -1,
       {"write TxtHNS(1) 00", "focus TxtHNS(2)", kTimeWarning, "red TxtHNS(2)", "focus TxtHNS(2)"}},
      {"span mode with every time empty: the focus ends where the last 00 put it",
       true,
       {{"TxtHNS(0)", u""},
        {"TxtHNS(1)", u""},
        {"TxtHNS(2)", u""},
        {"TxtHNS(3)", u""},
        {"TxtHNS(4)", u""},
        {"TxtHNS(5)", u""}},
       0,
       {"write TxtHNS(0) 00", "focus TxtHNS(1)", "write TxtHNS(1) 00", "focus TxtHNS(2)",
        "write TxtHNS(2) 00", "focus CmdNow(0)", "write TxtHNS(3) 00", "focus TxtHNS(4)",
        "write TxtHNS(4) 00", "focus TxtHNS(5)", "write TxtHNS(5) 00", "focus CmdNow(1)"}},
      {"span mode does not need a period", true, {{"TxtToTime", u""}}, 0, {}},
      {"period mode, empty amount",
       false,
       {{"TxtToTime", u""}},
       -1,
       {kPeriodWarning, "red TxtToTime", "focus TxtToTime"}},
      {"period mode, bad base date and empty amount: only the date",
       false,
       {{"TxtYMD(0)", u"0999"}, {"TxtToTime", u""}},
       -1,
       {kDateWarning, "red TxtYMD(0)", "focus TxtYMD(0)"}},
      {"period mode, empty base time filled, then the amount",
       false,
       {{"TxtHNS(2)", u""}, {"TxtToTime", u""}},
       -1,
       {"write TxtHNS(2) 00", "focus CmdNow(0)", kPeriodWarning, "red TxtToTime",
        "focus TxtToTime"}},
      {"period mode, a control character in the amount is an amount",
       false,
       {{"TxtToTime", u"\t"}},
       0,
       {}},
  };

  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeForm fresh;
    for (const auto& [name, text] : c.texts) fresh.Field(name).Type(text);
    EXPECT_EQ(CheckInput(fresh.Form(c.spanMode)), c.answer);
    EXPECT_EQ(fresh.window.events, c.events);
  }
}

TEST(CheckInputTest, WarningComesBeforeTheRed) {
  FakeForm f;
  f.ymd[4]->Type(u"13");
  bool redWhileOpen = true;
  InputForm form = f.Form(true);
  form.messageBox = [&](std::u16string_view, std::int32_t, std::u16string_view) -> std::int16_t {
    redWhileOpen = f.ymd[4]->BackColor() == kRed;
    return 1;
  };
  EXPECT_EQ(CheckInput(form), -1);
  EXPECT_FALSE(redWhileOpen);
  EXPECT_EQ(f.ymd[4]->BackColor(), kRed);
  EXPECT_EQ(f.window.focus, "TxtYMD(4)");
}

TEST(CheckInputTest, SpanModeRepaintsEveryBoxAndLeavesOnlyTheFaultRed) {
  FakeForm f;
  for (FakeField& field : f.fields) field.SetBackColor(kRed);
  f.toTime->SetBackColor(kButtonFace);  // shut in span mode, painted all the same
  f.hns[3]->Type(u"24");
  f.window.events.clear();

  EXPECT_EQ(CheckInput(f.Form(true)), -1);
  for (const FakeField& field : f.fields) {
    SCOPED_TRACE(field.Name());
    EXPECT_EQ(field.BackColor(), &field == f.hns[3] ? kRed : kWindowBackground);
  }

  // Corrected, the next press finds nothing, and the red is gone.
  f.hns[3]->Type(u"23");
  f.window.events.clear();
  EXPECT_EQ(CheckInput(f.Form(true)), 0);
  EXPECT_EQ(f.hns[3]->BackColor(), kWindowBackground);
  EXPECT_TRUE(f.window.events.empty());
}

TEST(CheckInputTest, AFieldStillAtFaultTurnsRedAgain) {
  FakeForm f;
  f.ymd[2]->Type(u"32");
  EXPECT_EQ(CheckInput(f.Form(true)), -1);
  f.window.events.clear();
  EXPECT_EQ(CheckInput(f.Form(true)), -1);
  EXPECT_EQ(f.window.events,
            (std::vector<std::string>{kDateWarning, "red TxtYMD(2)", "focus TxtYMD(2)"}));
}

TEST(CheckInputTest, PeriodModeNeitherExaminesNorRepaintsTheTarget) {
  FakeForm f;
  f.ShutTarget();
  f.toTime->Type(u"");
  for (FakeField* field : f.ymd) field->reads = 0;
  for (FakeField* field : f.hns) field->reads = 0;

  EXPECT_EQ(CheckInput(f.Form(false)), -1);
  EXPECT_EQ(f.window.events,
            (std::vector<std::string>{kPeriodWarning, "red TxtToTime", "focus TxtToTime"}));
  for (int i = 3; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.ymd[i]->reads + f.hns[i]->reads, 0);
    EXPECT_EQ(f.ymd[i]->BackColor(), kButtonFace);
    EXPECT_EQ(f.hns[i]->BackColor(), kButtonFace);
    EXPECT_EQ(f.hns[i]->Text(), u"");
  }
}

TEST(CheckInputTest, FieldsCheckStopsAtTheLastOffset) {
  FakeForm f;
  f.ymd[3]->Type(u"");
  f.hns[2]->Type(u"");
  const InputForm form = f.Form(true);
  EXPECT_EQ(CheckDateTimeFields(form, 0), 0);
  EXPECT_EQ(f.window.events, (std::vector<std::string>{"write TxtHNS(2) 00", "focus CmdNow(0)"}));
  EXPECT_EQ(f.hns[2]->Text(), u"00");

  EXPECT_EQ(CheckDateTimeFields(form, 3), -1);
  EXPECT_EQ(f.window.events.back(), "focus TxtYMD(3)");
}

}  // namespace
}  // namespace mireva
