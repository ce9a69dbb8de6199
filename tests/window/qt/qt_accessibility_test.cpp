// What a screen reader is told through Qt's accessibility interface: each control's role and
// name, the entry boxes named after their frame and field, the lists after their choice and
// described by what they choose.
#include <QAccessible>
#include <QAccessibleInterface>

#include "tests/window/window_fixture.h"
#include "window/qt/qt_widget.h"

namespace mireva {
namespace {

using QtAccessibilityTest = WindowTest;

struct Heard {
  QAccessible::Role role;
  QString name;
  QString description;
};

Heard HeardFor(const Control& control) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(QtWidget(control));
  if (!face) return {QAccessible::NoRole, "(no interface)", ""};
  return {face->role(), face->text(QAccessible::Name), face->text(QAccessible::Description)};
}

TEST_F(QtAccessibilityTest, EveryControlIsNamedForWhatItIs) {
  struct Case {
    const Control& control;
    Heard heard;
  };
  std::vector<Case> cases = {
      {form->FraFrom, {QAccessible::Grouping, "基準日", ""}},
      {form->FraTo, {QAccessible::Grouping, "対象", ""}},
      {form->FraDec, {QAccessible::Grouping, "表記", ""}},
      {form->OptTo[0], {QAccessible::RadioButton, "日時を指定", ""}},
      {form->OptTo[1], {QAccessible::RadioButton, "期間を指定", ""}},
      {form->TxtToTime, {QAccessible::EditableText, "期間", ""}},
      {form->CmbToTime, {QAccessible::ComboBox, "日", "単位"}},
      {form->CmbToFB, {QAccessible::ComboBox, "後", "前後"}},
      {form->OptDec[0], {QAccessible::RadioButton, "10進数", ""}},
      {form->OptDec[1], {QAccessible::RadioButton, "2進数", ""}},
      {form->OptDec[2], {QAccessible::RadioButton, "16進数", ""}},
      {form->CmdNow[0], {QAccessible::Button, "現在", ""}},
      {form->CmdNow[1], {QAccessible::Button, "現在", ""}},
      {form->CmdCal, {QAccessible::Button, "計算", ""}},
      {form->TxtRslt, {QAccessible::EditableText, "結果", ""}},
      {form->CmdClear, {QAccessible::Button, "クリア", ""}},
      {form->CmdEnd, {QAccessible::Button, "終了", ""}},
  };
  const QString dates[] = {"年", "月", "日"};
  const QString times[] = {"時", "分", "秒"};
  for (int i = 0; i < 6; ++i) {
    const QString frame = i < 3 ? "基準日 " : "対象 ";
    cases.push_back({form->TxtYMD[i], {QAccessible::EditableText, frame + dates[i % 3], ""}});
    cases.push_back({form->TxtHNS[i], {QAccessible::EditableText, frame + times[i % 3], ""}});
    cases.push_back({form->LblYMD[i], {QAccessible::StaticText, dates[i % 3], ""}});
    cases.push_back({form->LblHNS[i], {QAccessible::StaticText, times[i % 3], ""}});
  }
  for (const Case& c : cases) {
    const Heard heard = HeardFor(c.control);
    EXPECT_EQ(heard.role, c.heard.role) << c.heard.name.toStdString();
    EXPECT_EQ(heard.name, c.heard.name);
    EXPECT_EQ(heard.description, c.heard.description) << c.heard.name.toStdString();
  }
}

}  // namespace
}  // namespace mireva
