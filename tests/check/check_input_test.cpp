// The check before a calculation, run on the real window's entry boxes: what it writes, paints
// and focuses, in the order it happens, with the window's own change handling answering each
// write; and which boxes it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "check/check_input.h"
#include "tests/utf8.h"
#include "tests/window/driver.h"
#include "window/frm_tavik.h"

namespace mireva {
namespace {

// The events around the check in the order they happen: its writes, its red and its warnings,
// and each move of the focus, the check's own and those of the window's change handling.
class EventLog {
 public:
  explicit EventLog(std::function<std::string()> focused) : focused_(std::move(focused)) {}

  void Add(std::string event) { events.push_back(std::move(event)); }
  // Where the focus is now.
  void Focus() {
    last_ = focused_();
    Add("focus " + last_);
  }
  // Where the change handling of a write moved the focus on, if it did.
  void FocusMovedOn() {
    if (focused_() != last_) Focus();
  }
  void Clear() {
    events.clear();
    last_ = focused_();
  }

  std::vector<std::string> events;

 private:
  std::function<std::string()> focused_;
  std::string last_;
};

// One of the window's entry boxes as the check sees it: each call goes on to the real box, and
// the log takes down what it did.
class LoggedBox final : public EntryField {
 public:
  LoggedBox(EventLog& log, std::string name, TextBox& box)
      : log_(log), name_(std::move(name)), box_(box) {}

  std::u16string Text() const override {
    ++reads;
    return box_.Text();
  }
  void SetText(const std::u16string& text) override {
    if (text != box_.Text()) log_.Add("write " + name_ + " " + Utf8(text));
    box_.SetText(text);
    log_.FocusMovedOn();
  }
  std::uint32_t BackColor() const override { return box_.BackColor(); }
  void SetBackColor(std::uint32_t color) override {
    box_.SetBackColor(color);
    if (color == kRed) log_.Add("red " + name_);
  }
  void SetFocus() override {
    box_.SetFocus();
    log_.Focus();
  }

  const std::string& Name() const { return name_; }
  TextBox& Box() const { return box_; }

  mutable int reads = 0;

 private:
  EventLog& log_;
  std::string name_;
  TextBox& box_;
};

std::string Indexed(const char* array, int i) {
  return std::string(array) + "(" + std::to_string(i) + ")";
}

// The shown window, filled with a valid span request: 2024/01/15 10:20:30 to 2024/12/31
// 23:59:59, and a period amount of 5. Its entry boxes are logged as the check sees them.
class CheckedWindow {
 public:
  CheckedWindow() : user(MakeUserDriver(form)) {
    form.Show();
    const char16_t* const ymdText[] = {u"2024", u"01", u"15", u"2024", u"12", u"31"};
    const char16_t* const hnsText[] = {u"10", u"20", u"30", u"23", u"59", u"59"};
    for (int i = 0; i < 6; ++i) {
      ymd[i] = &boxes.emplace_back(log, Indexed("TxtYMD", i), form.TxtYMD[i]);
      hns[i] = &boxes.emplace_back(log, Indexed("TxtHNS", i), form.TxtHNS[i]);
      form.TxtYMD[i].SetText(ymdText[i]);
      form.TxtHNS[i].SetText(hnsText[i]);
    }
    toTime = &boxes.emplace_back(log, "TxtToTime", form.TxtToTime);
    form.TxtToTime.SetText(u"5");
  }

  // Puts a text into a box as the user left it.
  void Put(const std::string& name, const std::u16string& text) { Box(name).Box().SetText(text); }
  void ChoosePeriod() { user->Click(form.OptTo[1]); }
  // The log starts here: the focus on 計算, nothing written and nothing read yet.
  void Start() {
    form.CmdCal.SetFocus();
    log.Clear();
    for (LoggedBox& box : boxes) box.reads = 0;
  }

  InputForm Form() {
    InputForm checked{{}, {}, toTime, form.OptTo[0].Value() == -1, {}};
    std::copy(std::begin(ymd), std::end(ymd), checked.ymd.begin());
    std::copy(std::begin(hns), std::end(hns), checked.hns.begin());
    checked.messageBox = [this](std::u16string_view prompt, std::int32_t style,
                                std::u16string_view title) -> std::int16_t {
      log.Add("warning " + Utf8(prompt) + " | " + Utf8(title) + " | " + std::to_string(style));
      return 1;  // OK
    };
    return checked;
  }

  LoggedBox& Box(const std::string& name) {
    for (LoggedBox& box : boxes) {
      if (box.Name() == name) return box;
    }
    ADD_FAILURE() << "no box " << name;
    return boxes.front();
  }

  FrmTavik form;
  std::unique_ptr<UserDriver> user;
  EventLog log{[this] { return Focused(); }};
  std::deque<LoggedBox> boxes;
  LoggedBox* ymd[6];
  LoggedBox* hns[6];
  LoggedBox* toTime;

