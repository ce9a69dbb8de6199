// A user who mistypes a lot: every warning shown and closed gives back what it took.
#include <gtest/gtest.h>
#include <malloc.h>
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <cstddef>
#include <memory>
#include <string>

#include "check/field_colors.h"
#include "tests/window/driver.h"
#include "window/frm_tavik.h"

namespace mireva {
namespace {

// What the program holds of the heap. Freed blocks that the allocator keeps in its per-thread
// cache still count as held, a few KB that come and go.
std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// A desktop's theme puts icons on dialog buttons, and the offscreen one does not; the icons are
// what each box costs, so the test asks for them as a desktop does.
class ButtonIconsStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

class WarningMemoryTest : public testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own allocator keeps freed memory back";
#endif
    styleName_ = QApplication::style()->name();
    QApplication::setStyle(new ButtonIconsStyle(QStyleFactory::create(styleName_)));
    form_ = std::make_unique<FrmTavik>();  // the real message box
    user_ = MakeUserDriver(*form_);
    form_->Show();
    ASSERT_TRUE(user_->WaitUntilActive());
    // The user reads each warning once it is drawn, and closes it with Enter.
    QObject::connect(&closer_, &QTimer::timeout, [] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box || !QTest::qWaitForWindowExposed(box)) return;
      box->repaint();
      QTest::keyClick(box, Qt::Key_Return);
    });
    closer_.start(0);
  }
  void TearDown() override {
    closer_.stop();
    user_.reset();
    form_.reset();
    if (!styleName_.isEmpty()) QApplication::setStyle(QStyleFactory::create(styleName_));
  }

  // 計算 on an empty form: each press warns that the date is invalid.
  void Warn(int times) {
    for (int i = 0; i < times; ++i) {
      user_->Click(form_->CmdCal);
      user_->Settle();
    }
  }

  QString styleName_;
  QTimer closer_;
  std::unique_ptr<FrmTavik> form_;
  std::unique_ptr<UserDriver> user_;
};

TEST_F(WarningMemoryTest, AThousandWarningsHoldNoMoreThanTheFirstHundred) {
  Warn(100);
  const std::size_t afterHundred = HeapInUse();
  Warn(900);
  const std::size_t afterThousand = HeapInUse();
  const long long grown = static_cast<long long>(afterThousand) - afterHundred;
  RecordProperty("heap_grown_bytes", std::to_string(grown));  // --gtest_output=xml shows it
  // A box's icons, when they were held, came to about 2 KB a warning: 1.8 MB here.
  EXPECT_LT(grown, 32 * 1024) << grown / 900 << " bytes held for each warning";
  EXPECT_EQ(form_->TxtYMD[0].BackColor(), kRed) << "the warnings were shown";
}

}  // namespace
}  // namespace mireva
