// 計算 end to end in the real window, offscreen: a mouse click on the button, through the
// checks and the calculation, to the answer in TxtRslt.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTest>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "window/frm_tavik.h"
#include "window/qt/qt_widget.h"

namespace {

// A shown window with the base 2024-01-15 10:30:00 typed in; no message box may appear.
class ShownWindow {
 public:
  ShownWindow()
      : form_(nullptr, [this](std::u16string_view, std::int32_t, std::u16string_view) {
          warned_ = true;
          return std::int16_t{1};
        }) {
    form_.Show();
    Fill(0, {u"2024", u"01", u"15", u"10", u"30", u"00"});
  }

  mireva::FrmTavik& Form() { return form_; }

  void Fill(int first, const std::array<std::u16string, 6>& fields) {
    for (int i = 0; i < 3; ++i) {
      form_.TxtYMD[first + i].SetText(fields[i]);
      form_.TxtHNS[first + i].SetText(fields[3 + i]);
    }
  }

  // Clicks 計算 as long as the benchmark runs; a warning or an empty answer spoils the run.
  void Calculate(benchmark::State& state) {
    QWidget* button = mireva::QtWidget(form_.CmdCal);
    for (auto _ : state) {
      QTest::mouseClick(button, Qt::LeftButton);
      benchmark::DoNotOptimize(form_.TxtRslt.Text());
    }
    if (warned_ || form_.TxtRslt.Text().find(u"◇◇◇結果◇◇◇") == std::u16string::npos) {
      state.SkipWithError("計算 gave no answer");
    }
  }

 private:
  mireva::FrmTavik form_;
  bool warned_ = false;
};

void BM_ClickSpan(benchmark::State& state) {
  ShownWindow window;
  window.Fill(3, {u"2024", u"03", u"20", u"08", u"15", u"30"});
  QTest::mouseClick(mireva::QtWidget(window.Form().OptDec[state.range(0)]), Qt::LeftButton);
  window.Calculate(state);
}
BENCHMARK(BM_ClickSpan)->ArgName("notation")->DenseRange(0, 2);

void BM_ClickOffset(benchmark::State& state) {
  ShownWindow window;
  QTest::mouseClick(mireva::QtWidget(window.Form().OptTo[1]), Qt::LeftButton);
  window.Form().TxtToTime.SetText(u"100");
  window.Calculate(state);
}
BENCHMARK(BM_ClickOffset);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
