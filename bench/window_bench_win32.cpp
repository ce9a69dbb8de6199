// 計算 end to end in the real Win32 window, under Wine: a click on the button (BM_CLICK, as the
// dialog manager sends for the space bar), through the checks and the calculation, to the answer
// in TxtRslt and its repaint. Google Benchmark has no Windows build here, so the loop is its
// own: the median of several rounds of clicks, in microseconds a click.
#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "window/application.h"
#include "window/frm_tavik.h"
#include "window/win32/win32_handle.h"

namespace {

constexpr int kRounds = 5;
constexpr int kClicksPerRound = 10;

void Fill(mireva::FrmTavik& form, int first, const std::array<std::u16string, 6>& fields) {
  for (int i = 0; i < 3; ++i) {
    form.TxtYMD[first + i].SetText(fields[i]);
    form.TxtHNS[first + i].SetText(fields[3 + i]);
  }
}

void Click(const mireva::Control& control) {
  SendMessageW(mireva::Win32Handle(control), BM_CLICK, 0, 0);
}

// Clicks 計算 in rounds and prints the median; a warning or an empty answer spoils the case.
void Measure(const char* name, mireva::FrmTavik& form, const bool& warned) {
  std::vector<double> rounds;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int click = 0; click < kClicksPerRound; ++click) {
      Click(form.CmdCal);
      mireva::DeliverPendingMessages();  // the repaints the click asked for
    }
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    rounds.push_back(spent.count() / kClicksPerRound);
  }
  std::sort(rounds.begin(), rounds.end());
  const bool answered = form.TxtRslt.Text().find(u"◇◇◇結果◇◇◇") != std::u16string::npos;
  std::printf("%-22s%10.1f µs a click%s\n", name, rounds[kRounds / 2],
              warned || !answered ? "  (no answer: spoilt)" : "");
}

}  // namespace

int main(int argc, char** argv) {
  const auto app = mireva::Application::Open(argc, argv, {"Mireva", "", ""});
  bool warned = false;
  mireva::FrmTavik form(nullptr, [&warned](std::u16string_view, std::int32_t, std::u16string_view) {
    warned = true;
    return std::int16_t{1};
  });
  form.Show();
  Fill(form, 0, {u"2024", u"01", u"15", u"10", u"30", u"00"});
  Fill(form, 3, {u"2024", u"03", u"20", u"08", u"15", u"30"});
  const char* const spans[] = {"span, decimal", "span, binary", "span, hexadecimal"};
  for (int notation = 0; notation < 3; ++notation) {
    Click(form.OptDec[notation]);
    Measure(spans[notation], form, warned);
  }
  Click(form.OptTo[1]);
  form.TxtToTime.SetText(u"100");
  Measure("offset", form, warned);
  return 0;
}
