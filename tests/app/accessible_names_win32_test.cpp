// The real Mireva.exe as a screen reader reads it: from another process, window by window,
// through Active Accessibility's IAccessible of each control's client area, and the labels, which
// their containers draw, as child elements of the containers' objects.
#include <windows.h>

// The interface identifiers are defined here: the import library's are thunks, not data.
#include <initguid.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// What a screen reader says of one window: its role, name, value and description, and for a
// radio button whether it is chosen.
struct Heard {
  long role;
  std::wstring name, value, description;
  bool checked = false;
  bool operator==(const Heard&) const = default;
};

std::string Utf8(const std::wstring& text) {
  std::string bytes(text.size() * 3, '\0');
  bytes.resize(static_cast<std::size_t>(
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                          static_cast<int>(bytes.size()), nullptr, nullptr)));
  return bytes;
}

void PrintTo(const Heard& heard, std::ostream* out) {
  *out << "role " << heard.role << " name \"" << Utf8(heard.name) << "\" value \""
       << Utf8(heard.value) << "\" description \"" << Utf8(heard.description) << "\""
       << (heard.checked ? " checked" : "");
}

std::wstring Take(BSTR text) {
  std::wstring taken = text ? std::wstring(text, SysStringLen(text)) : L"";
  SysFreeString(text);
  return taken;
}

IAccessible* ClientObject(HWND window) {
  IAccessible* object = nullptr;
  AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                             reinterpret_cast<void**>(&object));
  return object;
}

// What the object says of itself (CHILDID_SELF) or of one of its child elements.
Heard Hear(IAccessible& object, long child) {
  VARIANT id{};
  id.vt = VT_I4;
  id.lVal = child;
  Heard heard{0, L"", L"", L""};
  VARIANT answer{};
  if (SUCCEEDED(object.get_accRole(id, &answer)) && answer.vt == VT_I4) heard.role = answer.lVal;
  VariantInit(&answer);
  if (SUCCEEDED(object.get_accState(id, &answer)) && answer.vt == VT_I4) {
    heard.checked = answer.lVal & STATE_SYSTEM_CHECKED;
  }
  BSTR text = nullptr;
  if (SUCCEEDED(object.get_accName(id, &text))) heard.name = Take(text);
  text = nullptr;
  if (SUCCEEDED(object.get_accValue(id, &text))) heard.value = Take(text);
  text = nullptr;
  if (SUCCEEDED(object.get_accDescription(id, &text))) heard.description = Take(text);
  return heard;
}

// Asked as a screen reader asks: the object of the window's client area, then the object itself.
Heard Hear(HWND window) {
  IAccessible* object = ClientObject(window);
  if (!object) return {0, L"(no object)", L"", L""};
  const Heard heard = Hear(*object, CHILDID_SELF);
  object->Release();
  return heard;
}

// The child elements of a window's object that have no object of their own, as a screen reader
// walks its children: through AccessibleChildren, which asks the object's enumerator.
std::vector<Heard> HearElements(HWND window) {
  IAccessible* object = ClientObject(window);
  if (!object) return {{0, L"(no object)", L"", L""}};
  long count = 0;
  object->get_accChildCount(&count);
  std::vector<VARIANT> children(static_cast<std::size_t>(count));
  long got = 0;
  AccessibleChildren(object, 0, count, children.data(), &got);
  std::vector<Heard> heard;
  for (long i = 0; i < got; ++i) {
    if (children[i].vt == VT_I4) heard.push_back(Hear(*object, children[i].lVal));
    VariantClear(&children[i]);
  }
  object->Release();
  return heard;
}

