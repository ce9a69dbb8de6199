// The real Mireva.exe, started as a user starts it: one copy per session, whatever happened to
// the last.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

class SingleCopyTest : public testing::Test {
 protected:
  void TearDown() override {
    for (const HANDLE process : started_) {
      TerminateProcess(process, 1);
      WaitForSingleObject(process, 10000);
      CloseHandle(process);
    }
  }

  HANDLE Start() {
    std::wstring command = L"\"" MIREVA_PROGRAM L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    EXPECT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));
    CloseHandle(process.hThread);
    started_.push_back(process.hProcess);
    ids_.push_back(process.dwProcessId);
    return process.hProcess;
  }

  // The exit status once the copy has ended, or nothing while it still runs after `patience`.
  static std::optional<DWORD> ExitStatus(HANDLE process, std::chrono::milliseconds patience) {
    if (WaitForSingleObject(process, static_cast<DWORD>(patience.count())) != WAIT_OBJECT_0) {
      return std::nullopt;
    }
    DWORD status = 0;
    GetExitCodeProcess(process, &status);
    return status;
  }

  // The windows that the copies started here show; other programs' windows do not count.
  std::vector<HWND> ShownWindows() const {
    struct Search {
      const std::vector<DWORD>& ids;
      std::vector<HWND> shown;
    } search{ids_, {}};
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
          auto& search = *reinterpret_cast<Search*>(found);
          DWORD id = 0;
          GetWindowThreadProcessId(window, &id);
          wchar_t name[32] = {};
          GetClassNameW(window, name, 32);
          if (std::find(search.ids.begin(), search.ids.end(), id) != search.ids.end() &&
              std::wstring(name) == L"MirevaForm" && IsWindowVisible(window)) {
            search.shown.push_back(window);
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.shown;
  }

  // True once `holds` does, while this thread's own windows get their messages.
  static bool Eventually(const std::function<bool()>& holds, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    do {
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
      if (holds()) return true;
      std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  // True once the copies show this many windows, as a running first copy shows one.
  bool Shows(std::size_t windows, std::chrono::milliseconds patience) const {
    return Eventually([&] { return ShownWindows().size() == windows; }, patience);
  }

  std::vector<HANDLE> started_;
  std::vector<DWORD> ids_;
};

TEST_F(SingleCopyTest, SecondCopyEndsAtOnceShowsNothingAndLeavesTheFirstRunning) {
  const HANDLE first = Start();
  ASSERT_TRUE(Shows(1, 20s));
  const HANDLE second = Start();
  EXPECT_EQ(ExitStatus(second, 10s), 0u);
  EXPECT_EQ(ShownWindows().size(), 1u);
  EXPECT_EQ(ExitStatus(first, 200ms), std::nullopt);
}

TEST_F(SingleCopyTest, ACopyKilledOutrightDoesNotBlockTheNext) {
  const HANDLE first = Start();
  ASSERT_TRUE(Shows(1, 20s));
  TerminateProcess(first, 9);
  EXPECT_EQ(ExitStatus(first, 10s), 9u);
  const HANDLE next = Start();
  EXPECT_TRUE(Shows(1, 20s)) << "the next copy opens";
  EXPECT_EQ(ExitStatus(next, 300ms), std::nullopt);
}

TEST_F(SingleCopyTest, OfCopiesStartedTogetherExactlyOneStays) {
  std::vector<HANDLE> copies;
  for (int i = 0; i < 6; ++i) copies.push_back(Start());
  ASSERT_TRUE(Shows(1, 20s));
  int running = 0;
  for (const HANDLE process : copies) {
    if (const std::optional<DWORD> status = ExitStatus(process, 5s)) {
      EXPECT_EQ(*status, 0u);
    } else {
      ++running;
    }
  }
  EXPECT_EQ(running, 1);
  EXPECT_EQ(ShownWindows().size(), 1u);
}

// A second start brings the running copy's window forward over the window the user was working
// in: on top and in the foreground.
TEST_F(SingleCopyTest, ASecondStartBringsACoveredWindowForward) {
  Start();
  ASSERT_TRUE(Shows(1, 20s));
  const HWND form = ShownWindows().front();
  RECT frame{};
  GetWindowRect(form, &frame);
  const POINT centre{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
  // Another program's window over it, of a class that answers the pointer.
  WNDCLASSW coverClass{};
  coverClass.lpfnWndProc = DefWindowProcW;
  coverClass.hInstance = GetModuleHandleW(nullptr);
  coverClass.lpszClassName = L"Cover";
  RegisterClassW(&coverClass);
  const HWND cover =
      CreateWindowExW(0, L"Cover", L"cover", WS_OVERLAPPEDWINDOW | WS_VISIBLE, frame.left - 20,
                      frame.top - 20, frame.right - frame.left + 40, frame.bottom - frame.top + 40,
                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(cover, nullptr);
  SetForegroundWindow(cover);
  const auto inFront = [&](HWND window) {
    return GetForegroundWindow() == window &&
           GetAncestor(WindowFromPoint(centre), GA_ROOT) == window;
  };
  ASSERT_TRUE(Eventually([&] { return inFront(cover); }, 10s)) << "the cover came to the front";

  const HANDLE second = Start();
  EXPECT_EQ(ExitStatus(second, 10s), 0u);
  EXPECT_TRUE(Eventually([&] { return inFront(form); }, 10s));
  EXPECT_EQ(ShownWindows().size(), 1u);
  DestroyWindow(cover);
}

}  // namespace
