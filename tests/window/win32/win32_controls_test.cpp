// What only the Win32 controls can show: the window's frame and size at its DPI, the fonts, the
// input method, and the real MessageBoxW.
#include <windows.h>

#include <imm.h>

#include <cmath>
#include <string>

#include "tests/window/window_fixture.h"
#include "window/message_box.h"
#include "window/win32/win32_handle.h"
#include "window/win32/win32_label.h"

namespace mireva {
namespace {

using Win32ControlsTest = WindowTest;

std::wstring TextOf(HWND window) {
  std::wstring text(256, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), 256)));
  return text;
}

// A label's font is the one its container draws it in.
LOGFONTW FontOf(const Control& control) {
  LOGFONTW face{};
  const auto* label = dynamic_cast<const Win32Label*>(&control.Peer());
  const auto font =
      label ? label->Font()
            : reinterpret_cast<HFONT>(SendMessageW(Win32Handle(control), WM_GETFONT, 0, 0));
  GetObjectW(font, sizeof face, &face);
  return face;
}

// The DPI the user has set for the screen.
int ScreenDpi() {
  DWORD dpi = USER_DEFAULT_SCREEN_DPI, size = sizeof dpi;
  RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", RRF_RT_REG_DWORD,
               nullptr, &dpi, &size);
  return static_cast<int>(dpi);
}

TEST_F(Win32ControlsTest, AFixedFrameWithOnlyTheCloseBoxCentredAroundTheClientAreaInTwips) {
  HWND window = Win32Handle(form->Form);
  EXPECT_EQ(TextOf(window), L"Mireva");
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));

  // Aware of the DPI, the window maps its twips at the screen's own.
  const int dpi = static_cast<int>(GetDpiForWindow(window));
  EXPECT_EQ(dpi, ScreenDpi());
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, MulDiv(5745, dpi, 1440));
  EXPECT_EQ(client.bottom, MulDiv(5400, dpi, 1440));

  RECT frame{};
  GetWindowRect(window, &frame);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  EXPECT_LE(std::abs((frame.left + frame.right) - (monitor.rcWork.left + monitor.rcWork.right)), 1);
  EXPECT_LE(std::abs((frame.top + frame.bottom) - (monitor.rcWork.top + monitor.rcWork.bottom)), 1);
}

TEST_F(Win32ControlsTest, ShiftJisFontsAtTheLayoutsSizes) {
  const int dpi = static_cast<int>(GetDpiForWindow(Win32Handle(form->Form)));
  const auto pixels = [dpi](double points) { return -std::lround(points * dpi / 72); };
  const std::pair<const Control*, double> sizes[] = {
      {&form->TxtYMD[0], 9.75}, {&form->LblHNS[2], 9.75}, {&form->CmdCal, 9},
      {&form->TxtRslt, 9},      {&form->CmbToFB, 9},      {&form->LblFoot, 8.25},
  };
  for (const auto& [control, points] : sizes) {
    const LOGFONTW face = FontOf(*control);
    EXPECT_EQ(face.lfHeight, pixels(points)) << points;
    EXPECT_EQ(face.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(face.lfWeight, FW_NORMAL);
    EXPECT_FALSE(face.lfItalic || face.lfUnderline || face.lfStrikeOut);
  }
}

TEST_F(Win32ControlsTest, CaptionsAsTheLayoutGivesThemAndTheFootRightAligned) {
  EXPECT_EQ(TextOf(Win32Handle(form->CmdClear)), L"クリア");
  EXPECT_EQ(TextOf(Win32Handle(form->OptDec[2])), L"16進数");
  const auto& foot = dynamic_cast<const Win32Label&>(form->LblFoot.Peer());
  EXPECT_EQ(foot.Text(), L"");
  EXPECT_TRUE(foot.AlignedRight());
  EXPECT_FALSE(dynamic_cast<const Win32Label&>(form->LblHNS[0].Peer()).AlignedRight());
}

// How many pixels of the label's place on the screen show the colour, once what waits to be
// painted is.
int PixelsOf(const Win32Label& label, HWND container, COLORREF color) {
  UpdateWindow(container);
  const RECT place = label.Place();
  HDC screen = GetDC(container);
  int count = 0;
  for (int y = place.top; y < place.bottom; ++y) {
    for (int x = place.left; x < place.right; ++x) count += GetPixel(screen, x, y) == color;
  }
  ReleaseDC(container, screen);
  return count;
}

// The frame draws its labels on top of its group box, grey while a label is disabled.
TEST_F(Win32ControlsTest, ALabelIsDrawnInItsPlaceByItsContainer) {
  Label& unit = form->LblYMD[0];
  const auto& drawn = dynamic_cast<const Win32Label&>(unit.Peer());
  HWND frame = Win32Handle(form->FraFrom);
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT), grey = GetSysColor(COLOR_GRAYTEXT);
  EXPECT_GT(PixelsOf(drawn, frame, text), 10);
  unit.SetEnabled(false);
  EXPECT_EQ(PixelsOf(drawn, frame, text), 0);
  EXPECT_GT(PixelsOf(drawn, frame, grey), 10);
  unit.SetEnabled(true);
  EXPECT_GT(PixelsOf(drawn, frame, text), 10);
}

