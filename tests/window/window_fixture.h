// A shown FrmTavik with a fixed clock and a message box that records what it was asked to show,
// driven through its real widgets as a user would: keys to the focused widget, mouse clicks.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "calc/serial_date.h"
#include "window/frm_tavik.h"

namespace mireva {

struct ShownMessage {
  std::u16string prompt;
  std::int32_t style;
  std::u16string title;
  int redFieldsWhileOpen;
};

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<FrmTavik>(
        [this] { return now; },
        [this](std::u16string_view prompt, std::int32_t style, std::u16string_view title) {
          messages.push_back({std::u16string(prompt), style, std::u16string(title), RedFields()});
          return std::int16_t{1};
        });
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Form.ClientArea()));
  }

  // The widget a user's keys go to now.
  static QWidget* Focused() { return QApplication::focusWidget(); }
  bool HasFocus(const Control& control) const { return Focused() == control.Widget(); }

  // Types each character into whichever widget has the focus at that moment.
  static void Type(const QString& text) {
    for (const QChar c : text) {
      QTest::sendKeyEvent(QTest::Click, Focused(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focused(), key, modifiers);
  }
  static void Click(const Control& control) { QTest::mouseClick(control.Widget(), Qt::LeftButton); }

  // Fills a date-time row by typing, as a user does: each full box hands on to the next.
  void TypeDateTime(int first, const QString& digits) {
    form->TxtYMD[first].SetFocus();
    Type(digits);
  }

  int RedFields() const {
    int red = form->TxtToTime.BackColor() == kRed;
    for (int i = 0; i < 6; ++i) {
      red += (form->TxtYMD[i].BackColor() == kRed) + (form->TxtHNS[i].BackColor() == kRed);
    }
    return red;
  }

  // 2024-01-15 10:30:00
  SerialDate now{45306 + (10 * 3600 + 30 * 60) / 86400.0};
  std::vector<ShownMessage> messages;
  std::unique_ptr<FrmTavik> form;
};

}  // namespace mireva