// Every window inside the form, depth first in the order the system keeps them: the Tab order.
std::vector<HWND> Windows(HWND form) {
  std::vector<HWND> windows;
  EnumChildWindows(
      form,
      [](HWND window, LPARAM found) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

const std::wstring kUnits[] = {L"年", L"月", L"日", L"時", L"分", L"秒"};

Heard Label(std::wstring name) {
  return Heard{ROLE_SYSTEM_STATICTEXT, name, L"", L""};
}

std::wstring ClassOf(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  return name;
}

// The layout, as the fresh window should be heard: each frame's window holds its controls, and
// its group box, drawn beneath them and so last among them, carries the caption.
std::vector<Heard> FreshWindow() {
  const auto text = [](std::wstring name) { return Heard{ROLE_SYSTEM_TEXT, name, L"", L""}; };
  const auto button = [](std::wstring name) {
    return Heard{ROLE_SYSTEM_PUSHBUTTON, name, L"", L""};
  };
  const auto option = [](std::wstring name, bool chosen) {
    return Heard{ROLE_SYSTEM_RADIOBUTTON, name, L"", L"", chosen};
  };
  const auto list = [](std::wstring name, std::wstring choice) {
    return Heard{ROLE_SYSTEM_COMBOBOX, name, choice, name};
  };
  const auto group = [](std::wstring caption) {
    return Heard{ROLE_SYSTEM_GROUPING, caption, L"", L""};
  };
  const Heard frame{ROLE_SYSTEM_CLIENT, L"", L"", L""};

  std::vector<Heard> heard;
  for (const std::wstring caption : {L"基準日", L"対象"}) {
    const bool target = caption == L"対象";
    heard.push_back(frame);
    if (target) heard.push_back(option(L"日時を指定", true));
    for (const std::wstring& unit : kUnits) heard.push_back(text(caption + L" " + unit));
    heard.push_back(button(L"現在"));
    if (target) {
      heard.insert(heard.end(), {option(L"期間を指定", false), text(L"期間"), list(L"単位", L"日"),
                                 list(L"前後", L"後")});
    }
    heard.push_back(group(caption));
  }
  heard.insert(heard.end(), {frame, option(L"10進数", true), option(L"2進数", false),
                             option(L"16進数", false), group(L"表記"), button(L"計算"),
                             text(L"結果"), button(L"クリア"), button(L"終了")});
  return heard;
}

class AccessibleNamesTest : public testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::wstring command = L"\"" MIREVA_PROGRAM L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process_));
    CloseHandle(process_.hThread);
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!(form_ = FindWindowW(L"MirevaForm", nullptr)) || !IsWindowVisible(form_)) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "Mireva.exe shows no window";
      std::this_thread::sleep_for(20ms);
    }
  }
  void TearDown() override {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 10000);
    CloseHandle(process_.hProcess);
    CoUninitialize();
  }

  PROCESS_INFORMATION process_{};
  HWND form_ = nullptr;
};

TEST_F(AccessibleNamesTest, EveryControlIsHeardByItsRoleNameAndValue) {
  const std::vector<HWND> windows = Windows(form_);
  const std::vector<Heard> expected = FreshWindow();
  ASSERT_EQ(windows.size(), expected.size());
  for (std::size_t i = 0; i < windows.size(); ++i) {
    EXPECT_EQ(Hear(windows[i]), expected[i]) << "window " << i << " of the walk";
  }
}

// The unit after each date and time box is heard in its frame; the form's foot, empty, in the
// form.
TEST_F(AccessibleNamesTest, TheLabelsAreTextsOfTheirContainers) {
  std::vector<Heard> units;
  for (const std::wstring& unit : kUnits) units.push_back(Label(unit));
  std::vector<HWND> frames;  // 基準日, 対象, 表記
  for (HWND window : Windows(form_)) {
    if (ClassOf(window) == L"MirevaFrame") frames.push_back(window);
  }
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(HearElements(frames[0]), units);
  EXPECT_EQ(HearElements(frames[1]), units);
  EXPECT_EQ(HearElements(frames[2]), std::vector<Heard>{});
  EXPECT_EQ(HearElements(form_), std::vector<Heard>{Label(L"")});
}

// A client that asks the object for another of its interfaces and back still hears the name.
TEST_F(AccessibleNamesTest, AnotherInterfaceLeadsBackToTheNamedObject) {
  HWND list = nullptr;  // the first list, the period's unit
  for (HWND window : Windows(form_)) {
    if (!list && ClassOf(window) == L"ComboBox") list = window;
  }
  ASSERT_TRUE(list);
  IAccessible* object = nullptr;
  ASSERT_HRESULT_SUCCEEDED(AccessibleObjectFromWindow(
      list, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&object)));
  IOleWindow* window = nullptr;
  ASSERT_HRESULT_SUCCEEDED(
      object->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&window)));
  HWND answered = nullptr;
  EXPECT_HRESULT_SUCCEEDED(window->GetWindow(&answered));
  EXPECT_EQ(answered, list);
  IAccessible* again = nullptr;
  ASSERT_HRESULT_SUCCEEDED(
      window->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&again)));
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  ASSERT_HRESULT_SUCCEEDED(again->get_accName(self, &name));
  EXPECT_EQ(Take(name), L"単位");
  again->Release();
  window->Release();
  object->Release();
}

}  // namespace