// Moved to a screen of another DPI, the window draws its labels again at their new places.
TEST_F(Win32ControlsTest, ALabelIsDrawnAgainWhereADpiChangePutsIt) {
  HWND window = Win32Handle(form->Form), frame = Win32Handle(form->FraTo);
  const auto& drawn = dynamic_cast<const Win32Label&>(form->LblHNS[5].Peer());
  const int dpi = static_cast<int>(GetDpiForWindow(window)) * 3 / 2;
  RECT suggested{};
  GetWindowRect(window, &suggested);
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(drawn.Place().left, MulDiv(4200, dpi, 1440));
  EXPECT_GT(PixelsOf(drawn, frame, GetSysColor(COLOR_WINDOWTEXT)), 10);
}

TEST_F(Win32ControlsTest, EntryBoxesHaveNoInputMethod) {
  for (const TextBox* box : {&form->TxtYMD[0], &form->TxtHNS[5], &form->TxtToTime}) {
    HWND edit = Win32Handle(*box);
    HIMC context = ImmGetContext(edit);
    EXPECT_EQ(context, nullptr);
    if (context) ImmReleaseContext(edit, context);
  }
}

// The message box that is open on this thread, once it is.
HWND OpenMessageBox() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) -> BOOL {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (std::wstring(name) != L"#32770") return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

struct SeenBox {
  std::wstring title, text;
  bool hasCancel = false;
  UINT close = 0;  // what to send it: a button's command, or WM_CLOSE
};
SeenBox* seen = nullptr;

// Looks at the box from a timer, which its own modal loop delivers, then closes it.
void CALLBACK LookAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = OpenMessageBox();
  if (!box) return;
  KillTimer(nullptr, timer);
  seen->title = TextOf(box);
  seen->text = TextOf(GetDlgItem(box, 0xFFFF));
  seen->hasCancel = GetDlgItem(box, IDCANCEL) != nullptr;
  if (seen->close == WM_CLOSE) {
    PostMessageW(box, WM_CLOSE, 0, 0);
  } else {
    PostMessageW(box, WM_COMMAND, seen->close, 0);
  }
}

std::int16_t ShowAndClose(SeenBox& box, std::int32_t style) {
  seen = &box;
  SetTimer(nullptr, 0, 10, LookAndClose);
  return ShowModalMessageBox(u"日付の入力が不正です", style, u"入力エラー");
}

TEST(Win32MessageBoxTest, ShowsTheWarningAndAnswersTheButtonPressed) {
  SeenBox box{{}, {}, false, IDOK};
  EXPECT_EQ(ShowAndClose(box, 48), IDOK);
  EXPECT_EQ(box.title, L"入力エラー");
  EXPECT_EQ(box.text, L"日付の入力が不正です");
  EXPECT_FALSE(box.hasCancel);
}

TEST(Win32MessageBoxTest, ClosedWithoutAButtonAnswersCancelWhereThereIsOne) {
  SeenBox withCancel{{}, {}, false, WM_CLOSE};
  EXPECT_EQ(ShowAndClose(withCancel, 1), IDCANCEL);
  EXPECT_TRUE(withCancel.hasCancel);
  SeenBox okOnly{{}, {}, false, WM_CLOSE};
  EXPECT_EQ(ShowAndClose(okOnly, 0), IDOK);
}

}  // namespace
}  // namespace mireva