 private:
  // The name of the control that has the focus, of those the check or the advance can move it to.
  std::string Focused() const {
    for (const LoggedBox& box : boxes) {
      if (user->HasFocus(box.Box())) return box.Name();
    }
    const std::pair<const Control*, const char*> others[] = {
        {&form.CmdNow[0], "CmdNow(0)"},
        {&form.CmdNow[1], "CmdNow(1)"},
        {&form.CmbToTime, "CmbToTime"},
        {&form.CmdCal, "CmdCal"},
    };
    for (const auto& [control, name] : others) {
      if (user->HasFocus(*control)) return name;
    }
    return "elsewhere";
  }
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
    CheckedWindow window;
    if (!c.spanMode) window.ChoosePeriod();
    for (const auto& [name, text] : c.texts) window.Put(name, text);
    window.Start();
    EXPECT_EQ(CheckInput(window.Form()), c.answer);
    EXPECT_EQ(window.log.events, c.events);
  }
}

TEST(CheckInputTest, WarningComesBeforeTheRed) {
  CheckedWindow window;
  window.Put("TxtYMD(4)", u"13");
  window.Start();
  bool redWhileOpen = true;
  InputForm form = window.Form();
  form.messageBox = [&](std::u16string_view, std::int32_t, std::u16string_view) -> std::int16_t {
    redWhileOpen = window.form.TxtYMD[4].BackColor() == kRed;
    return 1;
  };
  EXPECT_EQ(CheckInput(form), -1);
  EXPECT_FALSE(redWhileOpen);
  EXPECT_EQ(window.form.TxtYMD[4].BackColor(), kRed);
  EXPECT_TRUE(window.user->HasFocus(window.form.TxtYMD[4]));
}

// Every date-time box red, and the period amount in the button face that span mode gives it: the
// check paints them all before it looks.
TEST(CheckInputTest, SpanModeRepaintsEveryBoxAndLeavesOnlyTheFaultRed) {
  CheckedWindow window;
  for (LoggedBox& box : window.boxes) {
    if (&box != window.toTime) box.Box().SetBackColor(kRed);
  }
  ASSERT_EQ(window.form.TxtToTime.BackColor(), kButtonFace);
  window.Put("TxtHNS(3)", u"24");
  window.Start();

  EXPECT_EQ(CheckInput(window.Form()), -1);
  for (const LoggedBox& box : window.boxes) {
    SCOPED_TRACE(box.Name());
    EXPECT_EQ(box.BackColor(), &box == window.hns[3] ? kRed : kWindowBackground);
  }

  // Corrected, the next press finds nothing, and the red is gone.
  window.Put("TxtHNS(3)", u"23");
  window.Start();
  EXPECT_EQ(CheckInput(window.Form()), 0);
  EXPECT_EQ(window.form.TxtHNS[3].BackColor(), kWindowBackground);
  EXPECT_TRUE(window.log.events.empty());
}

TEST(CheckInputTest, AFieldStillAtFaultTurnsRedAgain) {
  CheckedWindow window;
  window.Put("TxtYMD(2)", u"32");
  window.Start();
  EXPECT_EQ(CheckInput(window.Form()), -1);
  window.log.Clear();
  EXPECT_EQ(CheckInput(window.Form()), -1);
  EXPECT_EQ(window.log.events,
            (std::vector<std::string>{kDateWarning, "red TxtYMD(2)", "focus TxtYMD(2)"}));
}

// The target as period mode leaves it: shut, in the button face, and here holding a year that
// is none and no hour.
TEST(CheckInputTest, PeriodModeNeitherExaminesNorRepaintsTheTarget) {
  CheckedWindow window;
  window.ChoosePeriod();
  window.Put("TxtYMD(3)", u"99");
  window.Put("TxtHNS(3)", u"");
  window.Put("TxtToTime", u"");
  window.Start();

  EXPECT_EQ(CheckInput(window.Form()), -1);
  EXPECT_EQ(window.log.events,
            (std::vector<std::string>{kPeriodWarning, "red TxtToTime", "focus TxtToTime"}));
  for (int i = 3; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(window.ymd[i]->reads + window.hns[i]->reads, 0);
    EXPECT_EQ(window.form.TxtYMD[i].BackColor(), kButtonFace);
    EXPECT_EQ(window.form.TxtHNS[i].BackColor(), kButtonFace);
  }
  EXPECT_EQ(window.form.TxtHNS[3].Text(), u"");
}

TEST(CheckInputTest, FieldsCheckStopsAtTheLastOffset) {
  CheckedWindow window;
  window.Put("TxtYMD(3)", u"");
  window.Put("TxtHNS(2)", u"");
  window.Start();
  const InputForm form = window.Form();
  EXPECT_EQ(CheckDateTimeFields(form, 0), 0);
  EXPECT_EQ(window.log.events, (std::vector<std::string>{"write TxtHNS(2) 00", "focus CmdNow(0)"}));
  EXPECT_EQ(window.form.TxtHNS[2].Text(), u"00");

  EXPECT_EQ(CheckDateTimeFields(form, 3), -1);
  EXPECT_EQ(window.log.events.back(), "focus TxtYMD(3)");
}

}  // namespace
}  // namespace mireva
